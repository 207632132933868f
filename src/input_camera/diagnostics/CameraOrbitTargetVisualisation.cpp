/*
 * Draws a sphere and axis lines at the camera's target for a while after each input. The input
 * events of the CameraOrbit on the same object lead through the handlers to SetShow(true), which
 * restarts the clock. OnGui then reads the visibility curve at that clock, advances it and draws
 * until the curve reaches 0. What is drawn follows the manager's current controller, which need
 * not be the orbit that reported the input.
 */
#include "input_camera/diagnostics/CameraOrbitTargetVisualisation.h"

#include "core/graphics/Drawing.h"
#include "input_camera/controller/CameraManager.h"
#include "input_camera/orbit/CameraOrbit.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/render/material/Shader.h"
#include "platform/render/objects/MeshRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "platform/window/Screen.h"

namespace orvanta {
namespace {

using Visualisation = CameraOrbitTargetVisualisation;

/// The sphere's size midway between the distance limits, and the axes' share of the distance.
constexpr float kSize = 0.25f;
constexpr float kLineWidth = 4.0f;

}

void Visualisation::SetShow(bool show) {
    if (show) {
        _bShowTripod = true;
        // Input during a running display starts the curve over, so the display lasts as long as
        // input keeps coming.
        _fTargetVisTime = 0.0f;
    }
    UpdateGoTargetVis(show);
}

void Visualisation::UpdateGoTargetVis(bool enabled) {
    // The sphere exists only from FirstUpdate on, while input and deactivation can call this
    // earlier.
    if (!_goTargetVis) {
        return;
    }
    _goTargetVis->SetActive(enabled && HasFlag(_targetVisualization, ETargetVisualiation::Center));
    if (!_goTargetVis->Active()) {
        return;
    }
    float size = kSize;
    // For a current controller that is not a CameraOrbit, the sphere stays where it was and takes
    // the plain size.
    if (const auto* orbit = dynamic_cast<CameraOrbit*>(CameraManager::CurrentCameraController())) {
        // The size grows with the distance's place between its limits. With limits 2 and 10,
        // distance 6 gives 2 * 4 / 8 = 1 and a size of 0.25, distance 10 gives 0.5 and distance 2
        // gives 0. Equal limits would divide by zero, so the factor is then 1.
        const float range = orbit->DistanceMax() - orbit->DistanceMin();
        size *=
            range > 0.0f ? 2.0f * (orbit->GetDistance(false) - orbit->DistanceMin()) / range : 1.0f;
        _goTargetVis->GetTransform().SetPosition(orbit->GetTargetPosition(false));
    }
    _goTargetVis->GetTransform().SetLocalScale(Vector3(size));
}

void Visualisation::RegisterInput() {
    if (CameraOrbit* camera = Owner().GetComponent<CameraOrbit>()) {
        camera->_onAzimutInputChanged.AddOnce(this, &Visualisation::HandleUserInputAzimut);
        camera->_onElevationInputChanged.AddOnce(this, &Visualisation::HandleUserInputElevation);
        camera->_onTargetInputChanged.AddOnce(this, &Visualisation::HandleUserInputTarget);
        camera->_onDistanceInputChanged.AddOnce(this, &Visualisation::HandleUserInputDistance);
    }
}

void Visualisation::UnregisterInput() {
    if (CameraOrbit* camera = Owner().GetComponent<CameraOrbit>()) {
        platform::StopListening(this, camera->_onAzimutInputChanged,
                                camera->_onElevationInputChanged, camera->_onTargetInputChanged,
                                camera->_onDistanceInputChanged);
    }
}

void Visualisation::FirstUpdate() {
    _goTargetVis = &platform::SceneObject::Create("CameraOrbitTargetVisualisation");
    auto& renderer = _goTargetVis->AddComponent<platform::MeshRenderer>();
    renderer.SetShape(platform::Primitive::Sphere);
    renderer.SetSharedMaterial(MakeShared<platform::Material>(platform::Shader::Find("Lit")));
    UpdateGoTargetVis(false);
}

void Visualisation::OnGui() {
    if (!_bShowTripod) {
        UpdateGoTargetVis(false);
        return;
    }
    // The curve is read before the clock advances, so the first call after an input sees its value
    // at time 0. That value must be above 0, or the display ends at once.
    const float opacity = _animationCurveTargetVisVisibility.Evaluate(_fTargetVisTime);
    _fTargetVisTime += platform::Time::UnscaledDelta();
    _bShowTripod = opacity > 0.0f;
    // The two factors multiply: a curve value of 0.5 and the default 0.1 give the lines an alpha
    // of 0.05. The sphere does not fade; it is switched off by the call after the one that cleared
    // _bShowTripod.
    DrawAxes(opacity * _fTargetVisTransparency);
    UpdateGoTargetVis(true);
}

void Visualisation::Deactivated() {
    UnregisterInput();
    UpdateGoTargetVis(false);
}

void Visualisation::DrawAxes(float alpha) const {
    const CameraController* controller = CameraManager::CurrentCameraController();
    if (!controller || !controller->Camera()) {
        return;
    }
    // Screen points count y from the bottom and the drawing counts it from the top, hence the
    // flip: at a height of 1080, y = 100 becomes 980.
    const auto onScreen = [&](Vector3 offset) {
        const Vector3 point =
            controller->Camera()->WorldToScreenPoint(controller->GetTargetPosition(false) + offset);
        return Vector2(point.x, platform::Screen::Height() - point.y);
    };
    using enum ETargetVisualiation;
    for (const auto& [flag, axis] :
         {std::pair(Right, kRight), std::pair(Up, kUp), std::pair(Forward, kForward)}) {
        if (HasFlag(_targetVisualization, flag)) {
            // The axis vector doubles as its colour, so (1, 0, 0) is drawn red.
            const Color color{axis.x, axis.y, axis.z};
            // The length is a quarter of the camera's distance, 2 units at distance 8, which keeps
            // the axes at a roughly steady size on screen in a perspective view.
            Drawing::DrawLine(onScreen({}), onScreen(axis * controller->GetDistance(false) * kSize),
                              color, kLineWidth, false, alpha);
        }
    }
}

void Visualisation::Describe(platform::TypeBuilder<Visualisation>& type) {
    type.Field("_targetVisualization", &Visualisation::_targetVisualization)
        .Field("_fTargetVisTransparency", &Visualisation::_fTargetVisTransparency)
        .Field("_animationCurveTargetVisVisibility",
               &Visualisation::_animationCurveTargetVisVisibility)
        .Property("Show", &Visualisation::Show, &Visualisation::SetShow)
        .Handler("UpdateGoTargetVis", &Visualisation::UpdateGoTargetVis)
        .Handler("HandleUserInput", &Visualisation::HandleUserInput)
        .Handler("HandleUserInputTarget", &Visualisation::HandleUserInputTarget)
        .Handler("HandleUserInputAzimut", &Visualisation::HandleUserInputAzimut)
        .Handler("HandleUserInputElevation", &Visualisation::HandleUserInputElevation)
        .Handler("HandleUserInputDistance", &Visualisation::HandleUserInputDistance);
}

}
