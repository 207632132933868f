/*
 * Raises the click event for clicks that the selectable base accepts, and ignores the others.
 */
#include "platform/ui/controls/Button.h"

#include "platform/reflect/TypeBuilder.h"

namespace orvanta::platform {

void Button::OnPointerClick(const PointerEvent& event) {
    if (Accepts(event)) {
        _clicked.Raise();
    }
}

void Button::Describe(TypeBuilder<Button>& type) {
    type.Base<Selectable>().Field("Clicked", &Button::_clicked);
}

}
