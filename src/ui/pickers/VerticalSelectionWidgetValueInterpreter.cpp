/*
 * Keeps a scroll view and a widget's selection in step, in both directions. A GUI update of the
 * widget sets the current index, which starts a glide to that row. A press on the view stops the
 * glide, and the release turns the scroll position into the nearest row, glides there and selects
 * it in the widget. The current index is shared by both paths and keeps them from answering each
 * other without end.
 */
#include "ui/pickers/VerticalSelectionWidgetValueInterpreter.h"

#include "input_camera/input/InputProcessor.h"
#include "platform/input/Input.h"
#include "platform/math/Scalar.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneObject.h"
#include "ui/blocking/UIRaycaster.h"
#include "ui/pickers/ScrollGlide.h"

namespace orvanta {

namespace {

using Self = VerticalSelectionWidgetValueInterpreter;

constexpr int kPointerOrder = 1;

}

void Self::FirstUpdate() {
    if (_verticalSelectionWidget) {
        _verticalSelectionWidget->GUIUpdateRequested().Add(this, &Self::HandleGUIUpdateRequested);
        // Called once by hand, because updates raised before the listener was added have been
        // missed.
        HandleGUIUpdateRequested(_verticalSelectionWidget, _verticalSelectionWidget->SelectedID());
    }
    if (InputProcessor* input = InputProcessor::Instance()) {
        input->RegisterPointerUp({this, &Self::HandlePointerUp}, kPointerOrder,
                                 EEventReceive::Always, ClassName());
        input->RegisterPointerDown({this, &Self::HandlePointerDown}, kPointerOrder,
                                   EEventReceive::Always, ClassName());
    }
}

// Deactivation may have cut a glide short.
void Self::Activated() {
    // Empty until a first index has been set, so there is no row to return to before that.
    if (_currentIndex) {
        SetScrollbarValue();
    }
}

void Self::Removed() {
    if (_verticalSelectionWidget) {
        _verticalSelectionWidget->GUIUpdateRequested().RemoveAll(this);
    }
    if (InputProcessor* input = InputProcessor::InstanceQuery()) {
        input->UnregisterPointerUp({this, &Self::HandlePointerUp});
        input->UnregisterPointerDown({this, &Self::HandlePointerDown});
    }
}

void Self::SetCurrentIndex(int index) {
    // An unset index reads as the largest int, so the first one counts as a change even if it is
    // 0. When nothing is selected the index is -1, which scrolls as the first row does.
    if (index != CurrentIndex()) {
        _currentIndex = index;
        SetScrollbarValue();
    }
}

int Self::ObjectCount() const {
    return _verticalSelectionWidget ? _verticalSelectionWidget->ItemCount() : 0;
}

float Self::ScrollValue() const {
    return _scrollRect ? _scrollRect->NormalizedPosition() : 0;
}

void Self::SetScrollValue(float position) {
    if (_scrollRect) {
        _scrollRect->SetNormalizedPosition(position);
    }
}

void Self::SetScrollbarValue() {
    if (ObjectCount() == 0) {
        return;
    }
    const float target = ScrollPositionOfRow(CurrentIndex(), ObjectCount());
    // Stopped first, so that two glides never pull at the view together.
    _currentRoutine.Stop();
    if (Owner().IsActiveInHierarchy()) {
        _currentRoutine = StartRoutine(SetScrollbarValueSmooth(_scrollRect, target, _centerTime));
    } else {
        SetScrollValue(target);
    }
}

// The first row is at position 1, hence the reversal: with five rows, 0.75 gives 0.25 * 4 = 1 and
// 0.6 gives 1.6, which the release rounds to row 2.
float Self::GetScrollbarValue(float position) const {
    return (1 - position) * static_cast<float>(ObjectCount() - 1);
}

void Self::SetWidgetSelectedID(int index) {
    if (_verticalSelectionWidget) {
        _verticalSelectionWidget->SetSelectedID(_verticalSelectionWidget->GetID(index));
    }
}

void Self::HandleGUIUpdateRequested(VerticalSelectionWidget* widget, int selectedID) {
    SetCurrentIndex(widget->GetIndex(selectedID));
}

void Self::HandlePointerDown(platform::Object*, PointerDownEventArgs& args) {
    // Further fingers are ignored, and so are pointers other than the first where the source is
    // not touch.
    const bool primary = args.Source == EPointerSource::PointerSourceTouch
                             ? platform::Input::TouchCount() <= 1
                             : args.IDActive == EPointerID::PointerID0;
    if (primary && _scrollRect && Owner().IsActiveInHierarchy() &&
        UIRaycaster::PointerOverSceneObject(&_scrollRect->Owner(), args.PositionPointer)) {
        _pointerDown = args.IDActive;
        _currentRoutine.Stop();
    }
}

void Self::HandlePointerUp(platform::Object*, PointerUpEventArgs& args) {
    // A finger's ID can change during a gesture, so the last one to leave counts as the followed
    // one.
    const bool lastFinger =
        args.Source == EPointerSource::PointerSourceTouch && args.IDs == EPointerID::PointerIDNone;
    if (_pointerDown == EPointerID::PointerIDNone ||
        (args.IDActive != _pointerDown && !lastFinger)) {
        return;
    }
    // Cleared before the check for an empty list, so that the gesture ends there too.
    _pointerDown = EPointerID::PointerIDNone;
    if (ObjectCount() == 0) {
        return;
    }
    // Written directly, so that the GUI update caused by the selection below finds the index
    // unchanged and starts no second glide. The clamp catches positions outside 0 to 1: with five
    // rows, 1.2 gives -0.8, rounds to -1 and becomes 0.
    _currentIndex = platform::Clamp(platform::RoundToInt(GetScrollbarValue(ScrollValue())), 0,
                                    ObjectCount() - 1);
    // Called even if the row is the same as before, since the view may have been let go between
    // two rows.
    SetScrollbarValue();
    SetWidgetSelectedID(CurrentIndex());
}

void Self::Describe(platform::TypeBuilder<Self>& type) {
    type.Field("_verticalSelectionWidget", &Self::_verticalSelectionWidget)
        .Field("_scrollRect", &Self::_scrollRect)
        .Field("_centerTime", &Self::_centerTime)
        .Property("CurrentIndex", &Self::CurrentIndex, &Self::SetCurrentIndex)
        .Property("ScrollValue", &Self::ScrollValue, &Self::SetScrollValue)
        .Property("ObjectCount", &Self::ObjectCount);
}

}
