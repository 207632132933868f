#pragma once

#include "platform/math/Curve.h"
#include "ui/anchored/ViewDependent.h"

namespace orvanta {

/// Scales its object by a curve over its distance from the camera.
class UIScaleCalculator final : public ViewDependent {
public:
    const platform::Curve& DistanceScale() const { return _animationCurveDistanceScale; }
    void SetDistanceScale(const platform::Curve& curve) { _animationCurveDistanceScale = curve; }
    /// The distance at which the curve is read at 1. While it is not above 0 the element keeps
    /// its scale.
    float Distance1() const { return _fDistance1; }
    void SetDistance1(float distance);

    void FirstUpdate() override;
    void Update() override;

    static void Describe(platform::TypeBuilder<UIScaleCalculator>& type);

protected:
    void HandleCameraChanged(CameraController* controller) override;

private:
    Ref<platform::Transform> _transformAnchor;
    platform::Curve _animationCurveDistanceScale;
    float _fDistance1 = 10;
    Ref<platform::Transform> _cameraTransform;
    /// 0 for a distance that normalises nothing.
    float _fDistance1Invert = 1;
};

/// Scales an element in the world so that each of its units covers one pixel.
class UIScaleConstantScreenSpace final : public ViewDependent {
public:
    void FirstUpdate() override;
    void Update() override;

private:
    /// Its z stays the element's own.
    Vector3 _v3Scale{1};
    /// The element's world corners, refilled each frame.
    std::array<Vector3, 4> _v3Corners{};
};

}
