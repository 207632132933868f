#pragma once

#include <string>
#include <string_view>

namespace orvanta {

/// The preference store without exceptions: a failure is logged as a warning. A fetch answers
/// whether the key holds a value of its kind, and gives the kind's neutral value when it does not;
/// a value of another kind is warned of and counts as missing.
class PreferenceHelper {
public:
    static bool HasKey(std::string_view key);

    static bool FetchInt(std::string_view key, int& value);
    static bool FetchFloat(std::string_view key, float& value);
    static bool FetchBool(std::string_view key, bool& value);
    static bool FetchString(std::string_view key, std::string& value);

    static void PutInt(std::string_view key, int value);
    static void PutFloat(std::string_view key, float value);
    /// Stored as the integer 1 or 0.
    static void PutBool(std::string_view key, bool value);
    static void PutString(std::string_view key, std::string_view value);
};

}
