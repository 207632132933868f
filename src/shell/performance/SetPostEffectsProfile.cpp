/*
 * Hands a post effects profile to the scene's PSPostAO, or straight to the orbit camera's effects
 * when there is none. In the second case the camera is looked up in the way that _findMode
 * selects, and its effects component is remembered for later calls.
 */
#include "shell/performance/SetPostEffectsProfile.h"

#include "input_camera/controller/CameraManager.h"
#include "input_camera/orbit/CameraOrbit.h"
#include "platform/base/Log.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/render/camera/PostEffects.h"
#include "platform/scene/SceneObject.h"
#include "shell/FindOnce.h"
#include "shell/performance/PerformanceAppliers.h"

namespace orvanta {

void SetPostEffectsProfile::SetProfile(platform::PostEffectsProfile* profile) {
    // With an applier present the camera's effects are not touched here at all.
    if (PSPostAO* applier = FindOnce(_postAO)) {
        applier->SetProfile(profile);
        return;
    }
    Log::Info("[SetPostEffectsProfile.SetProfile] No PSPostAO found");
    if (platform::PostEffects* effects = Effects()) {
        effects->SetProfile(profile);
        // A null profile, as SetNoProfile passes, also switches the effects off; the next real
        // profile switches them on again.
        effects->SetEnabled(profile != nullptr);
    }
}

CameraOrbit* SetPostEffectsProfile::FindOrbit() const {
    switch (_findMode) {
        case FindMode::CurrentCameraController:
            // The current controller may be of another kind, in which case the cast gives null and
            // no effects are found.
            return dynamic_cast<CameraOrbit*>(CameraManager::CurrentCameraController());
        case FindMode::FindByType:
            return platform::FindComponent<CameraOrbit>();
        case FindMode::FindObjectByTag: {
            const platform::SceneObject* tagged = platform::FindObjectWithTag(_tag);
            return tagged ? tagged->GetComponent<CameraOrbit>() : nullptr;
        }
        default:
            return nullptr;
    }
}

platform::PostEffects* SetPostEffectsProfile::Effects() {
    // The search runs only while nothing is remembered. A search that fails leaves the reference
    // empty, so the next call tries again, for instance once the camera exists.
    if (const CameraOrbit* orbit = _postEffects ? nullptr : FindOrbit()) {
        _postEffects = orbit->Owner().GetComponent<platform::PostEffects>();
    }
    return _postEffects;
}

void SetPostEffectsProfile::Describe(platform::TypeBuilder<SetPostEffectsProfile>& type) {
    type.Field("_findMode", &SetPostEffectsProfile::_findMode)
        .Field("_tag", &SetPostEffectsProfile::_tag)
        .Handler("SetProfile", &SetPostEffectsProfile::SetProfile)
        .Handler("SetNoProfile", &SetPostEffectsProfile::SetNoProfile);
}

}
