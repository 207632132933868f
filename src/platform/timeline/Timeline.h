#pragma once

#include "platform/scene/SceneObject.h"

#include <span>

namespace orvanta::platform {

/// Where a clip stands in the frame that is being worked out.
struct ClipMoment {
    /// Seconds from the clip's start, and its length, both at the clip's own speed.
    double time = 0.0;
    double duration = 0.0;
    /// What the track is bound to; it may be null.
    Object* binding = nullptr;

    /// The binding if it is a T, or else the T on the object that is bound.
    template <class T>
    T* Bound() const {
        const auto* object = dynamic_cast<SceneObject*>(binding);
        return object ? object->GetComponent<T>() : dynamic_cast<T*>(binding);
    }
};

/// What one clip does while a director plays it. It lives until the director stops.
class ClipBehaviour : public Object {
public:
    /// The playhead has entered the clip, or the timeline has resumed inside it.
    virtual void Started(const ClipMoment&) {}
    /// In every frame in which the clip is active.
    virtual void Process(const ClipMoment&) {}
    /// The playhead has left it, or the timeline has paused or stopped.
    virtual void Stopped(const ClipMoment&) {}
};

/// The authored content of a clip.
class ClipAsset : public Asset {
public:
    /// Null for a clip that only its track reads.
    virtual std::unique_ptr<ClipBehaviour> CreateBehaviour() const { return nullptr; }
};

/// A stretch of a track, in seconds.
struct TimelineClip {
    std::string name;
    double start = 0.0;
    double duration = 1.0;
    double speed = 1.0;
    /// These keep the clip active, at its first or last moment, as far as its neighbour.
    bool holdBefore = false;
    bool holdAfter = false;
    Shared<ClipAsset> asset;

    double End() const { return start + duration; }

    static void Describe(TypeBuilder<TimelineClip>& type);
};

/// A row of clips that act on one bound object. This class itself takes clips of any kind.
class TimelineTrack : public Asset {
public:
    /// In order of their starts.
    const std::vector<TimelineClip>& Clips() const { return _clips; }
    /// Used unless the director has been given another.
    Object* DefaultBinding() const { return _binding; }

    virtual double EndTime() const;
    bool IsActive(std::size_t clip, double time, double timelineEnd) const;

    /// When a director gets ready to play.
    virtual void Build() {}
    /// In every frame, after the behaviours of its active clips.
    virtual void Evaluate(double /*time*/, Object* /*binding*/) {}

    /// Throws DataError for a clip that the track cannot play.
    void Loaded() override;

    static void Describe(TypeBuilder<TimelineTrack>& type);

protected:
    virtual bool Accepts(const ClipAsset&) const { return true; }
    std::span<TimelineClip> EditClips() { return _clips; }

private:
    Ref<Object> _binding;
    std::vector<TimelineClip> _clips;
};

/// A track for clips of one class.
template <class Clip>
class TimelineTrackOf : public TimelineTrack {
protected:
    bool Accepts(const ClipAsset& asset) const override {
        return dynamic_cast<const Clip*>(&asset) != nullptr;
    }
};

class Timeline final : public Asset {
public:
    const std::vector<Shared<TimelineTrack>>& Tracks() const { return _tracks; }
    /// Up to the end of its last track.
    double Duration() const;

    static void Describe(TypeBuilder<Timeline>& type);

private:
    std::vector<Shared<TimelineTrack>> _tracks;
};

}
