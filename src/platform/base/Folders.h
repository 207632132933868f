#pragma once

#include <filesystem>

namespace orvanta::platform {

/// Where the app keeps its files. The writable folders are made on first use.
class Folders {
public:
    /// Content, records, logs and screenshots: $XDG_DATA_HOME/orvanta.
    static std::filesystem::path Data();
    /// Preferences: $XDG_CONFIG_HOME/orvanta.
    static std::filesystem::path Config();
    /// $XDG_CACHE_HOME/orvanta.
    static std::filesystem::path Cache();
    /// The folder that holds bin/ and assets/.
    static std::filesystem::path Application();
    /// The packaged, read-only assets.
    static std::filesystem::path Assets();

    /// Puts the writable folders below this one until the Runtime ends.
    static void SetHome(const std::filesystem::path& home);
};

}
