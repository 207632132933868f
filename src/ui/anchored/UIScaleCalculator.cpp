/*
 * Sets the local scale of objects each frame from how the main camera sees them. One component
 * reads a curve at the distance to the camera; the other measures how many pixels its element
 * covers and corrects for that. Both register for the camera at their first update and remove
 * themselves if that fails, and both leave the scale alone while there is no camera.
 */
#include "ui/anchored/UIScaleCalculator.h"

#include "core/components/ComponentHelper.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/render/camera/Camera.h"
#include "platform/ui/layout/RectTransform.h"

#include <cmath>

namespace orvanta {

void UIScaleCalculator::SetDistance1(float distance) {
    _fDistance1 = distance;
    // Kept as a reciprocal for Update: a distance of 10 gives 0.1, so at 25 from the camera the
    // curve is read at 2.5.
    _fDistance1Invert = distance > 0 ? 1 / distance : 0;
}

void UIScaleCalculator::FirstUpdate() {
    // The field can be filled through Describe without the setter, which would leave the
    // reciprocal at its default.
    SetDistance1(_fDistance1);
    if (!Register()) {
        ComponentHelper::ComponentDestroyDeleteEmptySceneObject(this);
    }
}

void UIScaleCalculator::HandleCameraChanged(CameraController* controller) {
    // The base must store the new camera first, as MainCamera is read next.
    ViewDependent::HandleCameraChanged(controller);
    _cameraTransform = MainCamera() ? &MainCamera()->GetTransform() : nullptr;
}

void UIScaleCalculator::Update() {
    if (!_cameraTransform || !(_fDistance1Invert > 0)) {
        return;
    }
    const platform::Transform& anchor = _transformAnchor ? *_transformAnchor : GetTransform();
    const float distance = glm::distance(_cameraTransform->Position(), anchor.Position());
    GetTransform().SetLocalScale(
        Vector3(_animationCurveDistanceScale.Evaluate(distance * _fDistance1Invert)));
}

void UIScaleCalculator::Describe(platform::TypeBuilder<UIScaleCalculator>& type) {
    using Self = UIScaleCalculator;
    type.Field("_transformAnchor", &Self::_transformAnchor)
        .Field("_animationCurveDistanceScale", &Self::_animationCurveDistanceScale)
        .Field("_fDistance1", &Self::_fDistance1)
        .Property("DistanceScale", &Self::DistanceScale, &Self::SetDistanceScale)
        .Property("Distance1", &Self::Distance1, &Self::SetDistance1);
}

void UIScaleConstantScreenSpace::FirstUpdate() {
    _v3Scale = GetTransform().LocalScale();
    if (!dynamic_cast<platform::RectTransform*>(&GetTransform()) || !Register()) {
        ComponentHelper::ComponentDestroyDeleteEmptySceneObject(this);
    }
}

void UIScaleConstantScreenSpace::Update() {
    auto* rect = dynamic_cast<platform::RectTransform*>(&GetTransform());
    if (!rect || !MainCamera()) {
        return;
    }
    // Measured at scale 1, or the scale from the last frame would enter into the new one.
    rect->SetLocalScale(Vector3(1));
    _v3Corners = rect->WorldCorners();
    // The absolute value covers an element seen mirrored, whose corners change sides.
    const float pixels = std::abs(MainCamera()->WorldToScreenPoint(_v3Corners[0]).x -
                                  MainCamera()->WorldToScreenPoint(_v3Corners[2]).x);
    // An element 200 units wide that covers 50 pixels gets a scale of 4, and so covers 200. One
    // with no width on screen gets 1.
    const float scale = pixels > 0 ? rect->Size().x / pixels : 1;
    _v3Scale = {scale, scale, _v3Scale.z};
    rect->SetLocalScale(_v3Scale);
}

}
