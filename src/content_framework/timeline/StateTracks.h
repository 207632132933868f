#pragma once

#include "content_framework/state/ValueStates.h"
#include "platform/reflect/Value.h"
#include "platform/timeline/Timeline.h"

namespace orvanta {

/// A clip that gives each director a behaviour with the values of its "template".
template <class Behaviour>
class TemplateClipAsset final : public platform::ClipAsset {
public:
    const Behaviour& Template() const { return _template; }

    std::unique_ptr<platform::ClipBehaviour> CreateBehaviour() const override {
        auto behaviour = std::make_unique<Behaviour>();
        platform::CopyValue(platform::TypeOf<Behaviour>(), behaviour.get(), &_template);
        return behaviour;
    }

    static void Describe(platform::TypeBuilder<TemplateClipAsset>& type) {
        type.template Base<platform::ClipAsset>().Field("template", &TemplateClipAsset::_template);
    }

private:
    Behaviour _template;
};

/// Sets the bound state in every frame of its clip. Clips do not blend, and the value stays.
template <class T>
class NumberStateBehaviour final : public platform::ClipBehaviour {
public:
    T Value() const { return _value; }
    void SetValue(T value) { _value = value; }

    void Process(const platform::ClipMoment& moment) override {
        if (auto* state = moment.Bound<NumberState<T>>()) {
            state->SetValue(_value);
        }
    }

    static void Describe(platform::TypeBuilder<NumberStateBehaviour>& type) {
        type.Field("_value", &NumberStateBehaviour::_value);
    }

private:
    T _value{};
};

using FloatStateBehaviour = NumberStateBehaviour<float>;
using FloatStateAsset = TemplateClipAsset<FloatStateBehaviour>;
using FloatStateTrack = platform::TimelineTrackOf<FloatStateAsset>;
using IntStateBehaviour = NumberStateBehaviour<int>;
using IntStateAsset = TemplateClipAsset<IntStateBehaviour>;
using IntStateTrack = platform::TimelineTrackOf<IntStateAsset>;

/// Names a stretch of the timeline, and does nothing else.
class TimelineClipIDBehaviour final : public platform::ClipBehaviour {
public:
    const std::string& ID() const { return _id; }

    static void Describe(platform::TypeBuilder<TimelineClipIDBehaviour>& type) {
        type.Field("_id", &TimelineClipIDBehaviour::_id);
    }

private:
    std::string _id;
};

using TimelineClipIDAsset = TemplateClipAsset<TimelineClipIDBehaviour>;

/// Gives its clips their IDs as names.
class TimelineClipIDTrack final : public platform::TimelineTrackOf<TimelineClipIDAsset> {
public:
    void Build() override {
        for (platform::TimelineClip& clip : EditClips()) {
            clip.name = static_cast<const TimelineClipIDAsset&>(*clip.asset).Template().ID();
        }
    }
};

/// Marks a director for preview in an authoring tool; in the app it does nothing.
class TimelineUpdateInEditor final : public platform::Component {};

}
