#pragma once

#include "platform/base/Types.h"

#include <string>

namespace orvanta {

class LocalisedText;

namespace platform {
class Component;
class Graphic;
class SceneObject;
class Selectable;
class Text;
}

/// Writing to interface elements that a scene is free to leave out: each does nothing for null.
class Elements {
public:
    static std::string TextOf(const platform::Text* element);
    static void SetText(platform::Text* element, const std::string& text);
    static void SetTextID(LocalisedText* element, const std::string& id);
    static void SetColor(platform::Graphic* element, Color color);
    static void SetActive(platform::SceneObject* object, bool active);
    /// Switches the element's whole object.
    static void SetActive(platform::Component* element, bool active);
    static void SetInteractable(platform::Selectable* element, bool interactable);
};

}
