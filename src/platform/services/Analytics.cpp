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

    std::ofstream file(EventFile(), std::ios::app);
    file << event.Dump() << '\n' << std::flush;
    return file ? AnalyticsResult::Ok : AnalyticsResult::WriteFailed;
}

std::filesystem::path Analytics::EventFile() {
    return Folders::Data() / "analytics.jsonl";
}

}
