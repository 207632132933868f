#pragma once

#include "rendering/effects/ShaderEffect.h"
#include "rendering/picking/ObjectIDData.h"

namespace orvanta {

/// Replaces a camera's image by the tags, each flat in its colour. There is no depth test: where
/// two overlap, the later one wins. Without a material the image passes through.
class ObjectIDShader final : public ShaderEffect {
public:
    const ObjectIDTags& ObjectIDs() const { return _objectIDs; }
    void SetObjectIDs(ObjectIDTags tags) { _objectIDs = std::move(tags); }

    /// Its camera's object is switched off after every query, and the material is kept for the
    /// next.
    void Deactivated() override {}
    void RenderImage(platform::RenderTexture& source,
                     platform::RenderTexture& destination) override;

    static void Describe(platform::TypeBuilder<ObjectIDShader>& type);

private:
    void Draw(platform::Renderer& renderer, platform::Material& material);

    Shared<platform::RenderTexture> _renderTextureObjectIDBuffer;
    ObjectIDTags _objectIDs;
};

}
