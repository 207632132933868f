/*
 * Provides the base for components that hold a value and tell subclasses when it changes. Both
 * derived templates hand their sets to Store, which filters equal and nested sets, and then calls
 * the hooks around the assignment. The derived templates differ in when they ask for equal values
 * to be skipped and in how they expose an empty value.
 */
#pragma once

#include "content_framework/ValueEquals.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/Component.h"

#include <optional>
#include <utility>

namespace orvanta {

/// Holds one value and announces its changes. The first set always notifies, an equal value is
/// skipped, and a set made while another is being announced is dropped.
template <class T>
class GuardedState : public platform::Component {
public:
    /// What the state counts as holding before its first set.
    virtual T UninitializedValue() const = 0;

    static void Describe(platform::TypeBuilder<GuardedState>& type) {
        type.Field("_recursiveSetPreventions", &GuardedState::_recursiveSetPreventions);
    }

protected:
    const T& Stored() const { return _value; }

    void Store(T value, bool skipEqual) {
        // The start value comes from a virtual method, which a base constructor could not dispatch
        // to the subclass, so it is fetched at the first set. Until then Stored() gives a
        // default-constructed T.
        if (!std::exchange(_initialized, true)) {
            _value = UninitializedValue();
            _recursiveSetPreventionValue = _value;
        }
        if (skipEqual && ValueEquals(value, _value)) {
            return;
        }
        // The marker holds the value being announced during a set and UninitializedValue() between
        // sets, so a difference means that a set is running.
        if (_recursiveSetPreventions &&
            !ValueEquals(_recursiveSetPreventionValue, UninitializedValue())) {
            return;
        }

        // Declared before the hooks, so that its destructor resets the marker on every way out of
        // them.
        const RunningSet running{*this};
        _recursiveSetPreventionValue = value;
        const T before = _value;
        // The changing hooks run while Stored() still gives the old value, the changed hooks after
        // it gives the new one. The old value is copied first because the assignment overwrites
        // it.
        OnValueChanging(before);
        OnValueChangingAdvanced(value, before);
        _value = value;
        OnValueChanged(value);
        OnValueChangedAdvanced(value, before);
    }

    /// Receives the old value.
    virtual void OnValueChanging(T value) = 0;
    virtual void OnValueChanged(T value) = 0;
    virtual void OnValueChangingAdvanced(T /*valueNow*/, T /*valueBefore*/) {}
    virtual void OnValueChangedAdvanced(T /*valueNow*/, T /*valueBefore*/) {}

private:
    /// Lifts the guard even when a listener throws.
    struct RunningSet {
        GuardedState& state;
        ~RunningSet() { state._recursiveSetPreventionValue = state.UninitializedValue(); }
    };

    // When false, a set made from a hook runs in full inside the outer one.
    bool _recursiveSetPreventions = true;
    T _value{};
    T _recursiveSetPreventionValue{};
    bool _initialized = false;
};

template <class T>
class GenericState : public GuardedState<T> {
public:
    T Value() const { return this->Stored(); }
    // The exchange uses up a false flag and turns the check back on, even if Store then drops the
    // set. As the flag starts false, the first set is not compared.
    void SetValue(T value) { this->Store(value, std::exchange(_triggerSetValueCheck, true)); }

    /// False lets exactly the next set notify, even with an equal value.
    bool TriggerSetValueCheck() const { return _triggerSetValueCheck; }
    void SetTriggerSetValueCheck(bool value) { _triggerSetValueCheck = value; }

    static void Describe(platform::TypeBuilder<GenericState>& type) {
        type.template Base<GuardedState<T>>()
            .Property("Value", &GenericState::Value, &GenericState::SetValue)
            .Property("TriggerSetValueCheck", &GenericState::TriggerSetValueCheck,
                      &GenericState::SetTriggerSetValueCheck);
    }

private:
    bool _triggerSetValueCheck = false;
};

template <class S, class T = std::optional<S>>
class GenericNullableStructState : public GuardedState<T> {
public:
    T ValueNullable() const { return this->Stored(); }
    void SetValueNullable(T value) { this->Store(value, true); }

    S Value() const { return GetValue(ValueNullable()); }
    virtual void SetValue(S value) = 0;

    static void Describe(platform::TypeBuilder<GenericNullableStructState>& type) {
        type.template Base<GuardedState<T>>()
            .Property("Value", &GenericNullableStructState::Value,
                      &GenericNullableStructState::SetValue)
            .Property("ValueNullable", &GenericNullableStructState::ValueNullable,
                      &GenericNullableStructState::SetValueNullable);
    }

protected:
    // The subclass decides here what Value() gives while the nullable value is empty.
    virtual S GetValue(T valueNullable) const = 0;
};

}
