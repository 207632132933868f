#pragma once

#include "core/event/ArgumentEvents.h"
#include "platform/base/Enum.h"
#include "platform/scene/Component.h"

namespace orvanta {

template <class T>
class ValueEvent;

/// Base of the components that raise an event for each listed value. The items are gone through in
/// up to two passes, so that, say, all mismatches can be raised before the match.
class ArgumentEventOnValueX : public platform::Component {
public:
    /// What a pass raises; a pass with no flag does not run.
    enum class IterationMode { Match = 1, Mismatch = 2, ForcedMismatch = 4 };
    friend void EnableFlags(IterationMode);

    static void Describe(platform::TypeBuilder<ArgumentEventOnValueX>& type);

protected:
    /// Calls `check(item, mode)` for every item of every pass; answers whether any call said yes.
    template <class T, class Check>
    bool RunPasses(const std::vector<ValueEvent<T>>& items, Check check) const;

    /// Raises the items' events, then `noMatch` if none holds the value.
    template <class T>
    void Dispatch(const std::vector<ValueEvent<T>>& items, const T& value,
                  const Event<T>& noMatch) const;

private:
    IterationMode _firstLoop = IterationMode::Match | IterationMode::Mismatch;
    IterationMode _secondLoop{};
};

/// One listed value with its two events.
template <class T>
class ValueEvent {
public:
    const T& Value() const { return _value; }
    Event<>& ValueMatch() { return _onValue; }
    Event<>& ValueMismatch() { return _onValueMismatch; }

    /// NaN matches NaN.
    bool IsMatch(const T& value) const {
        return value == _value || (value != value && _value != _value);
    }
    void OnValueMatch() const { _onValue.Raise(); }
    void OnValueMismatch() const { _onValueMismatch.Raise(); }

    /// Raises what the mode asks for and answers whether the value matches.
    bool Check(const T& value, ArgumentEventOnValueX::IterationMode mode) const {
        return Report(IsMatch(value), mode);
    }

    bool Report(bool matches, ArgumentEventOnValueX::IterationMode mode) const {
        using enum ArgumentEventOnValueX::IterationMode;
        if (matches && HasFlag(mode, Match)) {
            OnValueMatch();
        }
        if (HasFlag(mode, ForcedMismatch) || (!matches && HasFlag(mode, Mismatch))) {
            OnValueMismatch();
        }
        return matches;
    }

    static void Describe(platform::TypeBuilder<ValueEvent>& type);

private:
    T _value{};
    Event<> _onValue;
    Event<> _onValueMismatch;
};

class FloatArgumentEventOnValue final : public ArgumentEventOnValueX {
public:
    using FloatValueEvent = ValueEvent<float>;

    void HandleFloat(float value);

    static void Describe(platform::TypeBuilder<FloatArgumentEventOnValue>& type);

private:
    FloatArgumentEvent _noMatch;
    std::vector<FloatValueEvent> _items;
};

class IntArgumentEventOnValue final : public ArgumentEventOnValueX {
public:
    using IntValueEvent = ValueEvent<int>;

    void HandleInt(int value);

    static void Describe(platform::TypeBuilder<IntArgumentEventOnValue>& type);

private:
    IntArgumentEvent _noMatch;
    std::vector<IntValueEvent> _items;
};

/// Each item's value is the number of a bit. ForcedMismatch has no effect here.
class IntArgumentEventOnFlagValue final : public ArgumentEventOnValueX {
public:
    using IntValueEvent = ValueEvent<int>;

    void HandleInt(int value);

    static void Describe(platform::TypeBuilder<IntArgumentEventOnFlagValue>& type);

private:
    IntArgumentEvent _noMatch;
    IntArgumentEvent _noFlag;
    IntArgumentEvent _anyFlag;
    std::vector<IntValueEvent> _items;
};

class StringArgumentEventOnValue final : public ArgumentEventOnValueX {
public:
    using StringValueEvent = ValueEvent<OptionalText>;

    void HandleString(const OptionalText& value);

    static void Describe(platform::TypeBuilder<StringArgumentEventOnValue>& type);

private:
    bool _iterateItemsOnNull = true;
    StringArgumentEvent _noMatch;
    Event<> _onNull;
    std::vector<StringValueEvent> _items;
};

}
