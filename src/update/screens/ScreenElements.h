#pragma once

#include "content_framework/localisation/UILocalisedText.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/controls/Selectable.h"
#include "platform/ui/text/Text.h"

namespace orvanta {

// How the update's screens write to their elements, any of which a scene may leave out.

inline void SetShown(platform::SceneObject* object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

inline void SetUsable(platform::Selectable* control, bool usable) {
    if (control) {
        control->SetInteractable(usable);
    }
}

inline void SetPlainText(platform::Text* element, const std::string& text) {
    if (element) {
        element->SetContent(text);
    }
}

inline void SetTextID(UILocalisedText* element, const std::string& id) {
    if (element) {
        element->SetID(id);
    }
}

}
