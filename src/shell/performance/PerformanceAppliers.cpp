/*
 * Carries performance settings over to rendering: one component sets the global level-of-detail
 * bias, the other the ambient occlusion of one camera's profile. Both subscribe in FirstUpdate and
 * unsubscribe in Removed, and their Apply methods read the current setting afresh instead of
 * relying on an event's value.
 */
#include "shell/performance/PerformanceAppliers.h"

#include "core/graphics/GraphicsHelper.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/render/Quality.h"
#include "platform/render/camera/PostEffects.h"
#include "shell/performance/PerformanceSettings.h"

namespace orvanta {

void PSLODScale::FirstUpdate() {
    if (auto* settings = PerformanceSettings::Instance()) {
        settings->LODScaleChanged().Add(this, &PSLODScale::Apply);
    }
    GraphicsHelper::onQualityLevelChanged().Add(this, &PSLODScale::Apply);
    // The events tell only of later changes, so the present value has to be applied once here.
    Apply();
}

void PSLODScale::Removed() {
    if (auto* settings = PerformanceSettings::InstanceQuery()) {
        settings->LODScaleChanged().RemoveAll(this);
    }
    GraphicsHelper::onQualityLevelChanged().RemoveAll(this);
}

void PSLODScale::Apply() {
    if (const auto* settings = PerformanceSettings::Instance()) {
        platform::Quality::Settings().lodBias = settings->LODScale();
    }
}

void PSPostAO::SetProfile(platform::PostEffectsProfile* profile) {
    if (!_postEffects) {
        return;
    }
    // The copy is made only when the original changes; setting the same profile again reuses it.
    // Null clears both, and the effects are then disabled below.
    if (profile != _profileOriginal) {
        _profileOriginal = profile;
        _profileInstance = profile ? profile->Clone() : nullptr;
    }
    // Comes before the hand-over, so the camera gets a copy that already follows the setting.
    Apply();
    _postEffects->SetProfile(_profileInstance);
    _postEffects->SetEnabled(_profileInstance != nullptr);
}

void PSPostAO::FirstUpdate() {
    auto* settings = PerformanceSettings::Instance();
    if (!settings) {
        return;
    }
    settings->PostAOChanged().Add(this, &PSPostAO::Apply);
    // If SetProfile ran earlier, the camera already holds the copy. Without this test that copy
    // would be taken for an original and cloned again.
    if (_postEffects && _postEffects->Profile() != _profileInstance) {
        SetProfile(_postEffects->Profile());
    }
}

void PSPostAO::Removed() {
    if (auto* settings = PerformanceSettings::InstanceQuery()) {
        settings->PostAOChanged().RemoveAll(this);
    }
}

void PSPostAO::Apply() {
    if (const auto* settings = PerformanceSettings::Instance(); settings && _profileInstance) {
        _profileInstance->SetAmbientOcclusion(settings->PostAO());
    }
}

void PSPostAO::Describe(platform::TypeBuilder<PSPostAO>& type) {
    type.Field("_postEffects", &PSPostAO::_postEffects)
        .Handler("SetProfile", &PSPostAO::SetProfile)
        .Handler("SetNoProfile", &PSPostAO::SetNoProfile);
}

}
