/*
 * Compares an incoming value with a list of items, raises each item's match or mismatch event, and
 * then a fallback event if no item matched. The float, int and string handlers go through
 * Dispatch, which gives RunPasses a check that compares values; the flag handler gives it a bit
 * test instead. Which passes run depends on the two modes held in the base class.
 */
#include "core/event/ArgumentEventOnValue.h"

#include "platform/reflect/TypeBuilder.h"

namespace orvanta {

template <class T, class Check>
bool ArgumentEventOnValueX::RunPasses(const std::vector<ValueEvent<T>>& items, Check check) const {
    bool matched = false;
    for (IterationMode mode : {_firstLoop, _secondLoop}) {
        // An empty mode skips its pass; if both are empty, no check runs, the result is false and
        // Dispatch raises noMatch for whatever value comes in.
        if (mode == IterationMode{}) {
            continue;
        }
        for (const ValueEvent<T>& item : items) {
            // `|=` does not short-circuit, so a match never keeps later items from being checked
            // and raising their events.
            matched |= check(item, mode);
        }
    }
    return matched;
}

template <class T>
void ArgumentEventOnValueX::Dispatch(const std::vector<ValueEvent<T>>& items, const T& value,
                                     const Event<T>& noMatch) const {
    const auto check = [&](const ValueEvent<T>& item, IterationMode mode) {
        return item.Check(value, mode);
    };
    if (!RunPasses(items, check)) {
        noMatch.Raise(value);
    }
}

void FloatArgumentEventOnValue::HandleFloat(float value) {
    Dispatch(_items, value, _noMatch);
}

void IntArgumentEventOnValue::HandleInt(int value) {
    Dispatch(_items, value, _noMatch);
}

void IntArgumentEventOnFlagValue::HandleInt(int value) {
    // The mask keeps the shift within the 32 bits of an int, since a shift by 32 or more, or by a
    // negative number, is undefined. An item value of 33 thus tests bit 1.
    constexpr int kBitNumberMask = 31;
    const bool matched = RunPasses(_items, [=](const IntValueEvent& item, IterationMode mode) {
        const bool isSet = ((value >> (item.Value() & kBitNumberMask)) & 1) != 0;
        return item.Report(isSet, mode & ~IterationMode::ForcedMismatch);
    });
    (value == 0 ? _noFlag : _anyFlag).Raise(value);
    // A value of 0 has no bit set, so it raises _noFlag and then _noMatch as well.
    if (!matched) {
        _noMatch.Raise(value);
    }
}

void StringArgumentEventOnValue::HandleString(const OptionalText& value) {
    if (!value) {
        _onNull.Raise();
    }
    // With _iterateItemsOnNull, a null goes on through the items like other values and may end in
    // _noMatch too; without it, _onNull is all that is raised.
    if (value || _iterateItemsOnNull) {
        Dispatch(_items, value, _noMatch);
    }
}

template <class T>
void ValueEvent<T>::Describe(platform::TypeBuilder<ValueEvent>& type) {
    type.Field("_value", &ValueEvent::_value)
        .Field("_onValue", &ValueEvent::_onValue)
        .Field("_onValueMismatch", &ValueEvent::_onValueMismatch);
}

void ArgumentEventOnValueX::Describe(platform::TypeBuilder<ArgumentEventOnValueX>& type) {
    type.Field("_firstLoop", &ArgumentEventOnValueX::_firstLoop)
        .Field("_secondLoop", &ArgumentEventOnValueX::_secondLoop);
}

void FloatArgumentEventOnValue::Describe(platform::TypeBuilder<FloatArgumentEventOnValue>& type) {
    using Self = FloatArgumentEventOnValue;
    type.Base<ArgumentEventOnValueX>()
        .Field("_noMatch", &Self::_noMatch)
        .Field("_items", &Self::_items)
        .Handler("HandleFloat", &Self::HandleFloat);
}

void IntArgumentEventOnValue::Describe(platform::TypeBuilder<IntArgumentEventOnValue>& type) {
    using Self = IntArgumentEventOnValue;
    type.Base<ArgumentEventOnValueX>()
        .Field("_noMatch", &Self::_noMatch)
        .Field("_items", &Self::_items)
        .Handler("HandleInt", &Self::HandleInt);
}

void IntArgumentEventOnFlagValue::Describe(
    platform::TypeBuilder<IntArgumentEventOnFlagValue>& type) {
    using Self = IntArgumentEventOnFlagValue;
    type.Base<ArgumentEventOnValueX>()
        .Field("_noMatch", &Self::_noMatch)
        .Field("_noFlag", &Self::_noFlag)
        .Field("_anyFlag", &Self::_anyFlag)
        .Field("_items", &Self::_items)
        .Handler("HandleInt", &Self::HandleInt);
}

void StringArgumentEventOnValue::Describe(platform::TypeBuilder<StringArgumentEventOnValue>& type) {
    using Self = StringArgumentEventOnValue;
    type.Base<ArgumentEventOnValueX>()
        .Field("_iterateItemsOnNull", &Self::_iterateItemsOnNull)
        .Field("_noMatch", &Self::_noMatch)
        .Field("_onNull", &Self::_onNull)
        .Field("_items", &Self::_items)
        .Handler("HandleString", &Self::HandleString);
}

}
