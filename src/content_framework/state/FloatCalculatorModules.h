#pragma once

#include "content_framework/state/FloatCalculator.h"
#include "platform/base/Ref.h"
#include "platform/math/Curve.h"

namespace orvanta {

class CameraController;

class FloatCalculatorModuleStatic final : public FloatCalculatorModule {
public:
    float Value() const { return _value; }
    void SetValue(float value) { _value = value; }
    float GetValue() override { return _value; }

    static void Describe(platform::TypeBuilder<FloatCalculatorModuleStatic>& type);

private:
    float _value = 0;
};

/// Maps how the main camera stands to an object through a curve; 0 without either of the two.
class FloatCalculatorModuleCamera : public FloatCalculatorModule {
public:
    float GetValue() override;

    void FirstUpdate() override;
    void Removed() override;

    static void Describe(platform::TypeBuilder<FloatCalculatorModuleCamera>& type);

protected:
    virtual float Measure(const platform::Transform& object,
                          const platform::Transform& camera) const = 0;

private:
    void HandleCameraChanged(CameraController* controller);

    Ref<platform::Transform> _transform;
    platform::Curve _mapping = platform::Curve::EaseInOut(0, 0, 1, 1);
    Ref<platform::Transform> _transformCamera;
};

/// From 1 when the camera looks straight at the object's front, to -1 from behind.
class FloatCalculatorModuleCameraAngle final : public FloatCalculatorModuleCamera {
    float Measure(const platform::Transform& object,
                  const platform::Transform& camera) const override;
};

/// In metres.
class FloatCalculatorModuleCameraDistance final : public FloatCalculatorModuleCamera {
    float Measure(const platform::Transform& object,
                  const platform::Transform& camera) const override;
};

}
