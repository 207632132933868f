/*
 * Slows, measures and caps the frame rate through three independent components. BlockThread and
 * TargetFramerate both write the global settings of FramePacer, so the last one to write wins.
 * TargetFramerate applies its cap at the moment its trigger names, and every way of applying it
 * ends in DestroyCheck, which keeps the component only if a key can toggle the cap.
 */
#include "content_framework/diagnostics/FrameRateTools.h"

#include "content_framework/WaitFrames.h"
#include "core/components/ComponentHelper.h"
#include "input_camera/input/InputHelper.h"
#include "platform/base/Log.h"
#include "platform/input/Input.h"
#include "platform/math/Random.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/Time.h"
#include "platform/window/FramePacer.h"

#include <limits>
#include <numeric>
#include <thread>

namespace orvanta {

using platform::FramePacer;

void BlockThread::Created() {
    // The pacer's own cap and the vertical sync are taken out, so that the sleep in Update sets
    // the pace.
    FramePacer::SetTargetFrameRate(FramePacer::kDefaultRate);
    FramePacer::SetVSyncCount(0);
}

void BlockThread::Update() {
    // The highest rate is drawn too, unless it is the highest int, which has no int above it.
    const int above = _iFPSMax < std::numeric_limits<int>::max() ? _iFPSMax + 1 : _iFPSMax;
    // At least 1, so that a minimum of 0 or less cannot lead to a division by zero or a negative
    // rate.
    const int rate = std::max(1, platform::Random::Range(_iFPSMin, above));
    // At a rate of 20 a frame may take 50 ms; after a delta of 30 ms, about 20 ms are slept. A
    // longer delta makes the rest negative, and sleep_for then returns without waiting.
    const std::chrono::duration<float> rest(1.0f / static_cast<float>(rate) -
                                            platform::Time::UnscaledDelta());
    std::this_thread::sleep_for(std::chrono::duration_cast<std::chrono::milliseconds>(rest));
}

void FrametimeCounter::Created() {
    // The described range admits 0, but Update writes to the first slot and divides by the size,
    // so one slot is the least.
    _nFrameAverage = std::max(1, _nFrameAverage);
    _frametimes.resize(_nFrameAverage);
}

void FrametimeCounter::Update() {
    _frametimes[_index++] = platform::Time::UnscaledDelta();
    // The blocks do not overlap: with 12 slots the mean is raised at the 12th update, the 24th and
    // so on. The index is reset first, so it is valid even if a listener throws.
    if (_index == _frametimes.size()) {
        _index = 0;
        _frametimeChanged.Raise(std::accumulate(_frametimes.begin(), _frametimes.end(), 0.0f) /
                                static_cast<float>(_frametimes.size()));
    }
}

int TargetFramerate::TargetFramerateValue() const {
    return FramePacer::TargetFrameRate();
}

void TargetFramerate::SetTargetFramerateValue(int value) {
    constexpr int kHighestCap = 200;
    // Only the first call saves the sync count. Saving it again under a cap would store the 0 set
    // below and lose the count to restore.
    _iVSyncCountBak = _iVSyncCountBak.value_or(FramePacer::VSyncCount());
    // Both ends belong to the cap: 0 and 200 are passed on, while -1 or 201 restores the saved
    // sync count and the default rate.
    const bool capped = value >= 0 && value <= kHighestCap;
    FramePacer::SetVSyncCount(capped ? 0 : *_iVSyncCountBak);
    FramePacer::SetTargetFrameRate(capped ? value : FramePacer::kDefaultRate);
    Log::Info("[TargetFramerate.TargetFramerateValue] value: {}", TargetFramerateValue());
}

void TargetFramerate::DestroyCheck() {
    if (_keycodeTrigger == platform::KeyCode::None) {
        ComponentHelper::ComponentDestroyDeleteEmptySceneObject(this, true, false);
    }
}

void TargetFramerate::Created() {
    if (_trigger == ETrigger::OnCreate) {
        Apply();
    }
}

void TargetFramerate::Activated() {
    // Starts the whole delay again, not just the frames that were left.
    if (_applyDue) {
        StartRoutine(ApplyLater());
    }
}

void TargetFramerate::FirstUpdate() {
    if (_trigger == ETrigger::OnFirstUpdate) {
        Apply();
    } else if (_trigger == ETrigger::Delayed) {
        // Set before the routine starts, so that a routine that finishes within the call leaves
        // the flag cleared.
        _applyDue = true;
        StartRoutine(ApplyLater());
    }
}

void TargetFramerate::Update() {
    if (_keycodeTrigger != platform::KeyCode::None && !InputHelper::IsTyping() &&
        platform::Input::KeyUp(_keycodeTrigger)) {
        // Any rate but the default counts as capped, even one that was set elsewhere, so releasing
        // the key lifts that too.
        const bool capped = TargetFramerateValue() != FramePacer::kDefaultRate;
        SetTargetFramerateValue(capped ? FramePacer::kDefaultRate : _iTargetFramerate);
    }
}

void TargetFramerate::Apply() {
    SetTargetFramerateValue(_iTargetFramerate);
    DestroyCheck();
}

Routine TargetFramerate::ApplyLater() {
    co_await WaitFrames(_iDelayFrames);
    // Cleared before Apply, which may remove this component; no member is touched after that.
    _applyDue = false;
    Apply();
}

void BlockThread::Describe(platform::TypeBuilder<BlockThread>& type) {
    type.Field("_iFPSMin", &BlockThread::_iFPSMin).Field("_iFPSMax", &BlockThread::_iFPSMax);
}

void FrametimeCounter::Describe(platform::TypeBuilder<FrametimeCounter>& type) {
    type.Field("_nFrameAverage", &FrametimeCounter::_nFrameAverage)
        .Range(0, 10'000)
        .Field("_frametimeChanged", &FrametimeCounter::_frametimeChanged);
}

void TargetFramerate::Describe(platform::TypeBuilder<TargetFramerate>& type) {
    type.Field("_iTargetFramerate", &TargetFramerate::_iTargetFramerate)
        .Field("_trigger", &TargetFramerate::_trigger)
        .Field("_iDelayFrames", &TargetFramerate::_iDelayFrames)
        .Field("_keycodeTrigger", &TargetFramerate::_keycodeTrigger)
        .Property("TargetFramerateValue", &TargetFramerate::TargetFramerateValue,
                  &TargetFramerate::SetTargetFramerateValue)
        .Handler("DestroyCheck", &TargetFramerate::DestroyCheck);
}

}
