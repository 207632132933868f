/*
 * Brings a controller's perspective offset to a goal in one of three ways: it redirects a running
 * transition, blends along a curve, or sets the value at once. The other setters all end in the
 * Set that takes a controller, which stops the previous blend first. The goal, the start and the
 * blended controller are kept as members so that Deactivated can finish a blend that is cut short.
 */
#include "input_camera/staging/CameraProjectionOffsetDriver.h"

#include "core/components/RoutineHelper.h"
#include "platform/math/Scalar.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/Time.h"

namespace orvanta {
namespace {

Routine Blend(Ref<CameraController> cc, Vector2 start, Vector2 goal, platform::Curve curve) {
    // The reference is tested before each step, so the blend ends quietly if the controller goes
    // away.
    for (float elapsed = 0.0f; elapsed < curve.EndTime() && cc;) {
        // The cap makes the last step land exactly on the end of the curve. Unscaled time keeps
        // the blend independent of the game's time scale.
        elapsed = std::min(elapsed + platform::Time::UnscaledDelta(), curve.EndTime());
        cc->SetPerspectiveOffset(platform::Lerp(start, goal, curve.Evaluate(elapsed)));
        co_await NextFrame();
    }
}

}

void CameraProjectionOffsetDriver::Set(Vector2 projectionOffset) {
    Set(_cameraController, projectionOffset * Vector2(_scaleX, _scaleY));
}

void CameraProjectionOffsetDriver::Set(orvanta::CameraController* cc, Vector2 projectionOffset) {
    if (!cc) {
        return;
    }
    _routine.Stop();
    // A stopped routine never reaches the line that clears this, and Deactivated would otherwise
    // finish the old blend.
    _blended = nullptr;
    _goal = projectionOffset;
    if (SetInterpolationTargetValue(*cc, "PerspectiveOffset", projectionOffset)) {
        return;
    }
    if (_animate) {
        RoutineHelper::StartRoutine(_routine, this, BlendTo(cc, projectionOffset), true);
    }
    // The handle is empty when animation is off or the curve takes no time.
    if (!_routine) {
        cc->SetPerspectiveOffset(projectionOffset);
    }
}

Routine CameraProjectionOffsetDriver::BlendTo(Ref<orvanta::CameraController> cc, Vector2 goal) {
    _blended = cc;
    _blendStart = cc->PerspectiveOffset();
    co_await Blend(cc, _blendStart, goal, _curve);
    _blended = nullptr;
}

void CameraProjectionOffsetDriver::Deactivated() {
    // The blend stops with the object: the offset goes where the blend would have left it.
    if (const Ref<orvanta::CameraController> cc = std::exchange(_blended, nullptr)) {
        // The last value of the curve need not be 1. If it is 0.5, the offset ends halfway between
        // start and goal, just as the full blend would leave it.
        cc->SetPerspectiveOffset(
            platform::Lerp(_blendStart, _goal, _curve.Evaluate(_curve.EndTime())));
    }
}

void CameraProjectionOffsetDriver::SetX(float value) {
    // Goal is already scaled, so only the new part is multiplied. Using the goal and not the
    // present offset lets SetX followed by SetY keep both values while a blend is still under way.
    Set(_cameraController, {value * _scaleX, Goal().y});
}

void CameraProjectionOffsetDriver::SetY(float value) {
    Set(_cameraController, {Goal().x, value * _scaleY});
}

void CameraProjectionOffsetDriver::SetByCenter(Vector2 center) {
    // The vertical sign differs because the centre is measured from the top. A centre of (0.75,
    // 0.5) gives (-0.25, 0).
    Set({0.5f - center.x, center.y - 0.5f});
}

void CameraProjectionOffsetDriver::SetByPadding(Vector4 padding) {
    // The centre is the middle of the free part. With 0.2 covered at the left, that part runs from
    // 0.2 to 1, its middle is 0.6, and the offset becomes (-0.1, 0) before scaling.
    SetByCenter(Vector2(1.0f + padding.x - padding.z, 1.0f + padding.y - padding.w) / 2.0f);
}

bool CameraProjectionOffsetDriver::SetInterpolationTargetValue(orvanta::CameraController& cc,
                                                               std::string_view property,
                                                               const BoxedValue& value) {
    const auto running = cc.GetValueInterpolation(property);
    return running && running->SetTargetValue(value);
}

Vector2 CameraProjectionOffsetDriver::Goal() const {
    if (_routine || !_cameraController) {
        return _goal;
    }
    const auto running = _cameraController->GetValueInterpolation("PerspectiveOffset");
    // The transition's target has to hold a Vector2, or std::get throws.
    return running ? std::get<Vector2>(running->TargetValue())
                   : _cameraController->PerspectiveOffset();
}

void CameraProjectionOffsetDriver::Describe(
    platform::TypeBuilder<CameraProjectionOffsetDriver>& type) {
    using Self = CameraProjectionOffsetDriver;
    type.Field("_cameraController", &Self::_cameraController)
        .Field("_scaleX", &Self::_scaleX)
        .Field("_scaleY", &Self::_scaleY)
        .Field("_animate", &Self::_animate)
        .Field("_curve", &Self::_curve)
        .Property("CameraController", &Self::CameraController, &Self::SetCameraController)
        .Property("ScaleX", &Self::ScaleX, &Self::SetScaleX)
        .Property("ScaleY", &Self::ScaleY, &Self::SetScaleY)
        .Property("Animate", &Self::Animate, &Self::SetAnimate)
        .Property("Curve", &Self::Curve, &Self::SetCurve)
        .Handler("Set", Overload<Vector2>(&Self::Set))
        .Handler("SetX", &Self::SetX)
        .Handler("SetY", &Self::SetY)
        .Handler("SetByCenter", &Self::SetByCenter)
        .Handler("SetByPadding", &Self::SetByPadding);
}

}
