/*
 * Frames the user's input on a slider with events: a begin with the old value, changes during
 * press and drag, and an end on release. Two stored values link the calls: the value at the press
 * and the last one that input produced. Values set by code in between alter neither of them.
 */
#include "ui/controls/SliderValueChangedOnInput.h"

#include "platform/reflect/TypeBuilder.h"

namespace orvanta {

void SliderValueChangedOnInput::OnPointerDown(const platform::PointerEvent& event) {
    if (!MayDrag(event)) {
        return;
    }
    // Raised before the base class moves the slider, so listeners still get the old value.
    _onValueInputEditBegin.Raise(Value());
    _fValueOnPointerDown = Value();
    Slider::OnPointerDown(event);
    _fValueLastInput = Value();
    // A press that moves the value from 0.2 to 0.7 is reported; one that leaves it at 0.2 is not.
    if (_fValueLastInput != _fValueOnPointerDown) {
        _onValueChangedOnInput.Raise(Value());
    }
}

void SliderValueChangedOnInput::OnDrag(const platform::PointerEvent& event) {
    if (!MayDrag(event)) {
        return;
    }
    Slider::OnDrag(event);
    _fValueLastInput = Value();
    _onValueChangedOnInput.Raise(Value());
}

void SliderValueChangedOnInput::OnPointerUp(const platform::PointerEvent& event) {
    // Only ends the pressed look.
    Selectable::OnPointerUp(event);
    // Compares the two ends: a drag from 0.2 to 0.8 and back raises no change here, but the edit
    // still ends with 0.2.
    if (_fValueLastInput != _fValueOnPointerDown) {
        _onValueChangedOnInputUp.Raise(_fValueLastInput);
    }
    _onValueInputEditEnd.Raise(_fValueLastInput);
}

void SliderValueChangedOnInput::Describe(platform::TypeBuilder<SliderValueChangedOnInput>& type) {
    using Self = SliderValueChangedOnInput;
    type.Base<platform::Slider>()
        .Field("_onValueChangedOnInput", &Self::_onValueChangedOnInput)
        .Field("_onValueChangedOnInputUp", &Self::_onValueChangedOnInputUp)
        .Field("_onValueInputEditBegin", &Self::_onValueInputEditBegin)
        .Field("_onValueInputEditEnd", &Self::_onValueInputEditEnd);
}

}
