/*
 * Lets events be wired to the moments of a component's life, each with an immediate event and a
 * list of delayed ones. Every hook passes its own pair to Evaluate, which holds the shared logic.
 */
#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace orvanta {

/// Raises events at the moments of its own life, at once and after delays.
class LifecycleEvent final : public platform::Component {
public:
    // One delayed event with its own kind of delay. The kind decides which of the two delay values
    // is read; the other is ignored.
    class LifecycleEventDelayed {
    public:
        enum class EDelayType { Frames, Seconds };

        EDelayType DelayType() const { return _delayType; }
        int DelayFrames() const { return _iDelayFrames; }
        float DelaySeconds() const { return _fDelaySeconds; }
        const Event<>& OnEvent() const { return _onEvent; }

        static void Describe(platform::TypeBuilder<LifecycleEventDelayed>& type);

    private:
        EDelayType _delayType = EDelayType::Frames;
        // Zero or less means no waiting at all, whereas a delay in seconds goes through a routine
        // whatever its length.
        int _iDelayFrames = 1;
        float _fDelaySeconds = 1;
        Event<> _onEvent;
    };

    // The one moment that is not a lifecycle hook: it comes when something calls it, and as often
    // as it is called.
    void OnCustom() { Evaluate(_onCustom, _onCustomDelayed); }

    void FirstUpdate() override { Evaluate(_onFirstUpdate, _onFirstUpdateDelayed); }
    void Activated() override { Evaluate(_onActivate, _onActivateDelayed); }
    void Deactivated() override { Evaluate(_onDeactivate, _onDeactivateDelayed); }
    void Removed() override { Evaluate(_onRemove, _onRemoveDelayed); }

    static void Describe(platform::TypeBuilder<LifecycleEvent>& type);

private:
    using DelayedEvents = std::vector<LifecycleEventDelayed>;

    void Evaluate(const Event<>& event, const DelayedEvents& delayed);
    static Routine RaiseLater(LifecycleEventDelayed entry);

    Event<> _onFirstUpdate;
    DelayedEvents _onFirstUpdateDelayed;
    Event<> _onActivate;
    DelayedEvents _onActivateDelayed;
    Event<> _onDeactivate;
    DelayedEvents _onDeactivateDelayed;
    Event<> _onRemove;
    DelayedEvents _onRemoveDelayed;
    Event<> _onCustom;
    DelayedEvents _onCustomDelayed;
};

}
