/*
 * Moves the clock while the state is Play. SetState decides whether the clock first has to ease
 * back to the start time; Update then gathers frame time and hands it to StepReturn or
 * StepForward. StepReturn ends by calling Play again, which clears the return, and StepForward
 * runs on past midnight until it meets the start time and stops. Both count in _time, so Play sets
 * it to zero.
 */
#include "energy/day/TimeOfDayPlayer.h"

#include "energy/day/TimeOfDay.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/Time.h"

#include <cmath>

namespace orvanta {

void TimeOfDayPlayer::SetState(VideoPlayerState state) {
    if (state == _state || !_timeOfDay) {
        return;
    }
    const bool fromRest = _state == VideoPlayerState::Unset || _state == VideoPlayerState::Stop;
    // Read before the clock is set below. A clock that was set just now has nothing to return
    // from, even if its window kept it away from the start time.
    const bool wasSet = _timeOfDay->IsSet();
    if (state == VideoPlayerState::Play) {
        SetClockIfUnset();
    }
    // Worked out anew at each change of state. Pausing during a return therefore drops it, and the
    // next Play runs forward from where the clock stands.
    _playToStart = fromRest && wasSet && _timeOfDay->Time() != _startTime;
    _state = state;
    if (state == VideoPlayerState::Play && _playToStart) {
        _playToStartFrom = _timeOfDay->Time();
        _playToStartTo = _startTime;
    }
    _stateChange.Raise(state);
}

void TimeOfDayPlayer::Play() {
    SetState(VideoPlayerState::Play);
    _time = 0;
    SetEnabled(true);
}

void TimeOfDayPlayer::Pause() {
    SetState(VideoPlayerState::Pause);
    SetEnabled(false);
}

void TimeOfDayPlayer::Stop() {
    // Switches the component off, which SetState alone does not do. From Play, listeners hear
    // Pause and then Stop.
    Pause();
    SetState(VideoPlayerState::Stop);
}

void TimeOfDayPlayer::TogglePlayPause() {
    if (_state == VideoPlayerState::Play) {
        Pause();
    } else {
        Play();
    }
}

void TimeOfDayPlayer::DebugSetOffset(int minutes) {
    if (_timeOfDay) {
        SetClockIfUnset();
        // The sum is made in double, because two large ints could overflow before SetTime wraps
        // the result.
        _timeOfDay->SetTime(
            platform::TruncateToInt(static_cast<double>(_timeOfDay->Time()) + minutes));
    }
}

void TimeOfDayPlayer::SetClockIfUnset() {
    if (!_timeOfDay->IsSet()) {
        _timeOfDay->SetTime(_startTime);
    }
}

void TimeOfDayPlayer::Update() {
    if (_state != VideoPlayerState::Play || !_timeOfDay) {
        return;
    }
    _time += platform::Time::Delta();
    if (_playToStart) {
        StepReturn();
    } else {
        StepForward();
    }
}

void TimeOfDayPlayer::StepReturn() {
    // A duration of zero gives 1 without a division, so the return ends in its first frame if the
    // curve reaches 1 there.
    const float elapsed = _time < _playToStartDuration ? _time / _playToStartDuration : 1;
    const float progress = _curvePlayToStart.Evaluate(elapsed);
    _timeOfDay->SetTime(platform::TruncateToInt(platform::Lerp(
        static_cast<float>(_playToStartFrom), static_cast<float>(_playToStartTo), progress)));
    // The curve's value ends the return, not the elapsed time, so the curve has to reach 1 at its
    // end.
    if (progress >= 1) {
        // Coming from Pause, Play is announced once more and starts no second return.
        _state = VideoPlayerState::Pause;
        Play();
    }
}

void TimeOfDayPlayer::StepForward() {
    if (_time <= _secondsPerMinute) {
        return;
    }
    // A minute shorter than a frame makes a step of whole days. Only what is left over moves the
    // clock, but a whole day always comes past the start time.
    const double minutes =
        std::max(1.0, std::trunc(static_cast<double>(_time) / _secondsPerMinute));
    // With zero seconds per minute the count is infinite. The waiting time is then dropped, and
    // the clock jumps to the start time if it stands before it, or else stays.
    const bool isCounted = std::isfinite(minutes);
    // Keeps the part of a minute that was not used: at one second per minute, 2.5 seconds move the
    // clock by 2 and leave 0.5.
    _time = isCounted ? static_cast<float>(_time - minutes * _secondsPerMinute) : 0;
    const int move = isCounted ? static_cast<int>(std::fmod(minutes, TimeOfDay::MinutesPerDay)) : 0;

    const int now = _timeOfDay->Time();
    // Being before the start time means that midnight has passed. With a start of 600 and the
    // default window, 1438 plus 4 wraps to 2 and runs on, while 598 plus 3 would pass 600 and so
    // ends exactly there.
    if (now < _startTime && (minutes >= TimeOfDay::MinutesPerDay || now + move >= _startTime)) {
        _timeOfDay->SetTime(_startTime);
        Stop();
    } else {
        _timeOfDay->SetTime(now + move);
    }
}

void TimeOfDayPlayer::Describe(platform::TypeBuilder<TimeOfDayPlayer>& type) {
    type.Field("_timeOfDay", &TimeOfDayPlayer::_timeOfDay)
        .Field("_secondsPerMinute", &TimeOfDayPlayer::_secondsPerMinute)
        .Field("_curvePlayToStart", &TimeOfDayPlayer::_curvePlayToStart)
        .Field("_playToStartDuration", &TimeOfDayPlayer::_playToStartDuration)
        .Field("_startTime", &TimeOfDayPlayer::_startTime)
        .Field("_stateChange", &TimeOfDayPlayer::_stateChange)
        .Property("State", &TimeOfDayPlayer::State, &TimeOfDayPlayer::SetState)
        .Handler("Play", &TimeOfDayPlayer::Play)
        .Handler("Pause", &TimeOfDayPlayer::Pause)
        .Handler("Stop", &TimeOfDayPlayer::Stop)
        .Handler("TogglePlayPause", &TimeOfDayPlayer::TogglePlayPause)
        .Handler("DebugSetOffset", &TimeOfDayPlayer::DebugSetOffset);
}

}
