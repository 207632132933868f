#pragma once

#include "platform/render/camera/CameraHooks.h"
#include "platform/render/material/Material.h"
#include "platform/scene/Component.h"

namespace orvanta {

/// Puts a tinted picture behind what the camera beside it sees. As a sky it needs no image effect,
/// so in that mode it sets the sky up and removes itself.
class BackgroundTexture final : public platform::Component, public platform::ImageEffect {
public:
    enum class Mode { Skybox, PostEffect };

    Mode ModeCurrent() const { return _mode; }
    void SetModeCurrent(Mode mode);

    void SetTint(Color color);
    /// A sky always takes the configured picture.
    void SetBackground(platform::Texture* texture);
    void SetAlphaTexture(platform::RenderTexture* texture);

    void Created() override;
    void FirstUpdate() override { SetModeCurrent(_desiredMode); }
    bool HasEffect() const override { return _mode == Mode::PostEffect && _material; }
    void RenderImage(platform::RenderTexture& source,
                     platform::RenderTexture& destination) override;

    static void Describe(platform::TypeBuilder<BackgroundTexture>& type);

private:
    void UseSky();
    void UseImageEffect();
    void RemoveImageEffect();
    void UseMaterial(platform::Material* material);
    void SetTexture(platform::PropertyId name, platform::Texture* texture);

    Mode _desiredMode = Mode::PostEffect;
    Color _colorBackground = Color::White();
    Shared<platform::Texture> _textureBackground;
    Shared<platform::Shader> _shaderSkyboxBackgroundTexture;
    Shared<platform::Shader> _shader;
    Shared<platform::Material> _material;
    Mode _mode = Mode::Skybox;
};

}
