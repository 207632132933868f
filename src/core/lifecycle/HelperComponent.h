#pragma once

#include "core/lifecycle/SingletonComponent.h"

namespace orvanta {

/// The lifecycle hub: the frame loop's moments as events, for code that is no component. It makes
/// itself on demand and belongs in no scene.
class HelperComponent final : public SingletonComponentNonNullablePersistent<HelperComponent> {
public:
    /// Others run their work on the hub and count on its events, so content may neither switch
    /// it off nor destroy it: the registered hub's object is held on.
    static HelperComponent* Instance() {
        HelperComponent* hub = SingletonComponentNonNullablePersistent::Instance();
        if (hub) {
            hub->Owner().SetHeldOn(true);
        }
        return hub;
    }

    /// The hub is held alone: one that scene data placed beside other components or above other
    /// objects is left to its scene, which may still switch its object off or change it, and a
    /// request makes the app's own hub instead.
    static bool IsAdoptable(const HelperComponent& found) {
        const platform::SceneObject& owner = found.Owner();
        return owner.Components().size() == 2 && owner.GetTransform().ChildCount() == 0;
    }

    Event<>& StartEvent() { return _startEvent; }
    Event<>& FrameUpdateEvent() { return _frameUpdateEvent; }
    Event<>& LateFrameUpdateEvent() { return _lateFrameUpdateEvent; }
    Event<>& ShutdownEvent() { return _shutdownEvent; }
    Event<>& ApplicationQuitEvent() { return _applicationQuitEvent; }

    static bool ApplicationIsQuitting() { return !Instance() || IgnoreRequests(); }

    void FirstUpdate() override { _startEvent.Raise(); }
    void Update() override { _frameUpdateEvent.Raise(); }
    void AfterUpdate() override { _lateFrameUpdateEvent.Raise(); }

    /// Only the registered hub's end locks requests: one that scene data placed beside it, or
    /// before any request, ends with its scene, and the app's managers go on.
    void Removed() override {
        if (InstanceQuery() == this) {
            SingletonShutdown();
        }
        _shutdownEvent.Raise();
    }

    void Quitting() override {
        SingletonShutdown();
        _applicationQuitEvent.Raise();
    }

private:
    Event<> _startEvent;
    Event<> _frameUpdateEvent;
    Event<> _lateFrameUpdateEvent;
    Event<> _shutdownEvent;
    Event<> _applicationQuitEvent;
};

}
