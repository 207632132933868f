#pragma once

#include "platform/render/material/Shader.h"

#include <unordered_set>

namespace orvanta::platform {

/// How a surface of the lit or unlit shader meets what lies behind it.
enum class SurfaceMode {
    Opaque,
    /// Holes where alpha is below "_Cutoff".
    Cutout,
    /// Alpha fades everything.
    Fade,
    /// Alpha leaves highlights and reflections, as on glass.
    Transparent,
};

/// A shader with values for its properties. What has not been set has the shader's default.
class Material final : public Asset, public PropertyBlock {
public:
    /// Of the lit shader.
    Material();
    explicit Material(platform::Shader* shader);

    /// An independent copy; the hide flags are not copied.
    Shared<Material> Clone() const;
    /// Takes the values, keywords and own queue of `source`, and keeps the shader.
    void CopyPropertiesFrom(const Material& source);

    platform::Shader* Shader() const { return _shader; }
    /// Values of properties that the new shader has too are kept.
    void SetShader(platform::Shader* shader);

    /// Whether the shader declares it. Other names can be set too, for the shader's own uniforms.
    bool HasProperty(PropertyId id) const;

    /// The shader's queue until one is set; a negative value goes back to that.
    int RenderQueue() const;
    void SetRenderQueue(int queue) { _renderQueue = queue; }

    /// The shader's tag, or empty. "RenderType" reads "Transparent" while the material blends.
    std::string_view Tag(std::string_view name) const;

    bool HasKeyword(PropertyId keyword) const;
    void SetKeyword(PropertyId keyword, bool enabled);

    SurfaceMode Mode() const;
    /// Sets the keywords, blend factors, depth writing and queue of the mode.
    void SetMode(SurfaceMode mode);

    /// The colour "_Color" and the texture "_MainTex".
    Color MainColor() const;
    void SetMainColor(Color color);
    Texture* MainTexture() const;
    void SetMainTexture(Texture* texture);

    Vector2 TextureScale(PropertyId texture) const;
    void SetTextureScale(PropertyId texture, Vector2 scale);
    Vector2 TextureOffset(PropertyId texture) const;
    void SetTextureOffset(PropertyId texture, Vector2 offset);
    void SetBuffer(PropertyId id, const DataBuffer& buffer) { Set(id, buffer.values); }

    /// Marks for whoever made the material; the platform only keeps them.
    int HideFlags() const { return _hideFlags; }
    void SetHideFlags(int flags) { _hideFlags = flags; }

    static void Describe(TypeBuilder<Material>& type);

protected:
    void Released() override { Clear(); }

private:
    Vector4 Placement(PropertyId texture) const;

    Shared<platform::Shader> _shader;
    /// By the values of their IDs: a material may be given many, and each drawing asks for some.
    std::unordered_set<int> _keywords;
    int _renderQueue = -1;
    int _hideFlags = 0;
};

}
