/*
 * Raises the click on release if the press is still valid, and keeps the text's colour in step
 * with that state.
 */
#include "shell/product/CarrouselButton.h"

#include "content_framework/Elements.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/ui/text/Text.h"

namespace orvanta {

void CarrouselButton::OnPointerUp(const platform::PointerEvent&) {
    if (_validClick) {
        _onClick.Raise();
    }
    // Cleared after every release, so each click needs a new press and the text returns to its
    // normal colour.
    SetValidClick(false);
}

// The only place that changes the flag, so the highlight shows exactly when a release would count
// as a click.
void CarrouselButton::SetValidClick(bool valid) {
    _validClick = valid;
    Elements::SetColor(_txtElement, valid ? _highlightColor : _normalColor);
}

void CarrouselButton::Describe(platform::TypeBuilder<CarrouselButton>& type) {
    type.Field("_txtElement", &CarrouselButton::_txtElement)
        .Field("_normalColor", &CarrouselButton::_normalColor)
        .Field("_highlightColor", &CarrouselButton::_highlightColor)
        .Field("onClick", &CarrouselButton::_onClick);
}

}
