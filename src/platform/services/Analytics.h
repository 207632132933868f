#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace orvanta::platform {

enum class AnalyticsResult { Ok, AnalyticsDisabled, InvalidData, WriteFailed };

/// The analytics service: while it is enabled, each event becomes one line of JSON in
/// analytics.jsonl of the data folder. Nothing leaves the device. A line that would take the file
/// past `kMostFileBytes` moves it to analytics.older.jsonl first, in place of the one there.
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
    /// An event longer than the file may be is invalid data.
    static AnalyticsResult SendEvent(std::string_view name, const Parameters& parameters);
    static std::filesystem::path EventFile();
    static std::filesystem::path OlderEventFile();

    static constexpr std::uintmax_t kMostFileBytes = std::uintmax_t{4} << 20;
};

}
