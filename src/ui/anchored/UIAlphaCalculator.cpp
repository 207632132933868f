/*
 * Computes an element's alpha on each update and passes it on when it changes. Update starts from
 * the upper limit, lets the enabled fades lower it and hands the result to SetAlpha, which clamps
 * it and raises two events. The canvas group binding listens to one of these and applies the value
 * to its group. The calculator has to have a main camera first; until then Update leaves the alpha
 * alone.
 */
#include "ui/anchored/UIAlphaCalculator.h"

#include "core/components/ComponentHelper.h"
#include "input_camera/SceneQueries.h"
#include "input_camera/controller/CameraManager.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/render/camera/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"

#include <algorithm>

namespace orvanta {

void UIAlphaCalculator::SetAlpha(float alpha) {
    const float limited = platform::Clamp(alpha, _fAlphaMin, _fAlphaMax);
    // The new value is stored before the events go out, so a handler that reads Alpha() sees it.
    // As the alpha starts at the largest float, the first call differs from it and is announced,
    // even when the result is plain 1.
    if (std::exchange(_fAlpha, limited) != limited) {
        _onAlphaChanged.Raise(this, limited);
        _alphaChanged.Raise(limited);
    }
}

void UIAlphaCalculator::SetAlphaMin(float alpha) {
    const float limited = platform::Clamp(alpha, 0.0f, _fAlphaMax);
    // Raising the floor lifts a lower alpha with it: at alpha 0.2, a minimum of 0.4 leads to
    // SetAlpha(0.4). Lowering the floor changes no alpha by itself; the next Update does that.
    if (std::exchange(_fAlphaMin, limited) != limited && limited > _fAlpha) {
        SetAlpha(limited);
    }
}

void UIAlphaCalculator::SetAlphaMax(float alpha) {
    const float limited = platform::Clamp(alpha, _fAlphaMin, 1.0f);
    // Before the first computation the alpha is the largest float, so a changed maximum also sets
    // and announces an alpha here.
    if (std::exchange(_fAlphaMax, limited) != limited && limited < _fAlpha) {
        SetAlpha(limited);
    }
}

// The last step of the fallback: a fade's own override, then _transformAnchor, then this object's
// transform. The reference is therefore valid with no anchor set, and SetAnchor(nullptr) returns
// to the object itself.
const platform::Transform& UIAlphaCalculator::Anchor() const {
    return _transformAnchor ? *_transformAnchor : GetTransform();
}

void UIAlphaCalculator::SetAnchor(platform::Transform* anchor) {
    _transformAnchor = anchor;
}

void UIAlphaCalculator::FirstUpdate() {
    // Registers only if a camera manager can already be found.
    if (CameraManager::InstanceQuery()) {
        Register();
    }
}

void UIAlphaCalculator::HandleCameraChanged(CameraController* controller) {
    // A null controller is not passed to the base, so the loss of a controller does not reach the
    // state kept there.
    if (controller) {
        ViewDependent::HandleCameraChanged(controller);
    }
}

void UIAlphaCalculator::Update() {
    if (!MainCamera()) {
        return;
    }
    // The lowest fade wins, they are not multiplied: with a maximum of 1, fades of 0.6, 0.9 and
    // 0.3 give 0.3. Once the alpha is down to the minimum the rest are skipped, since SetAlpha
    // would clamp anything lower to the same value. Occlusion comes last, so its depth lookup is
    // spared in that case, and _fOcclusionAlpha then stays where it was.
    float alpha = _fAlphaMax;
    if (_bUseDistanceFade) {
        alpha = std::min(alpha, DistanceFade());
    }
    if (_bUseOrientationFade && alpha > _fAlphaMin) {
        alpha = std::min(alpha, OrientationFade());
    }
    if (_bUseOffscreenFade && alpha > _fAlphaMin) {
        alpha = std::min(alpha, OffscreenFade());
    }
    if (_bUseOcclusion && alpha > _fAlphaMin) {
        alpha = std::min(alpha, OcclusionFade());
    }
    SetAlpha(alpha);
}

float UIAlphaCalculator::DistanceFade() const {
    return _animationCurveDistanceFade.Evaluate(
        glm::distance(MainCamera()->GetTransform().Position(), DistanceAnchor().Position()));
}

float UIAlphaCalculator::OrientationFade() const {
    // The sign is turned so that facing the camera counts as positive: opposite directions give
    // the curve 1, a right angle 0 and equal directions -1.
    return _animationCurveOrientationFade.Evaluate(
        -glm::dot(OrientationFadeAnchor().Forward(), MainCamera()->GetTransform().Forward()));
}

float UIAlphaCalculator::OffscreenFade() const {
    const Vector3 point = MainCamera()->WorldToViewportPoint(OffscreenAnchor().Position());
    // Takes the distance to the nearest edge in viewport units, divided by the margin. With a
    // margin of 0.1, a point at x 0.05 and mid-height gives 0.5, and from 0.1 inwards the result
    // is 1. A point beyond an edge gives a negative number, which SetAlpha raises to the minimum.
    return std::min(1.0f, std::min({point.x, 1 - point.x, point.y, 1 - point.y}) / _fOffscreenFade);
}

float UIAlphaCalculator::OcclusionFade() {
    const Vector3 eye = MainCamera()->GetTransform().Position();
    const Vector3 anchor = OcclusionAnchor().Position();
    const Vector3 surface = SceneQueries::GetDepthWorldPointStatic(
        MainCamera(), MainCamera()->WorldToScreenPoint(anchor));
    // The anchor is covered if the surface seen at its screen position lies nearer to the eye than
    // the anchor does.
    const bool covered = glm::distance(eye, surface) < glm::distance(eye, anchor);
    // Moves towards the goal by speed times frame time instead of jumping: at speed 2 a full
    // change takes half a second. The value carries over between frames.
    _fOcclusionAlpha = platform::MoveTowards(
        _fOcclusionAlpha, covered ? 0 : 1, _fOcclusionAlphaAdaptionSpeed * platform::Time::Delta());
    return _fOcclusionAlpha;
}

void UIAlphaCalculator::Describe(platform::TypeBuilder<UIAlphaCalculator>& type) {
    using Self = UIAlphaCalculator;
    type.Field("_fAlphaMin", &Self::_fAlphaMin)
        .Field("_fAlphaMax", &Self::_fAlphaMax)
        .Field("_transformAnchor", &Self::_transformAnchor)
        .Field("_bUseDistanceFade", &Self::_bUseDistanceFade)
        .Field("_transformDistanceFadeAnchorOverride", &Self::_transformDistanceFadeAnchorOverride)
        .Field("_animationCurveDistanceFade", &Self::_animationCurveDistanceFade)
        .Field("_bUseOrientationFade", &Self::_bUseOrientationFade)
        .Field("_transformOrientationFadeAnchorOverride",
               &Self::_transformOrientationFadeAnchorOverride)
        .Field("_animationCurveOrientationFade", &Self::_animationCurveOrientationFade)
        .Field("_bUseOcclusion", &Self::_bUseOcclusion)
        .Field("_transformOcclusionAnchorOverride", &Self::_transformOcclusionAnchorOverride)
        .Field("_fOcclusionAlphaAdaptionSpeed", &Self::_fOcclusionAlphaAdaptionSpeed)
        .Field("_fOcclusionAlpha", &Self::_fOcclusionAlpha)
        .Field("_bUseOffscreenFade", &Self::_bUseOffscreenFade)
        .Field("_fOffscreenFade", &Self::_fOffscreenFade)
        .Field("_transformOffscreenFadeAnchorOverride",
               &Self::_transformOffscreenFadeAnchorOverride)
        .Field("_alphaChanged", &Self::_alphaChanged)
        .Property("Alpha", &Self::Alpha, &Self::SetAlpha)
        .Property("AlphaMin", &Self::AlphaMin, &Self::SetAlphaMin)
        .Property("AlphaMax", &Self::AlphaMax, &Self::SetAlphaMax);
}

void UIAlphaCalculatorCanvasGroupBind::FirstUpdate() {
    // Without a calculator there is nothing to bind, so the component has itself destroyed and
    // returns before the pointer is used.
    if (!_uiAlphaCalculator) {
        ComponentHelper::ComponentDestroyDeleteEmptySceneObject(this);
        return;
    }
    if (!_uiCanvasGroup) {
        _uiCanvasGroup = &Owner().GetOrAddComponent<platform::CanvasGroup>();
    }
    _uiAlphaCalculator->OnAlphaChanged().Add(this,
                                             &UIAlphaCalculatorCanvasGroupBind::HandleAlphaChanged);
    // The event is raised on changes alone, so the present alpha is applied by hand. After that
    // the event does all the work and the component can be disabled.
    HandleAlphaChanged(_uiAlphaCalculator, _uiAlphaCalculator->Alpha());
    SetEnabled(false);
}

void UIAlphaCalculatorCanvasGroupBind::Removed() {
    if (_uiAlphaCalculator) {
        _uiAlphaCalculator->OnAlphaChanged().RemoveAll(this);
    }
}

// The test is for exactly 0, so at 0.01 the group still takes input. A calculator whose minimum is
// above 0 does not get there, and its group stays on. A flag that is true leaves its setting
// untouched. The object made inactive is the group's owner, which need not be this one.
void UIAlphaCalculatorCanvasGroupBind::HandleAlphaChanged(platform::Object*, float alpha) {
    if (!_uiCanvasGroup) {
        return;
    }
    _uiCanvasGroup->SetAlpha(alpha);
    if (!_bInteractableOnInvisible) {
        _uiCanvasGroup->SetInteractable(alpha != 0);
    }
    if (!_bSceneObjectActiveOnInvisible) {
        _uiCanvasGroup->Owner().SetActive(alpha != 0);
    }
}

void UIAlphaCalculatorCanvasGroupBind::Describe(
    platform::TypeBuilder<UIAlphaCalculatorCanvasGroupBind>& type) {
    using Self = UIAlphaCalculatorCanvasGroupBind;
    type.Field("_uiCanvasGroup", &Self::_uiCanvasGroup)
        .Field("_uiAlphaCalculator", &Self::_uiAlphaCalculator)
        .Field("_bInteractableOnInvisible", &Self::_bInteractableOnInvisible)
        .Field("_bSceneObjectActiveOnInvisible", &Self::_bSceneObjectActiveOnInvisible);
}

}
