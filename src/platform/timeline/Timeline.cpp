/*
 * Works out how long tracks and the timeline last and which clips are active, and checks clips
 * once loaded. Loaded sorts them by start, and IsActive relies on that order when it takes an
 * index's neighbours for the previous and the next clip.
 */
#include "platform/timeline/Timeline.h"

#include "platform/reflect/TypeBuilder.h"

#include <algorithm>

namespace orvanta::platform {

double TimelineTrack::EndTime() const {
    double end = 0.0;
    for (const TimelineClip& clip : _clips) {
        end = std::max(end, clip.End());
    }
    return end;
}

bool TimelineTrack::IsActive(std::size_t index, double time, double timelineEnd) const {
    const TimelineClip& clip = _clips[index];
    if (time < clip.start) {
        const TimelineClip* previous = index > 0 ? &_clips[index - 1] : nullptr;
        // Holding before reaches back to the end of the previous clip, and gives way entirely if
        // that one holds after.
        return clip.holdBefore && (!previous || (!previous->holdAfter && time >= previous->End()));
    }
    const bool nextHasStarted = index + 1 < _clips.size() && time >= _clips[index + 1].start;
    // A clip that reaches the timeline's end stays active beyond it. With clips over 0 to 2 and 5
    // to 8 and an end of 8, the second is active at 9, but the first at 3 only if it holds after.
    return time < clip.End() || clip.End() >= timelineEnd || (clip.holdAfter && !nextHasStarted);
}

void TimelineTrack::Loaded() {
    for (const TimelineClip& clip : _clips) {
        if (!clip.asset || !Accepts(*clip.asset)) {
            throw DataError("a clip has no asset, or one that a " + ClassName() + " does not take");
        }
        // Written as a negation so that NaN, which fails every comparison, is refused too.
        if (!(clip.duration > 0.0 && clip.speed > 0.0)) {
            throw DataError("a clip's duration and speed have to be above 0");
        }
    }
    // Stable, so clips with equal starts keep their loaded order.
    std::ranges::stable_sort(_clips, {}, &TimelineClip::start);
}

double Timeline::Duration() const {
    double duration = 0.0;
    for (const TimelineTrack* track : _tracks) {
        // An empty track reference counts as 0.
        duration = std::max(duration, track ? track->EndTime() : 0.0);
    }
    return duration;
}

void TimelineClip::Describe(TypeBuilder<TimelineClip>& type) {
    type.Field("Name", &TimelineClip::name)
        .Field("Start", &TimelineClip::start)
        .Field("Duration", &TimelineClip::duration)
        .Field("Speed", &TimelineClip::speed)
        .Field("HoldBefore", &TimelineClip::holdBefore)
        .Field("HoldAfter", &TimelineClip::holdAfter)
        .Field("Asset", &TimelineClip::asset);
}

void TimelineTrack::Describe(TypeBuilder<TimelineTrack>& type) {
    type.Field("Binding", &TimelineTrack::_binding).Field("Clips", &TimelineTrack::_clips);
}

void Timeline::Describe(TypeBuilder<Timeline>& type) {
    type.Field("Tracks", &Timeline::_tracks);
}

}
