/*
 * Keeps an on/off flag, switches off the group's previous toggle and animates the marks and knob
 * towards the flag. SetIsOn raises the event after SetIsOnSilently has stored the flag, taken the
 * group and started Slide if needed.
 */
#include "platform/ui/controls/Toggle.h"

#include "platform/math/Scalar.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/Time.h"
#include "platform/ui/graphics/Graphic.h"

namespace orvanta::platform {
namespace {

constexpr float kSlideSeconds = 0.12f;

}

void ToggleGroup::Describe(TypeBuilder<ToggleGroup>& type) {
    type.Field("AllowSwitchOff", &ToggleGroup::_allowSwitchOff);
}

void Toggle::SetIsOn(bool on) {
    if (on != _isOn) {
        SetIsOnSilently(on);
        _valueChanged.Raise(on);
    }
}

void Toggle::SetIsOnSilently(bool on) {
    _isOn = on;
    TakeGroup();
    // A running Slide reads _isOn on each frame, so a flip midway turns it round without a second
    // routine.
    if (IsActiveAndEnabled() && !_sliding) {
        _sliding = StartRoutine(Slide());
    }
}

void Toggle::TakeGroup() {
    if (!_isOn || !_group) {
        return;
    }
    // A toggle switched off stays recorded as current; that does no harm, since switching it off
    // again changes nothing.
    const Ref<Toggle> previous = std::exchange(_group->_current, this);
    if (previous && previous != this) {
        previous->SetIsOn(false);
    }
}

void Toggle::OnPointerClick(const PointerEvent& event) {
    // Blocks clicks only; SetIsOn can still switch off the last one.
    const bool held = _isOn && _group && !_group->AllowSwitchOff();
    if (Accepts(event) && !held) {
        SetIsOn(!_isOn);
    }
}

Routine Toggle::Slide() {
    while (_shown != static_cast<float>(_isOn)) {
        co_await NextFrame();
        Show(MoveTowards(_shown, _isOn, Time::UnscaledDelta() / kSlideSeconds));
    }
}

void Toggle::Show(float progress) {
    _shown = progress;
    for (Graphic* mark : _marks) {
        if (mark) {
            mark->SetTint(Color::White().WithAlpha(progress));
        }
    }
    if (_knob) {
        // The knob is eased while the marks fade evenly: at a progress of 0.25 it has covered
        // about 0.16 of its way.
        _knob->SetArea({SmoothStep(0, 1, progress), 0, 0, 1});
    }
}

void Toggle::Activated() {
    Selectable::Activated();
    // If several toggles of a group start out on, the last one activated stays on.
    TakeGroup();
    Show(_isOn);
}

void Toggle::Describe(TypeBuilder<Toggle>& type) {
    type.Base<Selectable>()
        .Field("IsOn", &Toggle::_isOn, &Toggle::SetIsOn)
        .Field("Marks", &Toggle::_marks)
        .Field("Knob", &Toggle::_knob)
        .Field("Group", &Toggle::_group)
        .Field("ValueChanged", &Toggle::_valueChanged)
        .Handler("SetIsOnSilently", &Toggle::SetIsOnSilently);
}

}
