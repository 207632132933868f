#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace orvanta::platform {

enum class AnalyticsResult { Ok, AnalyticsDisabled, InvalidData, WriteFailed };

/// The analytics service: while it is enabled, each event becomes one line of JSON in
/// analytics.jsonl of the data folder. Nothing leaves the device.
class Analytics {
public:
    using Parameters = std::map<std::string, std::variant<std::string, int>>;

    struct Settings {
        bool enabled = false;
        /// When off, events are refused until `ResumeInitialization`.
        bool initializeOnStartup = true;
        /// Adds the device's id and model to each event.
        bool deviceStatistics = false;
        /// Leaves the user's id out.
        bool limitUserTracking = true;
        bool performanceReporting = false;
    };

    /// The live settings, to be read and written.
    static Settings& Current();
    static void ResumeInitialization();
    static AnalyticsResult SendEvent(std::string_view name, const Parameters& parameters);
    static std::filesystem::path EventFile();
};

}
