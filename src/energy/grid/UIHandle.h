#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/events/PointerHandlers.h"

namespace orvanta {

namespace platform {
class CanvasGroup;
}

/// A screen element that follows the pointer while it is dragged. Meanwhile it is half
/// transparent, and the camera takes no input.
class UIHandle final : public platform::Component, public platform::DragHandler {
public:
    struct EventData {
        platform::PointerEvent PointerEventData;

        static void Describe(platform::TypeBuilder<EventData>&) {}
    };
    using EventDataArgumentEvent = Event<EventData>;

    Event<>& DragBegin() { return _dragBegin; }
    Event<>& Dragging() { return _dragging; }
    Event<>& DragEnd() { return _dragEnd; }
    EventDataArgumentEvent& DragBeginExtended() { return _dragBeginExtended; }
    EventDataArgumentEvent& DraggingExtended() { return _draggingExtended; }
    EventDataArgumentEvent& DragEndExtended() { return _dragEndExtended; }

    bool DragBeginWasInvoked() const { return _dragBeginWasInvoked; }
    void SetDragBeginWasInvoked(bool invoked) { _dragBeginWasInvoked = invoked; }
    /// The one on the handle's own object, unless another is set.
    platform::CanvasGroup* CanvasGroup();
    void SetCanvasGroup(platform::CanvasGroup* group);

    void Show();
    void Hide();

    void OnBeginDrag(const platform::PointerEvent& event) override;
    void OnDrag(const platform::PointerEvent& event) override;
    void OnEndDrag(const platform::PointerEvent& event) override;

    static void Describe(platform::TypeBuilder<UIHandle>& type);

private:
    void Begin(const platform::PointerEvent& event);

    Event<> _dragBegin;
    Event<> _dragging;
    Event<> _dragEnd;
    EventDataArgumentEvent _dragBeginExtended;
    EventDataArgumentEvent _draggingExtended;
    EventDataArgumentEvent _dragEndExtended;
    Ref<platform::CanvasGroup> _canvasGroup;
    bool _dragBeginWasInvoked = false;
};

}
