/*
 * Writes the element before the base raises TextChanged, so listeners find it up to date; without
 * an element the event is still raised.
 */
#include "content_framework/localisation/UILocalisedText.h"

namespace orvanta {

OptionalText UILocalisedText::Text() {
    const platform::Text* element = Reference();
    return element ? OptionalText(element->Content()) : std::nullopt;
}

void UILocalisedText::SetText(const std::string& text) {
    if (platform::Text* element = Reference()) {
        element->SetContent(text);
    }
    LocalisedText::SetText(text);
}

}
