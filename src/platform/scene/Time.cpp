/*
 * Advances the clock once a frame in BeginFrame; NextFixedStep then grants fixed steps until fixed
 * time has caught up with scaled time.
 */
#include "platform/scene/Time.h"

#include "platform/base/RuntimeLocal.h"

#include <algorithm>

namespace orvanta::platform {

namespace {

constexpr float kLongestFrame = 1.0f / 3;
constexpr float kHighestScale = 100;

struct Clock {
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    double now = 0;
    double unscaledNow = 0;
    double fixedNow = 0;
    int frameCount = 0;
    bool inFixedStep = false;
};

Clock& TheClock() {
    return RuntimeLocal<Clock>();
}

}

float Time::Delta() {
    return TheClock().inFixedStep ? FixedDelta() : TheClock().delta;
}

float Time::UnscaledDelta() {
    return TheClock().unscaledDelta;
}

double Time::Now() {
    return TheClock().now;
}

double Time::UnscaledNow() {
    return TheClock().unscaledNow;
}

int Time::FrameCount() {
    return TheClock().frameCount;
}

float Time::Scale() {
    return TheClock().scale;
}

void Time::SetScale(float scale) {
    // Zero, a negative value and NaN all give 0, which stops scaled time.
    TheClock().scale = scale > 0 ? std::min(scale, kHighestScale) : 0;
}

void Time::BeginFrame(float seconds) {
    Clock& clock = TheClock();
    ++clock.frameCount;
    clock.unscaledDelta = seconds;
    // Capped before scaling: a frame of 2 seconds at scale 3 advances scaled time by 1 second.
    clock.delta = std::min(seconds, kLongestFrame) * clock.scale;
    clock.unscaledNow += seconds;
    clock.now += clock.delta;
}

bool Time::NextFixedStep() {
    Clock& clock = TheClock();
    // With 0.05 seconds due, two steps are granted and the remaining 0.01 waits for a later frame.
    // Call until false, as that also makes Delta answer the frame's length again.
    clock.inFixedStep = clock.fixedNow + FixedDelta() <= clock.now;
    if (clock.inFixedStep) {
        clock.fixedNow += FixedDelta();
    }
    return clock.inFixedStep;
}

}
