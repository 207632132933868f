/*
 * Supplies calculator values measured between an object and the main camera. The base module
 * follows the camera manager's current controller, a subclass measures the two transforms, and the
 * base maps that measure through its curve. The camera is looked up at the first update and then
 * kept current by an event.
 */
#include "content_framework/state/FloatCalculatorModules.h"

#include "input_camera/controller/CameraController.h"
#include "input_camera/controller/CameraManager.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/Transform.h"

namespace orvanta {

float FloatCalculatorModuleCamera::GetValue() {
    // Both references must be set before Measure may dereference them. Until the first update has
    // found a camera, the result is 0, not the curve's value at 0.
    return _transform && _transformCamera
               ? _mapping.Evaluate(Measure(*_transform, *_transformCamera))
               : 0;
}

void FloatCalculatorModuleCamera::FirstUpdate() {
    if (auto* cameras = CameraManager::InstanceQuery()) {
        cameras->MainCameraControllerChanged.Add(this,
                                                 &FloatCalculatorModuleCamera::HandleCameraChanged);
        // The event tells of later changes, so the present camera is fetched here by hand.
        HandleCameraChanged(cameras->CameraControllerMain());
    }
}

void FloatCalculatorModuleCamera::Removed() {
    if (auto* cameras = CameraManager::InstanceQuery()) {
        // Undoes the registration made in FirstUpdate, so the manager does not keep calling a
        // removed module.
        cameras->MainCameraControllerChanged.Remove(
            this, &FloatCalculatorModuleCamera::HandleCameraChanged);
    }
}

void FloatCalculatorModuleCamera::HandleCameraChanged(CameraController* controller) {
    _transformCamera = controller ? &controller->GetTransform() : nullptr;
}

float FloatCalculatorModuleCameraAngle::Measure(const platform::Transform& object,
                                                const platform::Transform& camera) const {
    // The object's direction is negated because facing each other means opposite directions:
    // forward vectors (0, 0, 1) and (0, 0, -1) give 1. Positions play no part, so a camera off to
    // the side with the same direction measures the same.
    return glm::dot(-object.Forward(), camera.Forward());
}

float FloatCalculatorModuleCameraDistance::Measure(const platform::Transform& object,
                                                   const platform::Transform& camera) const {
    return glm::distance(object.Position(), camera.Position());
}

void FloatCalculatorModuleStatic::Describe(
    platform::TypeBuilder<FloatCalculatorModuleStatic>& type) {
    type.Property("Value", &FloatCalculatorModuleStatic::Value,
                  &FloatCalculatorModuleStatic::SetValue);
}

void FloatCalculatorModuleCamera::Describe(
    platform::TypeBuilder<FloatCalculatorModuleCamera>& type) {
    type.Field("_transform", &FloatCalculatorModuleCamera::_transform)
        .Field("_mapping", &FloatCalculatorModuleCamera::_mapping);
}

}
