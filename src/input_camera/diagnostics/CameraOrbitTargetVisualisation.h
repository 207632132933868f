#pragma once

#include "platform/base/Enum.h"
#include "platform/gui/Gui.h"
#include "platform/math/Curve.h"
#include "platform/scene/Component.h"

namespace orvanta {

/// Shows the pivot of the orbit camera on its object, as a sphere and three axes, from each input
/// until the visibility curve reaches 0.
class CameraOrbitTargetVisualisation final : public platform::Component,
                                             public platform::GuiDrawer {
public:
    enum class ETargetVisualiation { Center = 1, Up = 2, Right = 4, Forward = 8 };
    friend void EnableFlags(ETargetVisualiation);

    bool Show() const { return _bShowTripod; }
    /// False hides the sphere, but does not end a display that is running.
    void SetShow(bool show);
    void UpdateGoTargetVis(bool enabled);

    void HandleUserInput() { SetShow(true); }
    void HandleUserInputTarget() { HandleUserInput(); }
    void HandleUserInputAzimut() { HandleUserInput(); }
    void HandleUserInputElevation() { HandleUserInput(); }
    void HandleUserInputDistance() { HandleUserInput(); }
    void RegisterInput();
    void UnregisterInput();

    void Activated() override { RegisterInput(); }
    void FirstUpdate() override;
    void OnGui() override;
    void Deactivated() override;

    static void Describe(platform::TypeBuilder<CameraOrbitTargetVisualisation>& type);

private:
    void DrawAxes(float alpha) const;

    ETargetVisualiation _targetVisualization =
        ETargetVisualiation::Center | ETargetVisualiation::Up | ETargetVisualiation::Right |
        ETargetVisualiation::Forward;
    float _fTargetVisTransparency = 0.1f;
    platform::Curve _animationCurveTargetVisVisibility;
    float _fTargetVisTime = 0.0f;
    bool _bShowTripod = false;
    Ref<platform::SceneObject> _goTargetVis;
};

}
