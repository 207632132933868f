#pragma once

#include "platform/timeline/Timeline.h"

#include <map>

namespace orvanta::platform {

class TypeRegistry;

/// Plays a timeline in scaled time, after the frame's updates. Deactivating it stops it.
class TimelineDirector final : public Component {
public:
    static constexpr int kExecutionOrder = -100;

    enum class AtEnd { Stop, Hold, Loop };

    platform::Timeline* Timeline() const { return _timeline; }
    void SetTimeline(platform::Timeline* timeline);
    Object* Binding(const TimelineTrack& track) const;
    void SetBinding(const TimelineTrack& track, Object* binding) {
        _bindings[track.InstanceId()] = binding;
    }

    double Duration() const { return _timeline ? _timeline->Duration() : 0.0; }
    /// In seconds. A jump shows in the next frame that is played.
    double Time() const { return _time; }
    void SetTime(double seconds) { _time = seconds; }
    bool IsPlaying() const { return _playing; }

    /// Starts, or goes on after a pause.
    void Play();
    void Pause();
    /// Goes back to the start. What the tracks have set stays as it is.
    void Stop();

    /// Raised when playback ends, by Stop or at the end of the timeline.
    Event<>& Stopped() { return _stopped; }

    void Activated() override;
    void AfterUpdate() override;
    void Deactivated() override { Stop(); }

    static void Describe(TypeBuilder<TimelineDirector>& type);

private:
    struct PlayingClip {
        Shared<TimelineTrack> track;
        std::size_t index = 0;
        std::unique_ptr<ClipBehaviour> behaviour;
        bool active = false;
    };
    using PlayingClips = std::vector<PlayingClip>;

    void Build();
    void Evaluate();
    void LeaveClips();
    ClipMoment MomentOf(const PlayingClip& clip) const;

    Shared<platform::Timeline> _timeline;
    bool _playOnActivate = false;
    AtEnd _atEnd = AtEnd::Stop;
    Event<> _stopped;

    std::map<int, Ref<Object>> _bindings;
    /// Null while stopped. Shared with a running evaluation, whose listeners may stop the director.
    std::shared_ptr<PlayingClips> _clips;
    double _time = 0.0;
    bool _playing = false;
};

void RegisterTimelineTypes(TypeRegistry& types);

}
