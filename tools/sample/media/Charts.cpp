/*
 * Draws energy data as filled areas over a day or as upright bars, inside a rectangle given by its
 * corner and size. Both charts scale values to a peak taken from the data and measure y downwards,
 * so a larger value gets a smaller y.
 */
#include "sample/media/Charts.h"

#include <algorithm>

#include <fmt/format.h>

#include "sample/paint/Brand.h"

namespace orvanta::sample {

void DrawDayChart(Canvas& canvas, const std::vector<EnergySample>& day, Vector2 corner,
                  Vector2 size, float textSize, int untilMinute) {
    // The scale follows generation alone, so the day must hold at least one sample that generates
    // something.
    const float peak = std::ranges::max(day, {}, &EnergySample::generation).generation;
    const auto at = [&](int minute, int watts) {
        return corner + Vector2{minute / 1440.0F, 1 - watts / peak} * size;
    };
    for (int hour = 0; hour <= 24; hour += 6) {
        const Vector2 foot = at(hour * 60, 0);
        canvas.Line({foot, {foot.x, corner.y}}, 1, {kSlate, 0.25F});
        canvas.Text(fmt::format("{}:00", hour), foot + Vector2{0, textSize * 1.5F},
                    {textSize, kSlate, false, Align::Centre});
    }
    const auto addArea = [&](Rgb color, const auto& watts) {
        // Starts along the baseline, from the end back to midnight, then follows the samples,
        // which must be in order of time. The polygon closes itself from the last sample down to
        // the baseline.
        std::vector<Vector2> outline{at(untilMinute, 0), at(0, 0)};
        for (const EnergySample& sample : day) {
            if (sample.minute <= untilMinute) {
                outline.push_back(at(sample.minute, watts(sample)));
            }
        }
        canvas.Polygon(outline, color);
    };
    // The order matters, as later areas cover earlier ones. At 3000 W generated and 500 W used,
    // green hides the blue up to 500 and yellow stays visible above it as surplus.
    addArea(kSunYellow, [](const EnergySample& sample) { return sample.generation; });
    addArea(kAccentBlue, [](const EnergySample& sample) { return sample.consumption; });
    addArea(kOwnUseGreen, [](const EnergySample& sample) {
        return std::min(sample.generation, sample.consumption);
    });
}

void DrawBarChart(Canvas& canvas, const std::vector<Bar>& bars, const std::string& unit,
                  Vector2 corner, Vector2 size) {
    const float peak = std::ranges::max(bars, {}, &Bar::value).value;
    const float pitch = size.x / static_cast<float>(bars.size());
    Vector2 foot = corner + Vector2{pitch / 2, size.y};
    for (const Bar& bar : bars) {
        const Vector2 extent{pitch * 0.62F, size.y * bar.value / peak};
        // Compares addresses to find the last bar, which works only because the loop holds
        // references and not copies.
        const Rgb color = &bar == &bars.back() ? kOwnUseGreen : kAccentBlue;
        canvas.Rectangle(foot - extent * Vector2{0.5F, 1}, extent, color, 8);
        canvas.Text(fmt::format("{} {}", bar.value, unit), foot - Vector2{0, extent.y + 14},
                    {26, kNearBlack, true, Align::Centre});
        canvas.Text(bar.label, foot + Vector2{0, 34}, {22, kSlate, false, Align::Centre});
        foot.x += pitch;
    }
}

}
