/*
 * Adds to a selectable control an event that is raised when an accepted click arrives.
 */
#pragma once

#include "platform/ui/controls/Selectable.h"

namespace orvanta::platform {

class Button : public Selectable {
public:
    Event<>& Clicked() { return _clicked; }

    void OnPointerClick(const PointerEvent& event) override;

    static void Describe(TypeBuilder<Button>& type);

private:
    Event<> _clicked;
};

}
