#pragma once

#include "core/event/ArgumentEvents.h"
#include "core/event/DelegatesBasicTypes.h"
#include "platform/math/Curve.h"
#include "platform/math/Scalar.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "ui/anchored/ViewDependent.h"

namespace orvanta {

/// Works out each frame how visible an anchored element is: the least of its fades by distance,
/// orientation, nearness to the screen's edge and occlusion.
class UIAlphaCalculator final : public ViewDependent {
public:
    /// The largest float until it has been computed.
    float Alpha() const { return _fAlpha; }
    void SetAlpha(float alpha);
    float AlphaMin() const { return _fAlphaMin; }
    void SetAlphaMin(float alpha);
    float AlphaMax() const { return _fAlphaMax; }
    void SetAlphaMax(float alpha);
    DelegatesBasicTypes::DelegateFloatArgument& OnAlphaChanged() { return _onAlphaChanged; }
    FloatArgumentEvent& AlphaChanged() { return _alphaChanged; }

    /// What the fades measure, unless one has an anchor of its own.
    const platform::Transform& Anchor() const;
    void SetAnchor(platform::Transform* anchor);
    const platform::Transform& DistanceAnchor() const {
        return AnchorOr(_transformDistanceFadeAnchorOverride);
    }
    const platform::Transform& OrientationFadeAnchor() const {
        return AnchorOr(_transformOrientationFadeAnchorOverride);
    }
    const platform::Transform& OcclusionAnchor() const {
        return AnchorOr(_transformOcclusionAnchorOverride);
    }
    const platform::Transform& OffscreenAnchor() const {
        return AnchorOr(_transformOffscreenFadeAnchorOverride);
    }
    /// Alpha by distance from the camera.
    void SetDistanceFadeCurve(const platform::Curve& curve) { _animationCurveDistanceFade = curve; }

    void FirstUpdate() override;
    void Update() override;

    static void Describe(platform::TypeBuilder<UIAlphaCalculator>& type);

private:
    void HandleCameraChanged(CameraController* controller) override;
    const platform::Transform& AnchorOr(const platform::Transform* own) const {
        return own ? *own : Anchor();
    }
    float DistanceFade() const;
    float OrientationFade() const;
    float OffscreenFade() const;
    float OcclusionFade();

    float _fAlpha = platform::kLargestFloat;
    float _fAlphaMin = 0;
    float _fAlphaMax = 1;
    Ref<platform::Transform> _transformAnchor;
    bool _bUseDistanceFade = false;
    Ref<platform::Transform> _transformDistanceFadeAnchorOverride;
    platform::Curve _animationCurveDistanceFade;
    bool _bUseOrientationFade = false;
    Ref<platform::Transform> _transformOrientationFadeAnchorOverride;
    platform::Curve _animationCurveOrientationFade;
    bool _bUseOcclusion = false;
    Ref<platform::Transform> _transformOcclusionAnchorOverride;
    float _fOcclusionAlphaAdaptionSpeed = 1;
    float _fOcclusionAlpha = 1;
    bool _bUseOffscreenFade = false;
    /// The width of the fading margin, as a fraction of the view.
    float _fOffscreenFade = 0.1f;
    Ref<platform::Transform> _transformOffscreenFadeAnchorOverride;
    DelegatesBasicTypes::DelegateFloatArgument _onAlphaChanged;
    FloatArgumentEvent _alphaChanged;
};

/// Gives a calculator's alpha to a canvas group, and switches the group off at exactly 0.
class UIAlphaCalculatorCanvasGroupBind final : public platform::Component {
public:
    /// Before the first update.
    void SetCanvasGroup(platform::CanvasGroup* group) { _uiCanvasGroup = group; }
    void HandleAlphaChanged(platform::Object* sender, float alpha);

    void FirstUpdate() override;
    void Removed() override;

    static void Describe(platform::TypeBuilder<UIAlphaCalculatorCanvasGroupBind>& type);

private:
    Ref<platform::CanvasGroup> _uiCanvasGroup;
    Ref<UIAlphaCalculator> _uiAlphaCalculator;
    bool _bInteractableOnInvisible = false;
    bool _bSceneObjectActiveOnInvisible = false;
};

}
