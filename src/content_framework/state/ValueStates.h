/*
 * Declares states that raise typed events around a change of their value. The base class calls the
 * private hooks, and each hook passes its arguments on to the event of its kind. Number states
 * mark "unset" with a value from the number's own range, while the yes/no state keeps a real empty
 * value and reads it as false.
 */
#pragma once

#include "content_framework/state/GenericState.h"
#include "core/event/ArgumentEvents.h"
#include "platform/base/Event.h"
#include "platform/reflect/TypeBuilder.h"

#include <limits>
#include <optional>

namespace orvanta {

/// A number whose largest value stands for "never set". The advanced events carry the new value
/// and then the old one.
template <class T>
class NumberState : public GenericState<T> {
public:
    // The marker is an ordinary finite number, so == finds it, which NaN would not allow. The
    // price is that the largest number cannot be stored as a value of its own: for int, 2147483647
    // means unset.
    T UninitializedValue() const override { return std::numeric_limits<T>::max(); }

    Event<T>& ValueChanging() { return _valueChanging; }
    Event<T, T>& ValueChangingAdvanced() { return _valueChangingAdvanced; }
    Event<T>& ValueChanged() { return _valueChanged; }
    Event<T, T>& ValueChangedAdvanced() { return _valueChangedAdvanced; }

    // The word template before Base is needed because the type of the builder depends on T.
    static void Describe(platform::TypeBuilder<NumberState>& type) {
        type.template Base<GenericState<T>>()
            .Field("ValueChanging", &NumberState::_valueChanging)
            .Field("ValueChangingAdvanced", &NumberState::_valueChangingAdvanced)
            .Field("ValueChanged", &NumberState::_valueChanged)
            .Field("ValueChangedAdvanced", &NumberState::_valueChangedAdvanced);
    }

private:
    void OnValueChanging(T value) override { _valueChanging.Raise(value); }
    void OnValueChanged(T value) override { _valueChanged.Raise(value); }
    void OnValueChangingAdvanced(T now, T before) override {
        _valueChangingAdvanced.Raise(now, before);
    }
    void OnValueChangedAdvanced(T now, T before) override {
        _valueChangedAdvanced.Raise(now, before);
    }

    Event<T> _valueChanging;
    Event<T, T> _valueChangingAdvanced;
    Event<T> _valueChanged;
    Event<T, T> _valueChangedAdvanced;
};

class FloatState final : public NumberState<float> {};

// Adds access by single bits to a whole number: with 5 stored, AddFlag(1) gives 7, and
// RemoveFlag(1) then gives 5 again.
class IntState final : public NumberState<int> {
public:
    /// The bit's number is taken modulo 32.
    void AddFlag(int bit);
    // Clearing a bit that is not set writes the same number back.
    void RemoveFlag(int bit);

    static void Describe(platform::TypeBuilder<IntState>& type);
};

/// An unset state reads, and is announced, as false.
class BoolState final : public GenericNullableStructState<bool> {
public:
    std::optional<bool> UninitializedValue() const override { return std::nullopt; }
    // A plain bool always ends as a set value here; only SetValueNullable can take the empty one.
    void SetValue(bool value) override { SetValueNullable(value); }

    BoolArgumentEvent& ValueChanging() { return _valueChanging; }
    Event<>& ValueChangingFromFalse() { return _valueChangingFromFalse; }
    Event<>& ValueChangingFromTrue() { return _valueChangingFromTrue; }
    BoolArgumentEvent& ValueChanged() { return _valueChanged; }
    Event<>& ValueChangedToFalse() { return _valueChangedToFalse; }
    Event<>& ValueChangedToTrue() { return _valueChangedToTrue; }

    static void Describe(platform::TypeBuilder<BoolState>& type);

private:
    // The one place where unset becomes false. Both change hooks read through it, so the events
    // and their true or false variants agree.
    bool GetValue(std::optional<bool> value) const override { return value.value_or(false); }
    void OnValueChanging(std::optional<bool> value) override;
    void OnValueChanged(std::optional<bool> value) override;

    BoolArgumentEvent _valueChanging;
    Event<> _valueChangingFromFalse;
    Event<> _valueChangingFromTrue;
    BoolArgumentEvent _valueChanged;
    Event<> _valueChangedToFalse;
    Event<> _valueChangedToTrue;
};

}
