/*
 * Turns an event into one line of JSON and appends it to a file in the data folder, with settings
 * and the resumed flag kept per runtime. Sending checks first whether events are allowed, then the
 * name, then the size of the finished line, and only then touches the disk.
 */
#include "platform/services/Analytics.h"

#include <fstream>

#include "platform/base/Folders.h"
#include "platform/base/Json.h"
#include "platform/base/RuntimeLocal.h"
#include "platform/services/Device.h"
#include "platform/services/WallClock.h"

namespace orvanta::platform {
namespace {

struct Service {
    Analytics::Settings settings;
    bool resumed = false;
};

}

Analytics::Settings& Analytics::Current() {
    return RuntimeLocal<Service>().settings;
}

void Analytics::ResumeInitialization() {
    RuntimeLocal<Service>().resumed = true;
}

AnalyticsResult Analytics::SendEvent(std::string_view name, const Parameters& parameters) {
    const auto& [settings, resumed] = RuntimeLocal<Service>();
    // An empty name sent while disabled therefore reports AnalyticsDisabled, not InvalidData.
    if (!settings.enabled || !(settings.initializeOnStartup || resumed)) {
        return AnalyticsResult::AnalyticsDisabled;
    }
    if (name.empty()) {
        return AnalyticsResult::InvalidData;
    }

    Json::Members values;
    for (const auto& [key, value] : parameters) {
        values.emplace_back(key, std::visit([](const auto& held) { return Json(held); }, value));
    }
    Json event;
    event.Set("time", WallClock::UtcNow().Format("yyyy-MM-ddTHH:mm:ssZ"));
    event.Set("event", std::string(name));
    event.Set("parameters", std::move(values));
    if (settings.deviceStatistics) {
        event.Set("device", Device::UniqueId());
        event.Set("model", Device::ModelName());
    }
    if (!settings.limitUserTracking) {
        event.Set("user", Device::UserId());
    }

    const std::string line = event.Dump() + '\n';
    // Checked before the move below, so that a line too long for an empty file does not displace
    // the older one.
    if (line.size() > kMostFileBytes) {
        return AnalyticsResult::InvalidData;
    }
    std::error_code missing;
    const std::uintmax_t size = std::filesystem::file_size(EventFile(), missing);
    // A failed size query returns the largest value, which would wrap in the sum, so the error is
    // tested first.
    if (!missing && size + line.size() > kMostFileBytes) {
        std::error_code ignored;
        std::filesystem::rename(EventFile(), OlderEventFile(), ignored);
    }
    std::ofstream file(EventFile(), std::ios::app);
    // Flushing here brings a write error into the stream's state before the result is taken from
    // it.
    file << line << std::flush;
    return file ? AnalyticsResult::Ok : AnalyticsResult::WriteFailed;
}

std::filesystem::path Analytics::EventFile() {
    return Folders::Data() / "analytics.jsonl";
}

std::filesystem::path Analytics::OlderEventFile() {
    return Folders::Data() / "analytics.older.jsonl";
}

}
