#pragma once

#include <string>
#include <vector>

namespace orvanta::sample {

/// Five minutes of the household, in watts. Always:
/// generation + gridDraw = consumption + battery + feedIn.
struct EnergySample {
    int minute;
    int generation;
    /// Includes the heat pump.
    int consumption;
    int heatPump;
    /// Positive while charging.
    int battery;
    int feedIn;
    int gridDraw;
    /// Percent.
    int charge;
    /// The text of the moment, counted from 1.
    int story;
};

enum class CsvStyle { German, American, Iso };

struct SampleRegion {
    std::string id;
    CsvStyle style;
    float peakWatts;
    /// The share of the sun that passing clouds take.
    float clouds;
    /// Scales the base load and the heat pump.
    float demand;

    /// From midnight to midnight, both included; the battery ends the day as it began it.
    std::vector<EnergySample> Day() const;
    std::string Csv() const;
};

const std::vector<SampleRegion>& SampleRegions();

}
