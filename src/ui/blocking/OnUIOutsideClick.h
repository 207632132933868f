#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/events/PointerHandlers.h"

namespace orvanta {

/// Holds the UI's selection, and so learns of a press outside its object: for closing pop-ups.
class OnUIOutsideClick final : public platform::Component,
                               public platform::SelectionHandler,
                               public platform::HoverHandler {
public:
    Event<>& ClickedOutside() { return _clickedOutside; }

    void OnDeselect() override;
    void OnPointerEnter(const platform::PointerEvent&) override { SetMouseIsOver(true); }
    void OnPointerExit(const platform::PointerEvent&) override { SetMouseIsOver(false); }

    /// Learns afresh whether the pointer is over it: exits are not told while it is hidden, and a
    /// pop-up shown again under a resting pointer hears no new enter.
    void Activated() override;

    static void Describe(platform::TypeBuilder<OnUIOutsideClick>& type);

private:
    void SetMouseIsOver(bool mouseIsOver);
    void Select();

    Event<> _clickedOutside;
    bool _mouseIsOver = false;
};

}
