/*
 * Puts the null check for optional interface elements in one place, so that callers can pass on a
 * field without testing it. Each getter returns a neutral value for null and each setter then does
 * nothing; otherwise the call goes straight to the element. ElementProperty builds its accessors
 * on these functions.
 */
#include "content_framework/Elements.h"

#include "content_framework/localisation/UILocalisedTextBase.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/controls/Selectable.h"
#include "platform/ui/graphics/Graphic.h"
#include "platform/ui/text/Text.h"

namespace orvanta {

std::string Elements::TextOf(const platform::Text* element) {
    return element ? element->Content() : "";
}

std::string Elements::TextIDOf(const LocalisedText* element) {
    return element ? element->ID() : "";
}

// A missing graphic reads as the clear colour, which cannot be told from an element that really is
// clear.
Color Elements::ColorOf(const platform::Graphic* element) {
    return element ? element->GetColor() : Color::Clear();
}

bool Elements::IsActive(const platform::SceneObject* object) {
    return object && object->Active();
}

bool Elements::IsInteractable(const platform::Selectable* element) {
    return element && element->Interactable();
}

void Elements::SetText(platform::Text* element, const std::string& text) {
    if (element) {
        element->SetContent(text);
    }
}

void Elements::SetTextID(LocalisedText* element, const std::string& id) {
    if (element) {
        element->SetID(id);
    }
}

void Elements::SetColor(platform::Graphic* element, Color color) {
    if (element) {
        element->SetColor(color);
    }
}

void Elements::SetActive(platform::SceneObject* object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

// A component has no switch of its own here: its owner is switched, and with it whatever else sits
// on that object.
void Elements::SetActive(platform::Component* element, bool active) {
    if (element) {
        element->Owner().SetActive(active);
    }
}

void Elements::SetInteractable(platform::Selectable* element, bool interactable) {
    if (element) {
        element->SetInteractable(interactable);
    }
}

}
