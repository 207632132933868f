// The input processor's pointer step. In a frame with a touch, the mouse is ignored.

#include "input_camera/input/InputProcessor.h"

#include "input_camera/input/InputHelper.h"
#include "platform/input/Input.h"
#include "platform/math/Vectors.h"
#include "platform/scene/Time.h"

#include <bit>

namespace orvanta {
namespace {

using enum EPointerSource;
using platform::Input;
using platform::TouchPhase;

// The count is tested first, so asking about touch 0 or 1 is valid with fewer fingers down and
// gives false.
bool IsInPhase(int touchIndex, TouchPhase phase) {
    return touchIndex < Input::TouchCount() && Input::Touches()[touchIndex].phase == phase;
}

// Reads touches 0 and 1 unchecked: callers make sure that there are at least two.
float FingerDistance() {
    return glm::distance(Input::Touches()[0].position, Input::Touches()[1].position);
}

EPointerSource CurrentSource() {
    return InputHelper::IsTouch() ? PointerSourceTouch : PointerSourceMouse;
}

/// Calls `report(id, idsDown, source, position)` for each touch in the phase, or, without touches,
/// for each mouse button that `changed`.
template <class Report>
void ForEachChange(int buttonCount, bool (*changed)(int), TouchPhase phase, Report report) {
    for (int i = 0; i < Input::TouchCount(); ++i) {
        if (IsInPhase(i, phase)) {
            report(InputHelper::TouchIDToPointerID(i), InputHelper::TouchesDownPointerIDs(),
                   PointerSourceTouch, Input::Touches()[i].position);
        }
    }
    for (int button = 0; button < buttonCount && !InputHelper::IsTouch(); ++button) {
        if (changed(button)) {
            report(InputHelper::MouseButtonToPointerID(button),
                   InputHelper::MouseButtonsDownPointerIDs(buttonCount), PointerSourceMouse,
                   Input::MousePosition());
        }
    }
}

}

// Adds the other fingers' travel, so a pinch stops being a click even if the followed finger
// rests.
bool InputProcessor::IsClick() const {
    return IsWithinClick(_v2InputTravel + _v2InputTravelOthers);
}

// Compares squares to save the root. The limit itself is already too far: with a squared threshold
// of 25, a travel of (3, 4) gives 25 and is no click.
bool InputProcessor::IsWithinClick(Vector2 travel) const {
    return platform::SquaredLength(travel) <
           (InputHelper::IsTouch() ? _fClickTouchThreshholdSqr : _fClickMouseThreshholdSqr);
}

// Positive when the fingers close: 200 pixels apart in the last frame and 180 now gives 20. A
// second finger that has just landed has no earlier distance to compare with, hence 0.
float InputProcessor::GetTouchPinch() const {
    if (Input::TouchCount() < 2 || IsInPhase(1, TouchPhase::Began)) {
        return 0.0f;
    }
    return _fTouch0To1Magnitude - FingerDistance();
}

// Runs one frame's pointer work in a fixed order. Tracking comes before the callbacks, so that
// they see this frame's pointers; the gesture starts before the drag, or the jump from the last
// gesture's position would count as travel; releases come last, when the travel is complete.
void InputProcessor::CheckPointerInput() {
    const bool anyButtonHeld = InputHelper::AnyMouseButton(_iMouseButtonCount);
    TrackExclusivePointer();
    TrackTouches();
    if (anyButtonHeld || InputHelper::IsTouch()) {
        AnyInput(InputType::Pointer).Raise(this);
    }
    DispatchPresses();
    StartGesture();
    DispatchDrag();

    // The travel outlasts a release by a frame, as the release is judged by it.
    if (_bInputTravelReset) {
        ResetTravel();
    }
    // Set after the check above, so it takes effect in the next frame. A mouse gesture ends only
    // when its last held button is let go.
    _bInputTravelReset = (!anyButtonHeld && InputHelper::AnyMouseButtonUp(_iMouseButtonCount)) ||
                         IsInPhase(0, TouchPhase::Ended);

    DispatchHold();
    DispatchReleases();
    // Overwritten only after the callbacks, which can therefore still measure the pinch against
    // the last frame.
    _fTouch0To1Magnitude = Input::TouchCount() == 2 ? FingerDistance() : 0.0f;
    // Every press has been told, and every release of this frame.
    _pidPressed = InputHelper::MouseButtonsDownPointerIDs(_iMouseButtonCount) |
                  InputHelper::TouchesDownPointerIDs();
    _sourcePressed = CurrentSource();
}

// Restarts the hold timer whenever the set of held pointers changes. If a second finger joins the
// first, the exclusive pointer becomes none and holds stop; when it lifts, the remaining finger
// differs from none and is timed from 0 again.
void InputProcessor::TrackExclusivePointer() {
    const EPointerID down = InputHelper::MouseButtonsDownPointerIDs(_iMouseButtonCount) |
                            InputHelper::TouchesDownPointerIDs();
    if (down == _pidPointerDownExclusive) {
        return;
    }
    _bUseTimerHold = InputHelper::PointerIDsCount(down, _iMouseButtonCount) == 1;
    _pidPointerDownExclusive = _bUseTimerHold ? down : EPointerID::PointerIDNone;
    _fTimerHold = 0.0f;
}

void InputProcessor::TrackTouches() {
    const int count = Input::TouchCount();
    // Also when several land together: the last gesture's finger would give a false first step.
    if (IsInPhase(0, TouchPhase::Began)) {
        _iTouchFingerIDFirstDown = Input::Touches()[0].fingerId;
        _bClickPointerOnly = true;
    }
    // Once a second finger has joined, this stays false until touch 0 begins anew, so the last
    // finger to lift does not click either.
    _bClickPointerOnly = _bClickPointerOnly && count == 1;

    if (count == 0 || IsInPhase(0, TouchPhase::Began)) {
        _pidPointerSinceFirstDown = EPointerID::PointerIDNone;
        _iPointerSinceFirstDown = 0;
    }
    // Fingers that have lifted keep their bit, and the count below keeps its peak: going from two
    // fingers to one still leaves 2.
    for (int i = 0; i < count; ++i) {
        if (IsInPhase(i, TouchPhase::Began)) {
            _pidPointerSinceFirstDown |= InputHelper::TouchIDToPointerID(i);
        }
    }
    _iPointerSinceFirstDown = std::max(_iPointerSinceFirstDown, count);
}

void InputProcessor::DispatchPresses() {
    ForEachChange(_iMouseButtonCount, Input::MouseDown, TouchPhase::Began,
                  [this](EPointerID id, EPointerID ids, EPointerSource source, Vector2 position) {
                      InvokePointerDown({{}, id, ids, source, position});
                  });
}

// A button pressed while another is held joins the running gesture and does not reset its travel.
void InputProcessor::StartGesture() {
    const bool mouseStarts = !InputHelper::IsTouch() &&
                             InputHelper::AnyMouseButtonDown(_iMouseButtonCount) &&
                             InputHelper::MouseButtons(_iMouseButtonCount) <= 1;
    if (mouseStarts || IsInPhase(0, TouchPhase::Began)) {
        ResetTravel();
        _v2InputStartPosition = InputHelper::GetPointerPosition(CurrentSource());
        _v2InputPositionLast = _v2InputStartPosition;
    }
}

// Adds this frame's movement before judging the click, so the frame that crosses the threshold
// already reports a drag. Its Delta holds that frame's step alone; the distance covered before is
// found through PositionDragStart.
void InputProcessor::DispatchDrag() {
    PointerDragEventArgs drag;
    drag.IDActive = EPointerID::PointerID0;
    drag.PositionDragStart = _v2InputStartPosition;
    drag.Source = CurrentSource();

    if (InputHelper::IsTouch()) {
        bool found = false;
        const platform::Touch& touch =
            Input::Touches()[InputHelper::GetTouchFirstDown(_iTouchFingerIDFirstDown, found)];
        if (!found) {
            // The followed finger is gone. Adopting another together with its position makes the
            // next step 0, where the gap between the two fingers would otherwise count as
            // movement.
            _iTouchFingerIDFirstDown = touch.fingerId;
            _v2InputPositionLast = touch.position;
        }
        drag.IDs = InputHelper::TouchesDownPointerIDs();
        drag.Delta = TravelTo(touch.position);
        // The other fingers travel too, or a pinch around a resting thumb would never start.
        for (const platform::Touch& other : Input::Touches()) {
            if (&other != &touch) {
                _v2InputTravelOthers += glm::abs(other.delta);
            }
        }
    } else if (InputHelper::AnyMouseButton(_iMouseButtonCount)) {
        drag.IDs = InputHelper::MouseButtonsDownPointerIDs(_iMouseButtonCount);
        drag.Delta = TravelTo(Input::MousePosition());
        drag.DeltaAxis = {Input::RawAxis(platform::kMouseXAxis),
                          Input::RawAxis(platform::kMouseYAxis)};
    }
    // A resting finger goes on dragging, as another one may be moving.
    if (!IsClick() && (InputHelper::IsTouch() || drag.Delta != Vector2())) {
        InvokePointerDrag(drag);
    }
}

// Returns the old position minus the new one, so the sign is opposite to the movement: from x 100
// to 110 gives -10. The travel adds absolute steps and never shrinks within a gesture; going 4
// right and 4 back makes 8, not 0.
Vector2 InputProcessor::TravelTo(Vector2 position) {
    const Vector2 delta = std::exchange(_v2InputPositionLast, position) - position;
    _v2InputTravel += glm::abs(delta);
    return delta;
}

// Also cancels a pending reset. If a press follows in the frame after a release, StartGesture
// clears the travel here, and the new gesture's first step is not wiped after the drag.
void InputProcessor::ResetTravel() {
    _v2InputTravel = {};
    _v2InputTravelOthers = {};
    _bInputTravelReset = false;
}

void InputProcessor::DispatchHold() {
    if (_onPointerHoldEvents.IsEmpty() || !_bUseTimerHold || !IsWithinClick(_v2InputTravel)) {
        return;
    }
    // Advanced before the report, so the first hold already carries one frame's time. The time
    // stands still while no hold callback is registered.
    _fTimerHold += platform::Time::Delta();
    const EPointerSource source = CurrentSource();
    InvokePointerHold({{},
                       _pidPointerDownExclusive,
                       source,
                       InputHelper::GetPointerPosition(source),
                       _fTimerHold});
}

void InputProcessor::Activated() {
    const EPointerID down = InputHelper::MouseButtonsDownPointerIDs(_iMouseButtonCount) |
                            InputHelper::TouchesDownPointerIDs();
    // Every pointer that was down, whatever its number: a mouse may have many buttons.
    for (auto gone = static_cast<unsigned>(_pidPressed & ~down); gone != 0; gone &= gone - 1) {
        // Takes the lowest set bit. With pressed 0b0101 and down 0b0001, gone is 0b0100, three
        // bits up, and the id is 1 << 2.
        const auto id = static_cast<EPointerID>(1u << std::countr_zero(gone));
        // Removed before the call, so that the event lists only the pointers not yet reported as
        // released.
        _pidPressed &= ~id;
        InvokePointerUp({{},
                         id,
                         _pidPressed,
                         false,
                         _sourcePressed,
                         InputHelper::GetPointerPosition(_sourcePressed)});
    }
}

void InputProcessor::DispatchReleases() {
    ForEachChange(_iMouseButtonCount, Input::MouseUp, TouchPhase::Ended,
                  [this](EPointerID id, EPointerID ids, EPointerSource source, Vector2 position) {
                      // Any mouse button may click, but a finger only if it was alone for the
                      // whole gesture.
                      const bool canClick = source == PointerSourceMouse || _bClickPointerOnly;
                      InvokePointerUp({{}, id, ids, canClick && IsClick(), source, position});
                  });
}

}
