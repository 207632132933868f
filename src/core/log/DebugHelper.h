#pragma once

#include "platform/base/Log.h"
#include "platform/base/Types.h"

namespace orvanta {

/// Checks that log a message when they fail, and answer the test either way.
class DebugHelper {
public:
    /// Logs nothing for a type outside the enumeration.
    static bool Assert(bool value, const OptionalText& messageIfFalse = {},
                       const platform::Object* context = nullptr, LogType type = LogType::Error);
    static bool AssertNonNull(const void* object, const OptionalText& messageIfNull = {},
                              const platform::Object* context = nullptr,
                              LogType type = LogType::Error);
};

}
