/*
 * Each frame, projects a world point to the screen and puts a UI element there. The after-update
 * calls UpdateUI, which first runs Initialize; that fills in a default element and registers for
 * the main camera, or has the component removed when there is nothing to follow. GetScreenPosition
 * does the projection and keeps no state, so other code can call it with its own camera. Its z
 * result decides whether the element is shown.
 */
#include "ui/anchored/UILink2DToTransform.h"

#include "core/components/ComponentHelper.h"
#include "platform/base/Log.h"
#include "platform/math/Vectors.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/render/camera/Camera.h"
#include "platform/scene/SceneObject.h"

namespace orvanta {

void UILink2DToTransform::SetTransformTarget(platform::Transform* target) {
    _transformTarget = target;
}

void UILink2DToTransform::SetTransformUITarget(platform::Transform* element) {
    _transformUITarget = element;
}

Vector3 UILink2DToTransform::GetScreenPosition(platform::Camera* camera,
                                               const platform::Transform* target,
                                               Vector3 offsetWorld, bool resetProjection) {
    if (!camera || !target) {
        return {};
    }
    const Vector3 point = target->Position() + offsetWorld;
    if (!resetProjection) {
        return camera->WorldToScreenPoint(point);
    }
    // Read before the reset, which replaces it. The camera is shared, so an assigned projection
    // has to be back in place once the point is taken.
    const Matrix4 projection = camera->ProjectionMatrix();
    camera->ResetProjectionMatrix();
    const Vector3 position = camera->WorldToScreenPoint(point);
    // Assigning an automatic projection would freeze it against zooming and resizing.
    if (camera->ProjectionMatrix() != projection) {
        camera->SetProjectionMatrix(projection);
    }
    return position;
}

// Runs on every UpdateUI until it gets through once, so targets set after creation but before the
// first placement still count.
void UILink2DToTransform::Initialize() {
    if (_initialized) {
        return;
    }
    // Must come before the warning below, which would otherwise miss an element left unset that
    // defaults to this very object.
    if (!_transformUITarget) {
        _transformUITarget = &GetTransform();
    }
    if (!_transformTarget) {
        ComponentHelper::ComponentDestroyDeleteEmptySceneObject(this);
        return;
    }
    // Hiding the element would then deactivate the object that carries this component too.
    if (_disableWhenBehindCamera && _transformUITarget == &GetTransform()) {
        Log::Warning(
            "[UILink2DToTransform.OnCreate] With DisableWhenBehindCamera the component must not be "
            "on the UI target's scene object");
    }
    Register();
    _initialized = true;
}

void UILink2DToTransform::UpdateUI() {
    Initialize();
    // Also ends the frame in which Initialize has just asked for this component's removal, as the
    // target is still null then.
    if (!_transformTarget || !_transformUITarget || !MainCamera()) {
        return;
    }
    const Vector3 point = GetScreenPosition(MainCamera(), _transformTarget, _offsetWorld,
                                            _bResetCameraProjectionMatrix);
    if (_disableWhenBehindCamera) {
        // A z of exactly 0, in the camera's own plane, counts as behind.
        _transformUITarget->Owner().SetActive(point.z > 0);
    }
    // A point that is not finite leaves the element where it was. Otherwise the depth is dropped
    // before the offset is added: a point of (400, 300, 12) with an offset of (0, 20, 0) gives
    // (400, 320, 0).
    if (platform::IsFinite(point)) {
        _transformUITarget->SetPosition(Vector3(point.x, point.y, 0) + _offsetScreen);
    }
}

void UILink2DToTransform::Describe(platform::TypeBuilder<UILink2DToTransform>& type) {
    using Self = UILink2DToTransform;
    type.Field("_transformUITarget", &Self::_transformUITarget)
        .Field("_transformTarget", &Self::_transformTarget)
        .Field("_offsetWorld", &Self::_offsetWorld)
        .Field("_offsetScreen", &Self::_offsetScreen)
        .Field("_bResetCameraProjectionMatrix", &Self::_bResetCameraProjectionMatrix)
        .Field("_disableWhenBehindCamera", &Self::_disableWhenBehindCamera)
        .Property("TransformTarget", &Self::TransformTarget, &Self::SetTransformTarget)
        .Property("TransformUITarget", &Self::TransformUITarget, &Self::SetTransformUITarget)
        .Property("OffsetWorld", &Self::OffsetWorld, &Self::SetOffsetWorld)
        .Property("OffsetScreen", &Self::OffsetScreen, &Self::SetOffsetScreen)
        .Property("ResetCameraProjectionMatrix", &Self::ResetCameraProjectionMatrix,
                  &Self::SetResetCameraProjectionMatrix)
        .Property("DisableWhenBehindCamera", &Self::DisableWhenBehindCamera,
                  &Self::SetDisableWhenBehindCamera);
}

}
