// How pointers and the wheel reach the input values of the orbit and the fly camera.

#include "input_camera/orbit/PresetCameraController.h"

#include "core/math/MathHelper.h"
#include "input_camera/SceneQueries.h"
#include "input_camera/input/InputHelper.h"
#include "input_camera/input/InputProcessor.h"
#include "platform/input/Input.h"
#include "platform/math/Scalar.h"
#include "platform/scene/Transform.h"

namespace orvanta {
namespace {

using platform::Input;
using Self = PresetCameraController;

/// Any further, and the smoothing might take the other way round to the input.
constexpr float kLargestAzimutLead = 90.0f;

bool IsTouch(EPointerSource source) {
    return source == EPointerSource::PointerSourceTouch;
}

}

void PresetCameraController::HandlePointerDown(Object*, PointerDownEventArgs& e) {
    // Blocking UI is tested only when a gesture starts. Fingers or buttons that join later keep
    // the first answer, wherever they land.
    if (InputHelper::IsPointerDownStart(e.IDs, e.Source)) {
        _bEnableDrag = !SceneQueries::PointerOverBlockable(e.PositionPointer);
    }
    // For touch only the second finger starts a pan, so a third one does not restart it. For the
    // mouse it is the button that has just gone down that counts, not those already held.
    const bool startsPan =
        IsTouch(e.Source) ? Input::TouchCount() == 2 : HasFlag(e.IDActive, _epidMousePan);
    if (_bEnableDrag && startsPan) {
        OnUserInput();
        StartPan(e);
    }
}

void PresetCameraController::HandlePointerDrag(Object*, PointerDragEventArgs& e) {
    if (!_bEnableDrag) {
        return;
    }
    // The profile has to be chosen first, because Turn and DragPan read their factors from it.
    SetInputSensitivityProfile(e.Source);
    if (IsTouch(e.Source) ? Input::TouchCount() == 1 : HasFlag(e.IDs, _epidMouseRotate)) {
        OnUserInput();
        Turn(e.Delta);
    }
    // One finger turns and more fingers pan, never both. A mouse with both buttons held does both
    // in the same event.
    if (IsTouch(e.Source) ? Input::TouchCount() > 1 : HasFlag(e.IDs, _epidMousePan)) {
        OnUserInput();
        Pan(e);
    }
}

void PresetCameraController::HandlePointerUp(Object*, PointerUpEventArgs& e) {
    // The pinch ends as soon as the two fingers are no longer both down, even if other pointers
    // remain.
    if (_pinch && !_pinch->FingersAreDown()) {
        OnUserInput();
        EndPinch();
    }
    if (e.IDs == EPointerID::PointerIDNone) {
        _bEnableDrag = false;
    }
}

void PresetCameraController::RegisterHandlers() {
    if (InputProcessor* input = InputProcessor::Instance()) {
        input->RegisterPointerUp({this, &Self::HandlePointerUp}, 0, EEventReceive::Always);
        input->RegisterPointerDown({this, &Self::HandlePointerDown});
        input->RegisterPointerDrag({this, &Self::HandlePointerDrag}, 0, EEventReceive::Always);
        input->RegisterAxis(platform::kWheelAxis, {this, &Self::HandleWheel});
    }
}

void PresetCameraController::UnregisterHandlers() {
    // No release will arrive once the handlers are gone, so what the fingers have done is folded
    // in now.
    EndPinch();
    _bEnableDrag = false;
    if (InputProcessor* input = InputProcessor::InstanceQuery()) {
        input->UnregisterPointerUp({this, &Self::HandlePointerUp});
        input->UnregisterPointerDown({this, &Self::HandlePointerDown});
        input->UnregisterPointerDrag({this, &Self::HandlePointerDrag});
        input->UnregisterAxis(platform::kWheelAxis, {this, &Self::HandleWheel});
    }
}

std::optional<Vector3> PresetCameraController::DragPan(Vector2 delta, Vector3 vertical) const {
    if (!Camera() || InputSensitivityProfile()->PanXResult() <= 0.0f || !PresetAllowsPan()) {
        return std::nullopt;
    }
    // This is the height of the view at the gripped depth. At depth 10 and a field of view of 60
    // degrees it is about 11.5, so a drag over a tenth of the picture's height covers about 1.15
    // units.
    const float height = 2.0f * _fDepth * std::tan(FieldOfView() * platform::kDegreesToRadians / 2);
    // The lower bound of one pixel keeps an empty picture from causing a division by zero.
    const Vector2 pixels = glm::max(Camera()->PixelRect().Size(), 1.0f);
    const Vector2 covered = delta / pixels * Vector2(height * Camera()->Aspect(), height);
    return GetTransform().Right() * covered.x + vertical * covered.y;
}

std::optional<PinchGesture::Fit> PresetCameraController::PinchFit() {
    std::optional<PinchGesture::Fit> fit =
        _pinch && Camera() ? _pinch->CurrentFit(*Camera()) : std::nullopt;
    // Only the sideways shift is dropped, so a pinch still zooms where panning is off. A negative
    // factor keeps the shift here, while DragPan gives nothing for one.
    if (fit && (InputSensitivityProfile()->PanXResult() == 0.0f || !PresetAllowsPan())) {
        fit->shift = {};
    }
    return fit;
}

void PresetCameraController::DropLostGesture() {
    if (_pinch && !_pinch->FingersAreDown()) {
        EndPinch();
    }
    // Only the buttons that the processor polls can end a gesture with a release.
    const InputProcessor* input = InputProcessor::InstanceQuery();
    if (!input ||
        (!InputHelper::IsTouch() && !InputHelper::AnyMouseButton(input->MouseButtonCount()))) {
        _bEnableDrag = false;
    }
}

bool PresetCameraController::PresetAllowsPan() const {
    const CameraOrbitPreset* preset = GoverningPreset();
    // During a transition no preset governs, so panning is then allowed whatever the preset says.
    return !preset || preset->PanEnable();
}

void PresetCameraController::StartPan(const PointerDownEventArgs& e) {
    // An earlier pinch must be folded in before the new one replaces it, or its movement would be
    // lost.
    EndPinch();
    if (!Camera()) {
        return;
    }
    const Vector2 middle = InputHelper::GetPointerPosition(e.Source, true);
    // The depth is taken once and kept for the whole pan, so its scale does not jump when the
    // pointer passes over nearer or farther objects.
    _fDepth = GripDepth(SceneQueries::GetDepthStatic(Camera(), middle));
    if (IsTouch(e.Source)) {
        // The gesture needs two touches to exist; HandlePointerDown gets here for touch only when
        // there are exactly two.
        _pinch.emplace(*Camera(), _fDepth);
    }
}

void PresetCameraController::Turn(Vector2 delta) {
    const CameraInputSensitivity& profile = *InputSensitivityProfile();
    const Vector2 share = InputHelper::PixelToScreenSizeRelative(delta);
    // Seen upside down, the same turn moves the picture the other way across the screen, hence the
    // change of sign.
    const float turn = share.x * profile.RotateXResult() * (UpsideDown() ? -1.0f : 1.0f);
    const float azimut = MathHelper::ModAngle(_fRotateAzimutInput + turn);
    // A step that would lead too far is dropped whole, not shortened. With the angle at 10 and the
    // input at 95, a turn of 10 would give a lead of 95, so the input stays at 95.
    if (std::abs(platform::DeltaAngle(_azimut, azimut)) < kLargestAzimutLead) {
        SetAzimutInput(azimut);
    }

    const float elevation = _fRotateElevationInput - share.y * profile.RotateYResult();
    const CameraOrbitPreset* preset = GoverningPreset();
    SetElevationInput(preset ? preset->RotateElevationClamped(elevation) : elevation);
}

void PresetCameraController::EndPinch() {
    // The pinch is cleared before FoldPinch runs, so PinchFit gives nothing from inside it. A
    // second call finds no pinch and does nothing.
    if (std::exchange(_pinch, std::nullopt)) {
        FoldPinch();
    }
}

void PresetCameraController::HandleWheel(Object*, AxisEventArgs& e) {
    // This happens before the UI test, so a wheel step over blocking UI still makes the mouse
    // profile current.
    SetInputSensitivityProfile(InputSensitivityProfileMouse());
    if (SceneQueries::PointerOverBlockable(Input::MousePosition())) {
        return;
    }
    OnUserInput();
    // Only the direction of the wheel counts: values of 1 and 3 zoom by the same step.
    ZoomCamera(-MathHelper::Sign(e.FValue) * InputSensitivityProfile()->ZoomResult());
}

}
