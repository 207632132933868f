#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/events/PointerHandlers.h"

#include <optional>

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

    /// An event is there when scene data gives it, listeners or not, or once code asks for it.
    Event<>& DragBegin() { return Given(_dragBegin); }
    Event<>& Dragging() { return Given(_dragging); }
    Event<>& DragEnd() { return Given(_dragEnd); }
    EventDataArgumentEvent& DragBeginExtended() { return Given(_dragBeginExtended); }
    EventDataArgumentEvent& DraggingExtended() { return Given(_draggingExtended); }
    EventDataArgumentEvent& DragEndExtended() { return Given(_dragEndExtended); }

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
    template <class Raised>
    static Raised& Given(std::optional<Raised>& event) {
        return event ? *event : event.emplace();
    }

    void Begin(const platform::PointerEvent& event);

    std::optional<Event<>> _dragBegin;
    std::optional<Event<>> _dragging;
    std::optional<Event<>> _dragEnd;
    std::optional<EventDataArgumentEvent> _dragBeginExtended;
    std::optional<EventDataArgumentEvent> _draggingExtended;
    std::optional<EventDataArgumentEvent> _dragEndExtended;
    Ref<platform::CanvasGroup> _canvasGroup;
    bool _dragBeginWasInvoked = false;
};

}
