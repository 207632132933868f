/*
 * Turns an object to match the current camera's viewing direction. Update runs Rotate, which picks
 * one of two ways of turning by the chosen freedom. The limited turns go through LookAt, which
 * first asks whether the angle to a rest orientation is still allowed. That orientation is held by
 * a separate anchor transform, made on first use, because the object's own rotation changes as it
 * turns.
 */
#include "ui/anchored/UIBillboard.h"

#include "input_camera/controller/CameraController.h"
#include "input_camera/controller/CameraManager.h"
#include "platform/math/Vectors.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneObject.h"

namespace orvanta {

void UIBillboard::Rotate() {
    if (_billboardFreedom == BillboardFreedom::RotateAroundX) {
        RotateX();
    } else if (_billboardFreedom == BillboardFreedom::RotateAroundXY) {
        RotateXY();
    }
}

void UIBillboard::RotateX() {
    if (const CameraController* controller = CameraManager::CurrentCameraController()) {
        const Vector3 forward = controller->GetTransform().Forward();
        const Vector3 anchor = AnchorLimitAngle().Position();
        // Dropping y puts the look point level with the anchor: a forward of (0.6, -0.8, 0) gives
        // an offset of (0.6, 0, 0), so the camera's pitch has no effect.
        LookAt(anchor + Vector3(forward.x, 0, forward.z));
    }
}

void UIBillboard::RotateXY() {
    const CameraController* controller = CameraManager::CurrentCameraController();
    if (!controller) {
        return;
    }
    if (_bLimitAngle) {
        LookAt(AnchorLimitAngle().Position() + controller->GetTransform().Forward());
    } else {
        // Copies the camera's whole rotation, roll included, and needs no anchor.
        GetTransform().SetRotation(controller->GetTransform().Rotation());
    }
}

// The direction counted is the camera's viewing direction, from the anchor to the look point.
bool UIBillboard::AngleLimitReached(Vector3 lookPoint) {
    if (!_bLimitAngle) {
        return false;
    }
    const platform::Transform& anchor = AnchorLimitAngle();
    const Vector3 direction = platform::Normalized(lookPoint - anchor.Position());
    // With a limit of 0.5 the turn stops beyond 60 degrees, where the dot product falls below 0.5.
    // A larger limit allows more: at 2 the bound is -1, which covers all directions.
    return glm::dot(anchor.Forward(), direction) < 1 - _fLimitAngle;
}

void UIBillboard::LookAt(Vector3 lookPoint) {
    // Past the limit the object keeps its last orientation; it is not moved to the edge of the
    // allowed range.
    if (!AngleLimitReached(lookPoint)) {
        GetTransform().LookAt(lookPoint);
    }
}

platform::Transform& UIBillboard::AnchorLimitAngle() {
    platform::Transform& own = GetTransform();
    if (!_bLimitAngle) {
        return own;
    }
    // The anchor is a sibling because a child would turn along with the billboard, and the angle
    // would no longer be measured from rest. Callers ask for it before they turn the object, so
    // the copied rotation is the one from before the first limited turn.
    if (!_transformLimitAngle) {
        _transformLimitAngle =
            &platform::SceneObject::Create(Owner().Name() + "_UIBillboardAnchor", own.Parent())
                 .GetTransform();
        _transformLimitAngle->SetPosition(own.Position());
        _transformLimitAngle->SetRotation(own.Rotation());
        _transformLimitAngle->SetLocalScale(own.LocalScale());
    }
    return *_transformLimitAngle;
}

void UIBillboard::Describe(platform::TypeBuilder<UIBillboard>& type) {
    type.Field("_billboardFreedom", &UIBillboard::_billboardFreedom)
        .Field("_bLimitAngle", &UIBillboard::_bLimitAngle)
        .Field("_transformLimitAngle", &UIBillboard::_transformLimitAngle)
        .Field("_fLimitAngle", &UIBillboard::_fLimitAngle)
        .Handler("Rotate", &UIBillboard::Rotate);
}

}
