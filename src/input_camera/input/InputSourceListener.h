/*
 * Declares a component that remembers the last pointer source reported and raises events when
 * another one takes its place.
 */
#pragma once

#include "input_camera/input/InputEventArgs.h"
#include "platform/scene/Component.h"

namespace orvanta {

/// Tells wiring when the user changes between mouse and touch.
class InputSourceListener final : public platform::Component {
public:
    // Single bits, so that they combine: PointerDown with PointerUp is 5, and Register tests each
    // bit on its own.
    enum class EInputSourceListenerMode { PointerDown = 1, PointerPress = 2, PointerUp = 4 };
    friend void EnableFlags(EInputSourceListenerMode);

    using EPointerSourceEvent = Event<EPointerSource>;

    void Register();
    void Unregister();
    /// Reports the source, unless it is the last one reported.
    void Invoke(EPointerSource source);

    void FirstUpdate() override;
    // The subscriptions hold this object's address, so they must end when it goes.
    void Removed() override { Unregister(); }

    static void Describe(platform::TypeBuilder<InputSourceListener>& type);

private:
    void HandlePointerDown(Object*, PointerDownEventArgs& e) { Invoke(e.Source); }
    void HandlePointerUp(Object*, PointerUpEventArgs& e) { Invoke(e.Source); }
    void HandlePointerPress(Object*, PointerHoldEventArgs& e) { Invoke(e.Source); }

    // Empty until the first report, so that even the source in _sourceInitial counts as a change
    // once.
    std::optional<EPointerSource> _sourceLast;
    EPointerSource _sourceInitial = EPointerSource::PointerSourceMouse;
    EInputSourceListenerMode _mode = EInputSourceListenerMode::PointerDown;
    EPointerSourceEvent _onPointerChanged;
    Event<> _onPointerMouse;
    Event<> _onPointerTouch;
    Event<> _onPointerKey;
    Event<> _onPointerAxis;
};

}
