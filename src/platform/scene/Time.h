#pragma once

namespace orvanta::platform {

/// The frame clock, in seconds. It moves only when the Runtime steps. Totals are doubles, which
/// stay exact on a stand that runs for days.
class Time {
public:
    /// The scaled length of this frame, at most a third of a second before scaling. During fixed
    /// steps it is FixedDelta.
    static float Delta();
    static float UnscaledDelta();
    static constexpr float FixedDelta() { return 0.02f; }

    /// Since the start, scaled and unscaled.
    static double Now();
    static double UnscaledNow();

    /// 0 before the first frame.
    static int FrameCount();

    static float Scale();
    static void SetScale(float scale);

private:
    friend class Runtime;

    static void BeginFrame(float seconds);
    /// True while another fixed step is due.
    static bool NextFixedStep();
};

}
