#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvanta::platform {

/// Values under keys that outlast the process, in preferences.json of the configuration folder.
/// Every change is on disk when the call returns; a failed write throws `std::runtime_error` and
/// the value stays in memory. A value read as another kind than it was written gives the fallback.
class Preferences {
public:
    static bool HasKey(std::string_view key);
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0.0f);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    /// The value under the key, or nothing when there is none of that kind.
    static std::optional<int> FindInt(std::string_view key);
    static std::optional<float> FindFloat(std::string_view key);
    static std::optional<std::string> FindString(std::string_view key);

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    /// Deleting does not throw: a failed write is logged as a warning.
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// Forgets what is in memory, so that the next access reads the file again.
    static void Reload();
};

}
