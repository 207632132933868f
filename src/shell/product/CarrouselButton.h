/*
 * Declares a link that tells a tap from a drag. A press arms the click, a drag disarms it, and the
 * release raises it only if it is still armed.
 */
#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/events/PointerHandlers.h"

namespace orvanta {

namespace platform {
class Text;
}

/// A carrousel link's click, which a drag that turns the carrousel calls off.
class CarrouselButton final : public platform::Component,
                              public platform::PressHandler,
                              public platform::DragHandler {
public:
    Event<>& OnClick() { return _onClick; }

    void OnPointerDown(const platform::PointerEvent&) override { SetValidClick(true); }
    // One drag event is enough to call the click off, and dragging back onto the link does not
    // restore it; only a new press does.
    void OnDrag(const platform::PointerEvent&) override { SetValidClick(false); }
    void OnBeginDrag(const platform::PointerEvent&) override { SetValidClick(false); }
    void OnPointerUp(const platform::PointerEvent& event) override;

    static void Describe(platform::TypeBuilder<CarrouselButton>& type);

private:
    void SetValidClick(bool valid);

    Ref<platform::Text> _txtElement;
    Color _normalColor;
    Color _highlightColor;
    // Starts unset, so a release without a press before it raises nothing.
    bool _validClick = false;
    Event<> _onClick;
};

}
