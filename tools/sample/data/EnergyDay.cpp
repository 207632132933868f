/*
 * Simulates one day of a household with solar power, a heat pump and a battery, and prints it as
 * CSV in a regional style. Household works out generation and consumption for a moment without
 * knowing the battery; Day then carries the stored energy from step to step and fills in the
 * battery and grid values. Csv calls Day and formats each sample, with TimeStamp supplying the
 * first column. The same region always gives the same day, because nothing is random.
 */
#include "sample/data/EnergyDay.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "sample/kit/Space.h"

namespace orvanta::sample {
namespace {

constexpr int kStepMinutes = 5;
constexpr int kMinutesPerDay = 1440;
// The float divisor matters: 5 / 60 in integers would be zero, and Day divides by this value.
constexpr float kStepHours = kStepMinutes / 60.0F;
constexpr float kSunrise = 6;
constexpr float kSunset = 20;
constexpr float kCapacityWattHours = 7200;
constexpr float kGreatestCharge = 1200;
constexpr float kGreatestDischarge = 3200;

// Hours are decimal, so 6.75 is 6:45. A load runs from `from` inclusive up to `to` exclusive.
struct Load {
    float from;
    float to;
    float watts;
};

// The house scene switches its consumers at the same hours.
constexpr Load kAppliances[] = {
    {6.75, 7.25, 1200},  {12, 12.67, 1500},  {18.17, 19, 2100}, // stove
    {8.5, 16.5, 180},                                           // computer
    {10.25, 11.75, 900},                                        // washing machine
    {13, 15.5, 2800},                                           // car
    {19.5, 22.75, 170},                                         // television
    {5.5, 7.5, 140},     {17.9, 23.25, 220},                    // lamps
};
constexpr Load kHeatPump[] = {{5, 6.5, 1100}, {11, 14, 1400}, {20.25, 21.25, 1000}};
// Must stay sorted for the binary search in Household, and must start at 0 so that the story
// number is at least 1.
constexpr std::array kStoryStarts{0.0F, 5.5F, 8.0F, 10.25F, 13.0F, 15.5F, 18.0F, 20.0F};

float Generation(const SampleRegion& region, float hour) {
    // Outside these hours the sine below is negative, and raising it to the power 1.6 would give
    // NaN.
    if (hour <= kSunrise || hour >= kSunset) {
        return 0;
    }
    const float height = std::sin(kPi * (hour - kSunrise) / (kSunset - kSunrise));
    // Only positive products count as cloud, so clouds never add power. Here peakWatts merely
    // shifts the phase, which gives regions different cloud patterns.
    const float cloud =
        std::max(0.0F, std::sin(hour * 3.1F) * std::sin(hour * 1.3F + region.peakWatts));
    return region.peakWatts * std::pow(height, 1.6F) * (1 - region.clouds * cloud);
}

EnergySample Household(const SampleRegion& region, int minute) {
    const float hour = static_cast<float>(minute) / 60;
    const auto running = [hour](const Load& load) { return hour >= load.from && hour < load.to; };
    float heatPump = 0;
    for (const Load& load : kHeatPump) {
        const float progress = (hour - load.from) / (load.to - load.from);
        // Power climbs from 60 to 100 percent during a run. With a demand of 1, the 1100 W run
        // from 5 to 6.5 starts at 660 W and reaches 880 W at 5:45.
        heatPump += running(load) ? load.watts * region.demand * (0.6F + 0.4F * progress) : 0;
    }
    float consumption = heatPump + region.demand * (330 + 40 * std::sin(hour * kPi * 1.5F));
    for (const Load& load : kAppliances) {
        consumption += running(load) ? load.watts : 0;
    }
    // Battery, feedIn, gridDraw and charge stay zero here until Day sets them. The story is the
    // number of starts not later than the hour: 5:25 gives 1 and 5:30 gives 2.
    return {.minute = minute,
            .generation = static_cast<int>(Generation(region, hour)),
            .consumption = static_cast<int>(consumption),
            .heatPump = static_cast<int>(heatPump),
            .story = static_cast<int>(std::ranges::upper_bound(kStoryStarts, hour) -
                                      kStoryStarts.begin())};
}

std::string TimeStamp(CsvStyle style, int minuteOfDay) {
    // Minute 1440, the closing sample, becomes 00:00 on the 22nd.
    const int day = 21 + minuteOfDay / kMinutesPerDay;
    const int hour = minuteOfDay / 60 % 24;
    const int minute = minuteOfDay % 60;
    if (style == CsvStyle::German) {
        return fmt::format("{}.04.2026 {:02}:{:02}", day, hour, minute);
    }
    if (style == CsvStyle::American) {
        // Turns 0 into 12 and 13 into 1 for the twelve-hour clock.
        return fmt::format("4/{}/2026 {}:{:02} {}", day, (hour + 11) % 12 + 1, minute,
                           hour < 12 ? "AM" : "PM");
    }
    return fmt::format("2026-04-{}T{:02}:{:02}:00", day, hour, minute);
}

}

std::vector<EnergySample> SampleRegion::Day() const {
    std::vector<EnergySample> day;
    // Declared outside the loop on purpose: the second run starts with what the first one left,
    // while the samples are cleared.
    float stored = 0;
    // The first run only finds out how full the battery is at midnight.
    for (int run = 0; run < 2; ++run) {
        day.clear();
        for (int minute = 0; minute < kMinutesPerDay; minute += kStepMinutes) {
            EnergySample& sample = day.emplace_back(Household(*this, minute));
            const int surplus = sample.generation - sample.consumption;
            // Near the limits, the room left in the battery caps the power. With 50 Wh free, five
            // minutes can take at most 600 W; with 100 Wh stored, they can deliver at most 1200 W.
            const float most =
                std::min(kGreatestCharge, (kCapacityWattHours - stored) / kStepHours);
            const float least = -std::min(kGreatestDischarge, stored / kStepHours);
            sample.battery = static_cast<int>(std::clamp(static_cast<float>(surplus), least, most));
            // At most one of the two is above zero. A surplus of 2000 W with 1200 W charging feeds
            // in 800 W; a shortfall of 4000 W with 3200 W discharging draws 800 W.
            sample.feedIn = std::max(0, surplus - sample.battery);
            sample.gridDraw = std::max(0, sample.battery - surplus);
            // Taken before this step's energy is added, so it is the level at the start of the
            // five minutes.
            sample.charge = static_cast<int>(std::lround(100 * stored / kCapacityWattHours));
            stored += static_cast<float>(sample.battery) * kStepHours;
        }
    }
    // Midnight at the end repeats the first sample under minute 1440, which makes 289 samples in
    // all.
    day.push_back(day.front());
    day.back().minute = kMinutesPerDay;
    return day;
}

std::string SampleRegion::Csv() const {
    const char* separator = style == CsvStyle::German ? ";" : ",";
    const std::array header{"Time",     "Generation W", "Battery W",   "Consumption W", "Feed-in W",
                            "Charge %", "Text",         "Heat pump W", "Grid draw W"};
    std::string csv = fmt::format("{}\n", fmt::join(header, separator));
    for (const EnergySample& sample : Day()) {
        // The order must match the header after its "Time" column; the story number goes under
        // "Text".
        const std::array values{sample.generation, sample.battery, sample.consumption,
                                sample.feedIn,     sample.charge,  sample.story,
                                sample.heatPump,   sample.gridDraw};
        csv += fmt::format("{}{}{}\n", TimeStamp(style, sample.minute), separator,
                           fmt::join(values, separator));
    }
    return csv;
}

const std::vector<SampleRegion>& SampleRegions() {
    static const std::vector<SampleRegion> regions{{"de", CsvStyle::German, 6400, 0.12F, 1},
                                                   {"gb", CsvStyle::Iso, 5500, 0.4F, 1.1F},
                                                   {"us", CsvStyle::American, 7200, 0.06F, 1.3F},
                                                   {"es", CsvStyle::German, 7700, 0, 0.75F}};
    return regions;
}

}
