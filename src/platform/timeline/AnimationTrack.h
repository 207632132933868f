#pragma once

#include "platform/animation/PropertyTrack.h"
#include "platform/timeline/Timeline.h"

namespace orvanta::platform {

/// Keyed properties over the timeline's own time; it needs no clips.
class AnimationTrack final : public TimelineTrack {
public:
    double EndTime() const override;
    void Evaluate(double time, Object* binding) override;

    static void Describe(TypeBuilder<AnimationTrack>& type);

private:
    std::vector<PropertyTrack> _properties;
};

}
