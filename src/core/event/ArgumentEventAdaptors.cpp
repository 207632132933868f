/*
 * Turns one incoming value into several typed events, so that a receiver can listen for the type
 * it needs. Each HandleOnSet raises its events one after another within the same call, from the
 * value it was given. The Describe methods list fields, properties and handlers for the type
 * builder under string names, which do not follow when a member is renamed in the code.
 */
#include "core/event/ArgumentEventAdaptors.h"

#include "platform/base/Log.h"
#include "platform/math/Scalar.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/services/Culture.h"
#include "platform/services/Strings.h"

namespace orvanta {

using platform::Culture;
using platform::Strings;

// True gives 1, then 1.0f, then the text, and false gives 0 and 0.0f.
void BoolArgumentEventWrapper::HandleOnSet(bool arg) {
    _onSetInt.Raise(arg ? 1 : 0);
    _onSetFloat.Raise(arg ? 1.0f : 0.0f);
    _onSetString.Raise(Strings::FromBool(arg));
}

void FloatArgumentEventWrapper::HandleOnSet(float arg) {
    // The flag tests the float itself, not the integer below: 0.4 raises true and then 0. NaN also
    // counts as true, because it differs from 0.
    _onSetBool.Raise(arg != 0.0f);
    // The fraction is cut off, not rounded: 2.7 gives 2 and -2.7 gives -2.
    _onSetInt.Raise(platform::TruncateToInt(arg));
    _onSetString.Raise(FormatText(arg));
}

std::string FloatArgumentEventWrapper::FormatText(float arg) {
    // Read once, so that the fallback and the error text use the same culture as the first
    // attempt.
    const Culture culture = Culture::Current();
    try {
        return culture.Format(arg, _stringFormat);
    } catch (const platform::FormatError& error) {
        // An empty optional differs from any string, so the first refusal is reported. Later
        // values with the same format are not, which keeps a value that changes often from
        // flooding the log.
        if (_refusedFormat != _stringFormat) {
            // Noted before the error is logged, so that a call coming back here through the log
            // does not report it again.
            _refusedFormat = _stringFormat;
            Log::Error(
                "[FloatArgumentEventWrapper.HandleOnSet] {} cannot write {} with its "
                "_stringFormat \"{}\": {}",
                ToString(), culture.Format(arg), _stringFormat, error.what());
        }
        // Receivers still get a text when the format is refused.
        return culture.Format(arg);
    }
}

void IntArgumentEventWrapper::HandleOnSet(int arg) {
    _onSetBool.Raise(arg != 0);
    // Above 16,777,216 a float cannot hold every integer: 16,777,217 arrives as 16,777,216.
    _onSetFloat.Raise(static_cast<float>(arg));
    _onSetString.Raise(Culture::Current().Format(arg));
}

// A missing text is read like an empty one. The three readings are independent and all three
// events are raised even if none succeeds, so "abc" gives false, 0 and 0.0f, and a receiver cannot
// tell it from a real zero.
void StringArgumentEventWrapper::HandleOnSet(const OptionalText& arg) {
    const std::string text = arg.value_or("");
    _onSetBool.Raise(Strings::ParseBool(text).value_or(false));
    // Numbers are read by the rules of the current culture, so the same text can give another
    // value under another culture.
    _onSetInt.Raise(Culture::Current().ParseInt(text).value_or(0));
    _onSetFloat.Raise(Culture::Current().ParseFloat(text).value_or(0.0f));
}

// Being a static member, Describe may name the private event that outside code reaches through
// OnBool.
void BoolArgumentEventFlip::Describe(platform::TypeBuilder<BoolArgumentEventFlip>& type) {
    type.Field("_onBool", &BoolArgumentEventFlip::_onBool)
        .Handler("HandleBool", &BoolArgumentEventFlip::HandleBool);
}

// Both events are listed, though a single call of the handler raises just one of them.
void BoolArgumentEventOnValue::Describe(platform::TypeBuilder<BoolArgumentEventOnValue>& type) {
    using Self = BoolArgumentEventOnValue;
    type.Field("_onTrue", &Self::_onTrue)
        .Field("_onFalse", &Self::_onFalse)
        .Handler("HandleOnSet", &Self::HandleOnSet);
}

// The offset is listed twice, as the stored field and as a property that goes through Offset and
// SetOffset. Both lead to the same value.
void FloatArgumentEventOffset::Describe(platform::TypeBuilder<FloatArgumentEventOffset>& type) {
    using Self = FloatArgumentEventOffset;
    type.Field("_fOffset", &Self::_fOffset)
        .Field("_onFloat", &Self::_onFloat)
        .Property("Offset", &Self::Offset, &Self::SetOffset)
        .Handler("HandleFloat", &Self::HandleFloat);
}

// Laid out like the float version, so a change to one usually belongs in the other as well.
void IntArgumentEventOffset::Describe(platform::TypeBuilder<IntArgumentEventOffset>& type) {
    using Self = IntArgumentEventOffset;
    type.Field("_iOffset", &Self::_iOffset)
        .Field("_onInt", &Self::_onInt)
        .Property("Offset", &Self::Offset, &Self::SetOffset)
        .Handler("HandleInt", &Self::HandleInt);
}

void BoolArgumentEventWrapper::Describe(platform::TypeBuilder<BoolArgumentEventWrapper>& type) {
    using Self = BoolArgumentEventWrapper;
    type.Field("_onSetInt", &Self::_onSetInt)
        .Field("_onSetFloat", &Self::_onSetFloat)
        .Field("_onSetString", &Self::_onSetString)
        .Handler("HandleOnSet", &Self::HandleOnSet);
}

// _refusedFormat is left out, as it is only a note FormatText keeps for itself while running.
void FloatArgumentEventWrapper::Describe(platform::TypeBuilder<FloatArgumentEventWrapper>& type) {
    using Self = FloatArgumentEventWrapper;
    type.Field("_onSetBool", &Self::_onSetBool)
        .Field("_onSetInt", &Self::_onSetInt)
        .Field("_stringFormat", &Self::_stringFormat)
        .Field("_onSetString", &Self::_onSetString)
        .Field("_inverted", &Self::_inverted)
        .Field("ForwardValue", &Self::ForwardValue)
        .Handler("HandleOnSet", &Self::HandleOnSet)
        .Handler("Invert", &Self::Invert)
        .Handler("HandleFloatFloatForwardFirst", &Self::HandleFloatFloatForwardFirst)
        .Handler("HandleFloatFloatForwardSecond", &Self::HandleFloatFloatForwardSecond);
}

// The forwarding handlers take two arguments, unlike HandleOnSet, and raise only ForwardValue.
void IntArgumentEventWrapper::Describe(platform::TypeBuilder<IntArgumentEventWrapper>& type) {
    using Self = IntArgumentEventWrapper;
    type.Field("_onSetBool", &Self::_onSetBool)
        .Field("_onSetFloat", &Self::_onSetFloat)
        .Field("_onSetString", &Self::_onSetString)
        .Field("ForwardValue", &Self::ForwardValue)
        .Handler("HandleOnSet", &Self::HandleOnSet)
        .Handler("HandleIntIntForwardFirst", &Self::HandleIntIntForwardFirst)
        .Handler("HandleIntIntForwardSecond", &Self::HandleIntIntForwardSecond);
}

// A new event or handler in this class has to be added here too, or the type builder is not told
// of it.
void StringArgumentEventWrapper::Describe(platform::TypeBuilder<StringArgumentEventWrapper>& type) {
    using Self = StringArgumentEventWrapper;
    type.Field("_onSetBool", &Self::_onSetBool)
        .Field("_onSetFloat", &Self::_onSetFloat)
        .Field("_onSetInt", &Self::_onSetInt)
        .Field("ForwardValue", &Self::ForwardValue)
        .Handler("HandleOnSet", &Self::HandleOnSet)
        .Handler("HandleStringStringForwardFirst", &Self::HandleStringStringForwardFirst)
        .Handler("HandleStringStringForwardSecond", &Self::HandleStringStringForwardSecond);
}

}
