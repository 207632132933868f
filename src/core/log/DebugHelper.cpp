/*
 * Hands a check's result back to the caller and logs a message when it fails, with a default text
 * if none is given.
 */
#include "core/log/DebugHelper.h"

namespace orvanta {

bool DebugHelper::Assert(bool value, const OptionalText& messageIfFalse,
                         const platform::Object* context, LogType type) {
    if (value || type < LogType::Error || type > LogType::Exception) {
        return value;
    }
    const bool isError = type != LogType::Warning && type != LogType::Log;
    // An Exception is written as an Error; Warning and Log, where the range check admits them,
    // keep their type.
    Log::Write(isError ? LogType::Error : type, messageIfFalse.value_or("assertion failed"),
               context ? context->ToString() : "");
    return false;
}

bool DebugHelper::AssertNonNull(const void* object, const OptionalText& messageIfNull,
                                const platform::Object* context, LogType type) {
    return object || Assert(false, messageIfNull.value_or("object is null"), context, type);
}

}
