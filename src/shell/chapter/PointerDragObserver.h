/*
 * Declares a component that saves the position of a press and, on release, tells its listeners of
 * a move to the left or right.
 */
#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/events/PointerHandlers.h"

namespace orvanta {

namespace platform {
struct PointerEvent;
}

/// Recognises a sideways swipe of at least so many pixels on its element.
class PointerDragObserver final : public platform::Component, public platform::PressHandler {
public:
    using PointerDraggedRange = Event<>;

    PointerDraggedRange& OnMovedLeft() { return _onMovedLeft; }
    PointerDraggedRange& OnMovedRight() { return _onMovedRight; }

    void OnPointerDown(const platform::PointerEvent& event) override {
        startPosition = event.position;
    }
    void OnPointerUp(const platform::PointerEvent& event) override;

    static void Describe(platform::TypeBuilder<PointerDragObserver>& type);

private:
    // At 0 every release would count as a move, one without movement as a move to the right.
    float _range = 150;
    PointerDraggedRange _onMovedLeft;
    PointerDraggedRange _onMovedRight;
    Vector2 startPosition;
};

}
