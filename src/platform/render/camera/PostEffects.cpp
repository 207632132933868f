/*
 * Darkens a rendered image by ambient occlusion. One material serves three passes: the occlusion
 * is measured into a half-size target, smoothed into a second one, then applied over a copy of the
 * source. The settings come from a profile, which can be cloned and is described to the type
 * system field by field.
 */
#include "platform/render/camera/PostEffects.h"

#include "platform/reflect/TypeBuilder.h"
#include "platform/render/Graphics.h"

namespace orvanta::platform {

namespace {

enum OcclusionPass { kMeasure, kSmooth, kDarken };

}

Shared<PostEffectsProfile> PostEffectsProfile::Clone() const {
    auto copy = MakeShared<PostEffectsProfile>();
    copy->SetName(Name());
    copy->_ambientOcclusion = _ambientOcclusion;
    copy->_occlusionRadius = _occlusionRadius;
    copy->_occlusionIntensity = _occlusionIntensity;
    return copy;
}

void PostEffectsProfile::Describe(TypeBuilder<PostEffectsProfile>& type) {
    type.Field("AmbientOcclusion", &PostEffectsProfile::_ambientOcclusion)
        .Field("OcclusionRadius", &PostEffectsProfile::_occlusionRadius)
        .Field("OcclusionIntensity", &PostEffectsProfile::_occlusionIntensity);
}

void PostEffects::RenderImage(RenderTexture& source, RenderTexture& destination) {
    if (!_occlusion) {
        _occlusion = MakeShared<Material>(Shader::Find("Hidden/AmbientOcclusion"));
    }
    // Reads the profile unchecked, so HasEffect must have been true before this call.
    _occlusion->SetFloat("_Radius", _profile->OcclusionRadius());
    _occlusion->SetFloat("_Intensity", _profile->OcclusionIntensity());

    // Rounds up, so that no side becomes zero: 1921 gives 961, and 1 stays 1.
    const TargetDescription half{(source.Width() + 1) / 2, (source.Height() + 1) / 2};
    const TemporaryTarget measured(half, false);
    const TemporaryTarget smoothed(half, false);
    Graphics::Blit(nullptr, measured, _occlusion, kMeasure);
    Graphics::Blit(measured, smoothed, _occlusion, kSmooth);
    // Has to come before kDarken, whose result it would otherwise overwrite.
    Graphics::Blit(&source, &destination);
    Graphics::Blit(smoothed, &destination, _occlusion, kDarken);
}

void PostEffects::Describe(TypeBuilder<PostEffects>& type) {
    type.Field("Profile", &PostEffects::_profile);
}

}
