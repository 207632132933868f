#pragma once

#include "input_camera/controller/CameraController.h"

namespace orvanta {

/// Shifts a controller's picture so that its target sits in the part of the screen that the
/// interface leaves free. A running transition of the offset is redirected instead.
class CameraProjectionOffsetDriver final : public platform::Component {
public:
    orvanta::CameraController* CameraController() const { return _cameraController; }
    void SetCameraController(orvanta::CameraController* cc) { _cameraController = cc; }
    float ScaleX() const { return _scaleX; }
    void SetScaleX(float scale) { _scaleX = scale; }
    float ScaleY() const { return _scaleY; }
    void SetScaleY(float scale) { _scaleY = scale; }
    bool Animate() const { return _animate; }
    void SetAnimate(bool animate) { _animate = animate; }
    /// The blend over seconds. Without one that takes any time, the offset is set at once.
    const platform::Curve& Curve() const { return _curve; }
    void SetCurve(platform::Curve curve) { _curve = std::move(curve); }

    void Set(Vector2 projectionOffset);
    /// This one does not scale the offset.
    void Set(orvanta::CameraController* cc, Vector2 projectionOffset);
    void SetX(float value);
    void SetY(float value);
    /// In shares of the screen, from its top left.
    void SetByCenter(Vector2 center);
    /// The shares of the screen that are covered at the left, top, right and bottom.
    void SetByPadding(Vector4 padding);

    void Deactivated() override;

    static void Describe(platform::TypeBuilder<CameraProjectionOffsetDriver>& type);

private:
    Routine BlendTo(Ref<orvanta::CameraController> cc, Vector2 goal);
    /// Where the offset is, or where it is heading.
    Vector2 Goal() const;
    /// Whether a running transition of the property took the value as its new target.
    static bool SetInterpolationTargetValue(orvanta::CameraController& cc,
                                            std::string_view property, const BoxedValue& value);

    Ref<orvanta::CameraController> _cameraController;
    float _scaleX = 1.0f;
    float _scaleY = 1.0f;
    bool _animate = true;
    platform::Curve _curve;
    RoutineHandle _routine;
    Vector2 _goal;
    /// The controller of a blend that is under way.
    Ref<orvanta::CameraController> _blended;
    /// Where the blend under way began.
    Vector2 _blendStart{0};
};

}
