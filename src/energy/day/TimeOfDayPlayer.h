#pragma once

#include "platform/math/Curve.h"
#include "platform/scene/Component.h"
#include "rendering/video/VideoPlayerState.h"

namespace orvanta {

class TimeOfDay;

/// Runs the clock through one day, from the start time round to the start time. Playing from a
/// stop first eases the clock back there.
class TimeOfDayPlayer final : public platform::Component {
public:
    VideoPlayerState State() const { return _state; }
    void SetState(VideoPlayerState state);
    VideoPlayerStateArgumentEvent& StateChange() { return _stateChange; }

    void Play();
    void Pause();
    /// Goes through Pause.
    void Stop();
    void TogglePlayPause();
    void DebugSetOffset(int minutes);

    /// Nothing steps the clock while the player is switched off; a playing one goes on once it is
    /// switched on again.
    void Update() override;

    static void Describe(platform::TypeBuilder<TimeOfDayPlayer>& type);

private:
    void SetClockIfUnset();
    void StepReturn();
    void StepForward();

    Ref<TimeOfDay> _timeOfDay;
    float _secondsPerMinute = 1;
    platform::Curve _curvePlayToStart;
    float _playToStartDuration = 2;
    int _startTime = 600;
    VideoPlayerStateArgumentEvent _stateChange;

    /// Seconds since the last step, or since the return began.
    float _time = 0;
    VideoPlayerState _state = VideoPlayerState::Unset;
    bool _playToStart = false;
    int _playToStartFrom = 0;
    int _playToStartTo = 0;
};

}
