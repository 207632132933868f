/*
 * Applies every keyed property at the timeline's time, whatever object is bound, and lasts until
 * the latest end among those properties and the clips of the base class.
 */
#include "platform/timeline/AnimationTrack.h"

namespace orvanta::platform {

double AnimationTrack::EndTime() const {
    double end = TimelineTrack::EndTime();
    for (const PropertyTrack& property : _properties) {
        end = std::max<double>(end, property.EndTime());
    }
    return end;
}

void AnimationTrack::Evaluate(double time, Object*) {
    for (const PropertyTrack& property : _properties) {
        property.Apply(static_cast<float>(time));
    }
}

void AnimationTrack::Describe(TypeBuilder<AnimationTrack>& type) {
    type.Base<TimelineTrack>().Field("Properties", &AnimationTrack::_properties);
}

}
