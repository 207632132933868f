#pragma once

#include "platform/base/Types.h"

#include <string_view>
#include <vector>

namespace orvanta {

/// The switches that the app was started with. A parameter is the argument after its switch;
/// numbers are written with a decimal point, truth values as true or false.
class CmdLineHelper {
public:
    /// Whether the switch is followed by at least that many arguments that are not switches.
    static bool HasArgument(std::string_view arg, int parameterCount = 0);
    static OptionalText GetArgument(std::string_view arg);

    /// Absent when the switch is not given or its parameter is not of the kind.
    static std::optional<float> GetFloatArgument(std::string_view arg);
    static std::optional<int> GetIntArgument(std::string_view arg);
    static std::optional<bool> GetBoolArgument(std::string_view arg);
    static OptionalText GetStringArgument(std::string_view arg) { return GetArgument(arg); }

    static float GetFloatArgument(std::string_view arg, float defaultValue);
    static int GetIntArgument(std::string_view arg, int defaultValue);
    static bool GetBoolArgument(std::string_view arg, bool defaultValue);
    static std::string GetStringArgument(std::string_view arg, const std::string& defaultValue);
};

}
