/*
 * Subscribes to a camera controller's change of perspective offset, though its creation hook
 * already logs a warning and asks for the component to be destroyed. Setting a controller ends the
 * subscription to the old one and starts one on the new. A read while none is set looks on the
 * component's own object and keeps what it finds.
 */
#include "input_camera/staging/PostEffectsResetProjectionInterface.h"

#include "core/components/ComponentHelper.h"
#include "platform/base/Log.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneObject.h"

namespace orvanta {

using Self = PostEffectsResetProjectionInterface;

CameraController* PostEffectsResetProjectionInterface::CameraController() {
    if (!_cameraController) {
        _cameraController = Owner().GetComponent<orvanta::CameraController>();
    }
    return _cameraController;
}

void PostEffectsResetProjectionInterface::SetCameraController(
    orvanta::CameraController* controller) {
    // The exchange stores the new controller before the old one is unregistered, so the handler
    // that Register calls already finds it. Null just ends the old subscription.
    Unregister(std::exchange(_cameraController, controller));
    Register(controller);
}

void PostEffectsResetProjectionInterface::Register(orvanta::CameraController* controller) {
    if (controller) {
        controller->PerspectiveOffsetChanged.AddOnce(this, &Self::HandlePerspectiveOffsetChanged);
        // Called by hand because the subscription by itself would stay silent until the next
        // change.
        HandlePerspectiveOffsetChanged(controller->PerspectiveOffset());
    }
}

void PostEffectsResetProjectionInterface::Unregister(orvanta::CameraController* controller) {
    if (controller) {
        controller->PerspectiveOffsetChanged.Remove(this, &Self::HandlePerspectiveOffsetChanged);
    }
}

void PostEffectsResetProjectionInterface::Created() {
    Log::Warning(
        "[PostEffectsResetProjectionInterface.OnCreate] The projection reset is not "
        "available. Destroying self.");
    ComponentHelper::ComponentDestroyDeleteEmptySceneObject(this);
}

void PostEffectsResetProjectionInterface::Describe(platform::TypeBuilder<Self>& type) {
    type.Field("_cameraController", &Self::_cameraController)
        .Field("_autoRegister", &Self::_autoRegister)
        .Property("CameraController", &Self::CameraController, &Self::SetCameraController)
        .Handler("Register", &Self::Register)
        .Handler("Unregister", &Self::Unregister)
        .Handler("HandlePerspectiveOffsetChanged", &Self::HandlePerspectiveOffsetChanged);
}

}
