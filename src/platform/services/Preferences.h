#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace orvanta::platform {

/// Values under keys that outlast the process, in preferences.json of the configuration folder.
/// The first change of a frame is on disk when the call returns; a failed write throws
/// `std::runtime_error` and the value stays in memory. Later changes of the same frame reach the
/// disk at its end, and whatever is left at quit, so that a loop of changes writes the file once a
/// frame. A value read as another kind than it was written gives the fallback.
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
    /// A text or a key longer than `kMostTextBytes`, or a new key past `kMostKeys`, is refused
    /// with an error, and nothing is stored.
    static void SetString(std::string_view key, std::string_view value);

    /// The longest key and text that are stored; a stored file that holds longer ones is read
    /// without them.
    static constexpr std::size_t kMostTextBytes = 4096;
    /// The most keys that are stored, far above the twenty or so of the app and its sample content.
    /// Content names keys after its own objects and the file is written whole, so with the bound
    /// on each key and text this bounds what a write costs. Past it a new key is refused with an
    /// error naming who asked and the key, while those already stored can still be written and
    /// deleted; a stored file that holds more is read whole.
    static constexpr std::size_t kMostKeys = 1000;

    /// Deleting does not throw: a failed write is logged as a warning.
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// Writes what is not yet on disk, and logs a failure as a warning.
    static void Save();
    /// Called at the end of every frame: writes the changes that waited for it.
    static void EndFrame();

    /// Writes what waits, then forgets what is in memory, so that the next access reads the file
    /// again.
    static void Reload();
};

}
