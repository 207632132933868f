/*
 * Keeps the occlusion settings in an asset and applies them through a component that acts as an
 * image effect. The component reads the profile anew for each image, so a changed setting shows in
 * the next one.
 */
#pragma once

#include "platform/render/camera/CameraHooks.h"
#include "platform/scene/Component.h"

namespace orvanta::platform {

class Material;

/// The settings of a camera's post effects.
class PostEffectsProfile final : public Asset {
public:
    Shared<PostEffectsProfile> Clone() const;

    bool AmbientOcclusion() const { return _ambientOcclusion; }
    void SetAmbientOcclusion(bool enabled) { _ambientOcclusion = enabled; }
    /// How far from a corner the darkening reaches, in metres.
    float OcclusionRadius() const { return _occlusionRadius; }
    float OcclusionIntensity() const { return _occlusionIntensity; }

    static void Describe(TypeBuilder<PostEffectsProfile>& type);

private:
    bool _ambientOcclusion = true;
    float _occlusionRadius = 0.5f;
    float _occlusionIntensity = 0.6f;
};

/// Applies a profile to the camera beside it.
class PostEffects final : public Component, public ImageEffect {
public:
    PostEffectsProfile* Profile() const { return _profile; }
    void SetProfile(PostEffectsProfile* profile) { _profile = profile; }

    // A missing profile counts as no effect. RenderImage depends on this test, because it uses the
    // profile without checking it.
    bool HasEffect() const override { return _profile && _profile->AmbientOcclusion(); }
    bool NeedsDepth() const override { return true; }
    void RenderImage(RenderTexture& source, RenderTexture& destination) override;

    static void Describe(TypeBuilder<PostEffects>& type);

private:
    Shared<PostEffectsProfile> _profile;
    // Made by the first RenderImage and reused afterwards; it is left out of Describe.
    Shared<Material> _occlusion;
};

}
