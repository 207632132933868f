#include "ui/anchored/UIBillboard.h"

#include "input_camera/controller/CameraController.h"
#include "input_camera/controller/CameraManager.h"
#include "platform/math/Vectors.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneObject.h"

namespace orvanta {

void UIBillboard::Rotate() {
    const CameraController* controller = CameraManager::CurrentCameraController();
    if (!controller) {
        return;
    }
    const platform::Transform& view = controller->GetTransform();
    if (_billboardFreedom == BillboardFreedom::RotateAroundX) {
        Face({view.Forward().x, 0, view.Forward().z});
    } else if (_billboardFreedom == BillboardFreedom::RotateAroundXY && _bLimitAngle) {
        Face(view.Forward());
    } else if (_billboardFreedom == BillboardFreedom::RotateAroundXY) {
        GetTransform().SetRotation(view.Rotation());
    }
}

void UIBillboard::Face(Vector3 direction) {
    const platform::Transform& anchor = AnchorLimitAngle();
    if (!_bLimitAngle ||
        glm::dot(anchor.Forward(), platform::Normalized(direction)) >= 1 - _fLimitAngle) {
        GetTransform().LookAt(anchor.Position() + direction);
    }
}

platform::Transform& UIBillboard::AnchorLimitAngle() {
    platform::Transform& own = GetTransform();
    if (!_bLimitAngle) {
        return own;
    }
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
        .Field("_fLimitAngle", &UIBillboard::_fLimitAngle);
}

}
