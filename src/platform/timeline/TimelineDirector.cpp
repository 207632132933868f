/*
 * Moves a playhead through a timeline once a frame and tells the clips under it to start, process
 * and stop. Play builds the list of behaviours on first use, AfterUpdate advances _time and calls
 * Evaluate, and LeaveClips ends whatever is active on a pause, a loop or a stop. A non-null _clips
 * means built, playing or paused, while _playing tells these two apart. Behaviours, tracks and
 * listeners may call back into the director, so its state is read again after they run.
 */
#include "platform/timeline/TimelineDirector.h"

#include "platform/math/Scalar.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Time.h"
#include "platform/timeline/AnimationTrack.h"
#include "platform/timeline/CameraTrack.h"

namespace orvanta::platform {

void TimelineDirector::SetTimeline(platform::Timeline* timeline) {
    // The built clips point into the old timeline's tracks, so they are ended and dropped before
    // the swap.
    Stop();
    _timeline = timeline;
}

Object* TimelineDirector::Binding(const TimelineTrack& track) const {
    const auto found = _bindings.find(track.InstanceId());
    // A binding that was set to null still counts as set and hides the track's default.
    return found == _bindings.end() ? track.DefaultBinding() : found->second.Get();
}

void TimelineDirector::Play() {
    if (_timeline && !_clips) {
        Build();
    }
    // Without a timeline nothing was built, and this stays false. After a pause the old list is
    // still there, so the same behaviours go on.
    _playing = _clips != nullptr;
}

void TimelineDirector::Pause() {
    _playing = false;
    LeaveClips();
}

void TimelineDirector::Stop() {
    // Comes before the reset of _time, so that the clips' Stopped calls see the moment that was
    // reached.
    Pause();
    _time = 0.0;
    // The list is gone before the event is raised, so a listener may call Play to build a new one,
    // and a second Stop raises nothing.
    if (std::exchange(_clips, nullptr)) {
        _stopped.Raise();
    }
}

void TimelineDirector::Activated() {
    if (_playOnActivate) {
        Play();
    }
}

void TimelineDirector::AfterUpdate() {
    if (!_playing) {
        return;
    }
    const double duration = Duration();
    const double reached = _time + platform::Time::Delta();
    _time = Clamp(reached, 0.0, duration);
    Evaluate();
    if (!_playing || _time < duration || _atEnd == AtEnd::Hold) {
        return;
    }
    if (_atEnd == AtEnd::Loop && duration > 0.0) {
        LeaveClips();
        // Uses the unclamped time to keep the overshoot: with a duration of 10, a playhead at 9.9
        // and a delta of 0.3, the frame is evaluated at 10 and the next one goes on from 0.2.
        _time = std::fmod(reached, duration);
    } else {
        Stop();
    }
}

void TimelineDirector::Build() {
    _clips = std::make_shared<PlayingClips>();
    for (TimelineTrack* track : _timeline->Tracks()) {
        if (!track) {
            continue;
        }
        track->Build();
        for (std::size_t index = 0; index < track->Clips().size(); ++index) {
            if (auto behaviour = track->Clips()[index].asset->CreateBehaviour()) {
                _clips->push_back({track, index, std::move(behaviour)});
            }
        }
    }
}

void TimelineDirector::Evaluate() {
    const std::shared_ptr<PlayingClips> clips = _clips;
    const Shared<platform::Timeline> timeline = _timeline;
    // Comparing the lists catches a callback that stops and plays again: _playing is true then,
    // but this list is no longer the director's.
    const auto goesOn = [&] { return _playing && _clips == clips; };
    const auto isDue = [&, end = Duration()](const PlayingClip& clip) {
        return clip.track->IsActive(clip.index, _time, end);
    };

    // Clips that share something, such as a video player, let go of it before the next takes it.
    for (PlayingClip& clip : *clips) {
        if (!isDue(clip) && std::exchange(clip.active, false)) {
            clip.behaviour->Stopped(MomentOf(clip));
        }
    }
    for (PlayingClip& clip : *clips) {
        if (goesOn() && isDue(clip) && !std::exchange(clip.active, true)) {
            clip.behaviour->Started(MomentOf(clip));
        }
        // Started may have paused the director, and LeaveClips has then cleared this flag.
        if (clip.active) {
            clip.behaviour->Process(MomentOf(clip));
        }
    }
    for (TimelineTrack* track : timeline->Tracks()) {
        if (track && goesOn()) {
            track->Evaluate(_time, Binding(*track));
        }
    }
}

void TimelineDirector::LeaveClips() {
    const std::shared_ptr<PlayingClips> clips = _clips;
    if (!clips) {
        return;
    }
    for (PlayingClip& clip : *clips) {
        if (std::exchange(clip.active, false)) {
            clip.behaviour->Stopped(MomentOf(clip));
        }
    }
}

ClipMoment TimelineDirector::MomentOf(const PlayingClip& playing) const {
    const TimelineClip& clip = playing.track->Clips()[playing.index];
    // The clamp serves held clips. With a start of 2, a duration of 4 and a speed of 2, a playhead
    // at 5 gives 6 of 8, and one at 9 gives 8.
    return {Clamp(_time - clip.start, 0.0, clip.duration) * clip.speed, clip.duration * clip.speed,
            Binding(*playing.track)};
}

void TimelineDirector::Describe(TypeBuilder<TimelineDirector>& type) {
    using Self = TimelineDirector;
    type.Field("Timeline", &Self::_timeline, &Self::SetTimeline)
        .Field("PlayOnActivate", &Self::_playOnActivate)
        .Field("AtEnd", &Self::_atEnd)
        .Field("Stopped", &Self::_stopped)
        .Property("Time", &Self::Time, &Self::SetTime)
        .Property("Duration", &Self::Duration)
        .Property("IsPlaying", &Self::IsPlaying)
        .Handler("Play", &Self::Play)
        .Handler("Pause", &Self::Pause)
        .Handler("Stop", &Self::Stop);
}

void RegisterTimelineTypes(TypeRegistry& types) {
    types.Add<TimelineDirector>().Add<Timeline>().Add<TimelineTrack>().Add<AnimationTrack>();
    types.Add<CameraTrack>().Add<CameraShot>().Add<CameraBrain>().Add<VirtualCamera>();
}

}
