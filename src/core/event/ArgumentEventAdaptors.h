/*
 * Small components that stand between an event and its receivers: a handler takes a value, changes
 * or converts it, and raises the component's own events at once. They hold no past values. What
 * they keep is their events, an offset in two of them, and the text format with its last refusal
 * in the float wrapper. The two-argument handlers cut a pair down to one value for receivers that
 * take a single argument.
 */
#pragma once

#include "core/event/ArgumentEvents.h"
#include "platform/scene/Component.h"

namespace orvanta {

// Passes on the opposite of the flag it gets: true goes out as false.
class BoolArgumentEventFlip final : public platform::Component {
public:
    BoolArgumentEvent& OnBool() { return _onBool; }
    void HandleBool(bool value) { _onBool.Raise(!value); }

    static void Describe(platform::TypeBuilder<BoolArgumentEventFlip>& type);

private:
    BoolArgumentEvent _onBool;
};

// Splits a flag into two events without arguments, of which each call raises exactly one.
class BoolArgumentEventOnValue final : public platform::Component {
public:
    // Both branches are the same type of member, so the choice yields the event itself and not a
    // copy.
    void HandleOnSet(bool arg) { (arg ? _onTrue : _onFalse).Raise(); }

    static void Describe(platform::TypeBuilder<BoolArgumentEventOnValue>& type);

private:
    Event<> _onTrue;
    Event<> _onFalse;
};

// Adds a fixed amount to the values passing through: with an offset of 0.5, a 2 goes out as 2.5.
class FloatArgumentEventOffset final : public platform::Component {
public:
    float Offset() const { return _fOffset; }
    // Raises nothing. The new offset counts from the next HandleFloat on.
    void SetOffset(float offset) { _fOffset = offset; }
    FloatArgumentEvent& OnFloat() { return _onFloat; }
    void HandleFloat(float value) { _onFloat.Raise(_fOffset + value); }

    static void Describe(platform::TypeBuilder<FloatArgumentEventOffset>& type);

private:
    float _fOffset = 0.0f;
    FloatArgumentEvent _onFloat;
};

// The integer form of the offset. The sum is made in 64 bits, where it cannot overflow, and then
// cut to int: 2,147,483,647 with an offset of 1 goes out as -2,147,483,648.
class IntArgumentEventOffset final : public platform::Component {
public:
    int Offset() const { return _iOffset; }
    void SetOffset(int offset) { _iOffset = offset; }
    IntArgumentEvent& OnInt() { return _onInt; }
    /// The sum wraps around.
    void HandleInt(int value) { _onInt.Raise(static_cast<int>(std::int64_t{value} + _iOffset)); }

    static void Describe(platform::TypeBuilder<IntArgumentEventOffset>& type);

private:
    int _iOffset = 0;
    IntArgumentEvent _onInt;
};

/// Passes a flag on as a number and as "True" or "False".
class BoolArgumentEventWrapper final : public platform::Component {
public:
    void HandleOnSet(bool arg);

    static void Describe(platform::TypeBuilder<BoolArgumentEventWrapper>& type);

private:
    IntArgumentEvent _onSetInt;
    FloatArgumentEvent _onSetFloat;
    StringArgumentEvent _onSetString;
};

/// Passes a float on as a flag, cut to an integer, and as text in the current culture.
class FloatArgumentEventWrapper final : public platform::Component {
public:
    void HandleOnSet(float arg);
    // Mirrors a share between 0 and 1, so 0.25 gives 0.75. Nothing is clamped: 2 gives -1.
    void Invert(float value) { _inverted.Raise(1.0f - value); }
    void HandleFloatFloatForwardFirst(float a, float) { ForwardValue.Raise(a); }
    void HandleFloatFloatForwardSecond(float, float b) { ForwardValue.Raise(b); }

    static void Describe(platform::TypeBuilder<FloatArgumentEventWrapper>& type);

    // Both forwarding handlers raise this one event, so a receiver cannot tell which argument a
    // value came from.
    FloatArgumentEvent ForwardValue;

private:
    /// A format that cannot write numbers gives the general form, with one error for each such
    /// format.
    std::string FormatText(float arg);

    BoolArgumentEvent _onSetBool;
    IntArgumentEvent _onSetInt;
    // The format FormatText tries first. One it cannot use leads to the culture's general form.
    std::string _stringFormat = "F2";
    StringArgumentEvent _onSetString;
    // Raised by Invert alone, not by HandleOnSet.
    FloatArgumentEvent _inverted;
    // The last format that failed, empty until one does. FormatText compares with it to avoid
    // repeating its error.
    std::optional<std::string> _refusedFormat;
};

// Passes an integer on as a flag, as a float and as text in the current culture. Any value but 0
// is true, negative ones included.
class IntArgumentEventWrapper final : public platform::Component {
public:
    void HandleOnSet(int arg);
    void HandleIntIntForwardFirst(int a, int) { ForwardValue.Raise(a); }
    void HandleIntIntForwardSecond(int, int b) { ForwardValue.Raise(b); }

    static void Describe(platform::TypeBuilder<IntArgumentEventWrapper>& type);

    IntArgumentEvent ForwardValue;

private:
    BoolArgumentEvent _onSetBool;
    FloatArgumentEvent _onSetFloat;
    StringArgumentEvent _onSetString;
};

/// Passes a text on as what it reads as; text that does not parse is false or 0.
class StringArgumentEventWrapper final : public platform::Component {
public:
    void HandleOnSet(const OptionalText& arg);
    // The text goes to the event as it came, without the step in HandleOnSet that turns a missing
    // text into an empty one.
    void HandleStringStringForwardFirst(const OptionalText& a, const OptionalText&) {
        ForwardValue.Raise(a);
    }
    void HandleStringStringForwardSecond(const OptionalText&, const OptionalText& b) {
        ForwardValue.Raise(b);
    }

    static void Describe(platform::TypeBuilder<StringArgumentEventWrapper>& type);

    StringArgumentEvent ForwardValue;

private:
    BoolArgumentEvent _onSetBool;
    FloatArgumentEvent _onSetFloat;
    IntArgumentEvent _onSetInt;
};

}
