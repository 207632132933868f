/*
 * Loads the build information from a packaged JSON file and serves it, along with values derived
 * from it. Every getter goes through ApplicationInfo(), whose runtime-local holder does the
 * loading.
 */
#include "core/application/ApplicationHelper.h"

#include "platform/base/Log.h"
#include "platform/base/RuntimeLocal.h"
#include "platform/reflect/JsonRecord.h"
#include "platform/scene/AssetSource.h"
#include "platform/scene/Time.h"
#include "platform/services/Culture.h"

namespace orvanta {
namespace {

ApplicationInfo LoadApplicationInfo() {
    const std::string file = std::string(ApplicationHelper::ApplicationInfoAsset) + ".json";
    try {
        // A missing file logs two warnings, and a DataError logs an error and then a warning. Both
        // paths end in a default-constructed record, so callers get a usable object either way.
        if (const OptionalText text = platform::AssetSource::Packaged().Read(file)) {
            return platform::ParseJson<ApplicationInfo>(*text);
        }
        Log::Warning("[ApplicationInfo] Source file not found");
    } catch (const platform::DataError& error) {
        Log::Error("[ApplicationHelper.ApplicationInfo] Exception: {}", error.what());
    }
    Log::Warning("[ApplicationInfo] Content invalid");
    return {};
}

/// Read on first use.
struct LoadedInfo {
    // This initializer does the reading, so constructing the holder is what loads the file.
    ApplicationInfo ApplicationInfoInstance = LoadApplicationInfo();
};

}

const ApplicationInfo& ApplicationHelper::ApplicationInfo() {
    return platform::RuntimeLocal<LoadedInfo>().ApplicationInfoInstance;
}

int ApplicationHelper::GetApplicationHashInt() {
    const std::optional<int> hash = platform::Culture::Current().ParseInt(GetApplicationHash());
    if (!hash) {
        Log::Warning("GetApplicationHash failed:\n\"{}\" is not a 32-bit number",
                     GetApplicationHash());
    }
    // A result of 0 alone doesn't prove failure, since a hash may also parse to 0.
    return hash.value_or(0);
}

void ApplicationHelper::PrintApplicationInfo() {
    Log::Info(ApplicationInfo().ToString());
}

std::string ApplicationHelper::GetFrameStampBracketed() {
    return fmt::format("[{}]", platform::Time::FrameCount());
}

}
