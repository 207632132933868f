/*
 * Hands user input to the main camera controller and moves it along when another controller
 * becomes the main one. Activation subscribes to the camera manager and takes up its current
 * controller; deactivation unsubscribes and releases the input. Initialisation first settles
 * whether this tool may exist beside others of its type.
 */
#include "content_framework/tools/ToolCamera.h"

#include "core/components/ComponentHelper.h"
#include "input_camera/controller/CameraController.h"
#include "input_camera/controller/CameraManager.h"
#include "platform/base/Log.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneObject.h"

#include <algorithm>
#include <utility>

namespace orvanta {

void ToolCamera::RegisterCameraManager() {
    if (auto* cameras = CameraManager::Instance()) {
        cameras->MainCameraControllerChanged.AddOnce(this,
                                                     &ToolCamera::HandleCameraControllerChanged);
        // The event tells only of later changes, so the present controller is taken up by hand.
        HandleCameraControllerChanged(cameras->CameraControllerMain());
    }
}

void ToolCamera::UnregisterCameraManager() {
    if (auto* cameras = CameraManager::InstanceQuery()) {
        cameras->MainCameraControllerChanged.RemoveAll(this);
    }
}

void ToolCamera::HandleCameraControllerChanged(CameraController* controller) {
    // The old controller gives up its input before the new one takes it. The same controller again
    // changes nothing, and null only releases the old one.
    CameraController* previous = std::exchange(_cameraControllerCurrent, controller);
    if (previous && previous != controller) {
        previous->UnregisterInput();
    }
    if (controller && previous != controller) {
        controller->RegisterInput();
    }
}

bool ToolCamera::InitializeOverride() {
    // A refusal is final. Later switchings, including the one made on removal, end here without a
    // second warning or destruction.
    if (_refused) {
        return false;
    }
    // Refused tools do not count, as one that can still be found must not block the tool that
    // stays.
    const auto isOther = [this](const ToolCamera* tool) { return tool != this && !tool->_refused; };
    if (std::ranges::any_of(platform::FindComponents<ToolCamera>(), isOther)) {
        Log::Warning("[ToolCamera.InitializeOverride] ToolCamera already in scene");
        // With _destroyIfNotUnique off, a second tool is only warned about and still initialises,
        // but it is not kept across scene loads.
        _refused = _destroyIfNotUnique;
        if (_refused) {
            ComponentHelper::ComponentDestroyDeleteEmptySceneObject(this, true, false);
        }
    } else if (_setKeepAcrossSceneLoads) {
        GetTransform().SetParent(nullptr);
        Owner().KeepAcrossSceneLoads();
    }
    return !_refused;
}

void ToolCamera::SetActiveOverride(bool value) {
    SetEnabled(value);
    if (value) {
        RegisterCameraManager();
    } else {
        UnregisterCameraManager();
    }
    // The controller is remembered through deactivation. If it is still the main one at the next
    // activation, the change handler sees no change, and this call gives it input again.
    if (_cameraControllerCurrent && value) {
        _cameraControllerCurrent->RegisterInput();
    } else if (_cameraControllerCurrent) {
        _cameraControllerCurrent->UnregisterInput();
    }
}

void ToolCamera::Describe(platform::TypeBuilder<ToolCamera>& type) {
    type.Base<Tool>()
        .Field("_setKeepAcrossSceneLoads", &ToolCamera::_setKeepAcrossSceneLoads)
        .Field("_destroyIfNotUnique", &ToolCamera::_destroyIfNotUnique);
}

}
