/*
 * Makes a silent-to-evening day into a short film with a picture for each moment and a computed
 * melody. The album's scenes are scaled once into stills, each tied to an hour, and a frame blends
 * the two stills around its hour before the readings are drawn on top. The film keeps the frame
 * and sound functions and both take the time in seconds.
 */
#include "sample/media/DayFilm.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "sample/media/Charts.h"
#include "sample/paint/Brand.h"

namespace orvanta::sample {
namespace {

constexpr glm::ivec2 kPixels{960, 540};
constexpr int kSeconds = 12;
constexpr float kFirstHour = 6;

struct Still {
    float hour;
    Picture picture;
};

void DrawReadings(Canvas& canvas, const std::vector<EnergySample>& day, float hour) {
    // Maps 0 to 24 hours onto the first to the last sample, rounding down; with 97 samples, 12:00
    // is index 48. The clock shows the sample's own minute, so it agrees with the readings and the
    // chart.
    const EnergySample& now = day[static_cast<std::size_t>(hour / 24 * (day.size() - 1))];
    // Along the top, where a player's controls do not cover them.
    canvas.Rectangle({12, 10}, {936, 68}, {kWhite, 0.92F}, 14);
    DrawLogo(canvas, {30, 44}, 22, kDeepBlue);
    canvas.Text(fmt::format("{:02}:{:02}", now.minute / 60, now.minute % 60), {184, 55},
                {30, kNearBlack, true});
    DrawSymbol(canvas, Symbol::Sun, {312, 44}, 14, 0xF0A800);
    canvas.Text(fmt::format("{} W", now.generation), {334, 52}, {22, kNearBlack});
    DrawSymbol(canvas, Symbol::Battery, {452, 44}, 14, kOwnUseGreen);
    canvas.Text(fmt::format("{} %", now.charge), {474, 52}, {22, kNearBlack});
    DrawDayChart(canvas, day, {576, 16}, {340, 40}, 11, now.minute);
}

/// Plucked notes over four chords.
float Tune(float time) {
    constexpr float kNoteSeconds = 0.375F;
    // Semitones from middle C. Each row lasts eight notes, or 3 seconds, so the four chords fill
    // the 12 seconds once.
    constexpr int kChords[4][4] = {{0, 7, 12, 16}, {-3, 4, 9, 12}, {-7, 0, 9, 12}, {-5, 2, 7, 11}};
    constexpr float kMiddleC = 261.63F;
    const int newest = static_cast<int>(time / kNoteSeconds);
    float sound = 0;
    // Only the newest five notes are summed. An older one is at least 1.875 seconds old and has
    // faded to about 0.25%.
    for (int note = std::max(0, newest - 4); note <= newest; ++note) {
        const float age = time - note * kNoteSeconds;
        const float phase =
            2 * kPi * kMiddleC * std::exp2(kChords[note / 8 % 4][note % 4] / 12.0F) * age;
        // The first factor raises a note over 1/120 of a second, which avoids a click at its
        // start.
        sound += std::min(1.0F, age * 120) * std::exp(-3.2F * age) *
                 (std::sin(phase) + 0.25F * std::sin(2 * phase));
    }
    return 0.16F * sound * std::clamp(kSeconds - time, 0.0F, 1.0F);
}

}

Film MakeDayFilm(const Album& album) {
    std::vector<Still> stills;
    // The hours must ascend for the search below. The last lies beyond 24 so that a later still
    // exists even for the final frame, and the first equals the film's first hour so that an
    // earlier one does too.
    for (const auto& [hour, name] : {std::pair{kFirstHour, "dawn"},
                                     {10.0F, "noon"},
                                     {16.0F, "noon"},
                                     {19.5F, "dusk"},
                                     {21.5F, "night"},
                                     {25.0F, "night"}}) {
        const Picture& scene = album.scenes.at(name);
        stills.push_back({hour, Canvas::Paint(kPixels.x, kPixels.y, [&](Canvas& canvas) {
                              canvas.Draw(scene, {0, 0}, canvas.Size());
                          })});
    }
    // Stills and day are captured by value, because the function outlives this call.
    const auto frameAt = [stills, day = SampleRegions().front().Day()](float time) {
        const float hour = glm::mix(kFirstHour, 24.0F, time / kSeconds);
        const auto next = std::ranges::upper_bound(stills, hour, {}, &Still::hour);
        const Still& last = *(next - 1);
        return Canvas::Paint(kPixels.x, kPixels.y, [&](Canvas& canvas) {
            canvas.Draw(last.picture, {0, 0}, canvas.Size());
            // The later still is laid over the earlier with a weight that eases from 0 to 1; at
            // 17.75, halfway from 16 to 19.5, it is 0.5.
            canvas.Draw(next->picture, {0, 0}, canvas.Size(),
                        glm::smoothstep(last.hour, next->hour, hour));
            DrawReadings(canvas, day, hour);
        });
    };
    return {kPixels, kSeconds, frameAt, Tune};
}

}
