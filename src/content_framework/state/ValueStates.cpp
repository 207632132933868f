/*
 * Works out bit flags on a whole number and tells listeners how a yes/no state changes. The flag
 * methods read the current number, change one bit and write it back through SetValue. The yes/no
 * hooks turn one change into two raises, the second picked by the value.
 */
#include "content_framework/state/ValueStates.h"

namespace orvanta {

namespace {

// Shifting an unsigned 1 keeps bit 31 well defined. The mask keeps the shift within 0 to 31: 33
// gives bit 1, so 2, and -1 gives bit 31.
int FlagOf(int bit) {
    constexpr int kBitNumberMask = 31;
    return static_cast<int>(1u << (bit & kBitNumberMask));
}

}

void IntState::AddFlag(int bit) {
    SetValue(Value() | FlagOf(bit));
}

void IntState::RemoveFlag(int bit) {
    SetValue(Value() & ~FlagOf(bit));
}

// The event with the argument goes first, then exactly one of the two without; an unset value
// takes the false branch.
void BoolState::OnValueChanging(std::optional<bool> value) {
    _valueChanging.Raise(GetValue(value));
    (GetValue(value) ? _valueChangingFromTrue : _valueChangingFromFalse).Raise();
}

void BoolState::OnValueChanged(std::optional<bool> value) {
    _valueChanged.Raise(GetValue(value));
    (GetValue(value) ? _valueChangedToTrue : _valueChangedToFalse).Raise();
}

void IntState::Describe(platform::TypeBuilder<IntState>& type) {
    type.Base<NumberState<int>>()
        .Handler("AddFlag", &IntState::AddFlag)
        .Handler("RemoveFlag", &IntState::RemoveFlag);
}

void BoolState::Describe(platform::TypeBuilder<BoolState>& type) {
    type.Base<GenericNullableStructState<bool>>()
        .Field("ValueChanging", &BoolState::_valueChanging)
        .Field("ValueChangingFromFalse", &BoolState::_valueChangingFromFalse)
        .Field("ValueChangingFromTrue", &BoolState::_valueChangingFromTrue)
        .Field("ValueChanged", &BoolState::_valueChanged)
        .Field("ValueChangedToFalse", &BoolState::_valueChangedToFalse)
        .Field("ValueChangedToTrue", &BoolState::_valueChangedToTrue);
}

}
