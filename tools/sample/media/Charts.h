#pragma once

#include "sample/data/EnergyDay.h"
#include "sample/paint/Canvas.h"

namespace orvanta::sample {

/// Generation, consumption and own use up to `untilMinute`, with hours written below.
void DrawDayChart(Canvas& canvas, const std::vector<EnergySample>& day, Vector2 corner,
                  Vector2 size, float textSize, int untilMinute = 1440);

struct Bar {
    std::string label;
    float value;
};

/// Upright bars, each with its value and `unit` above and its label below.
void DrawBarChart(Canvas& canvas, const std::vector<Bar>& bars, const std::string& unit,
                  Vector2 corner, Vector2 size);

}
