/*
 * Finds the app's folders. The writable ones are resolved by Writable, which prefers the home set
 * through SetHome to the environment, while the packaged ones are derived from the path of the
 * running program.
 */
#include "platform/base/Folders.h"

#include "platform/base/RuntimeLocal.h"

#include <cstdlib>

namespace orvanta::platform {

namespace fs = std::filesystem;

namespace {

struct HomeOverride {
    fs::path path;
};

fs::path FromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

fs::path Writable(const char* variable, const char* belowUserHome, const char* belowOverride) {
    const fs::path& home = RuntimeLocal<HomeOverride>().path;
    fs::path base = home.empty() ? FromEnvironment(variable) : home / belowOverride;
    // An unset or relative variable falls back to the user's home. An override is absolute
    // already: /tmp/x makes Data /tmp/x/data/orvanta.
    if (!base.is_absolute()) {
        base = FromEnvironment("HOME") / belowUserHome;
    }
    // A failure shows where a file is written, and is reported there.
    std::error_code ignored;
    fs::create_directories(base / "orvanta", ignored);
    return base / "orvanta";
}

}

fs::path Folders::Data() {
    return Writable("XDG_DATA_HOME", ".local/share", "data");
}

fs::path Folders::Config() {
    return Writable("XDG_CONFIG_HOME", ".config", "config");
}

fs::path Folders::Cache() {
    return Writable("XDG_CACHE_HOME", ".cache", "cache");
}

fs::path Folders::Application() {
    // A program at /opt/app/bin/run gives /opt/app. The link is read once and the result kept.
    static const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    return folder;
}

fs::path Folders::Assets() {
    return Application() / "assets";
}

void Folders::SetHome(const fs::path& home) {
    RuntimeLocal<HomeOverride>().path = fs::absolute(home);
}

}
