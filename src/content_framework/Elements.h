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

/// Reading and writing interface elements that a scene is free to leave out: a missing element
/// reads as empty, clear or off, and ignores what is written to it.
class Elements {
public:
    static std::string TextOf(const platform::Text* element);
    static std::string TextIDOf(const LocalisedText* element);
    static Color ColorOf(const platform::Graphic* element);
    static bool IsActive(const platform::SceneObject* object);
    static bool IsInteractable(const platform::Selectable* element);

    static void SetText(platform::Text* element, const std::string& text);
    static void SetTextID(LocalisedText* element, const std::string& id);
    static void SetColor(platform::Graphic* element, Color color);
    static void SetActive(platform::SceneObject* object, bool active);
    /// Switches the element's whole object.
    static void SetActive(platform::Component* element, bool active);
    static void SetInteractable(platform::Selectable* element, bool interactable);
};

/// The class of a field, from a pointer to it.
template <class>
struct ElementFieldOwner;
template <class Owner, class Element>
struct ElementFieldOwner<Element Owner::*> {
    using Type = Owner;
};

/// Getters and setters, for a Describe, of a property that passes through to the element that a
/// component holds in `field`, with the rules of Elements. ElementProperty<&Self::_go>::Active,
/// say.
template <auto field>
struct ElementProperty {
    using Owner = typename ElementFieldOwner<decltype(field)>::Type;

    static bool Active(const Owner& owner) { return Elements::IsActive(owner.*field); }
    static void SetActive(Owner& owner, bool active) { Elements::SetActive(owner.*field, active); }
    static bool Interactable(const Owner& owner) { return Elements::IsInteractable(owner.*field); }
    static void SetInteractable(Owner& owner, bool interactable) {
        Elements::SetInteractable(owner.*field, interactable);
    }
    static std::string TextID(const Owner& owner) { return Elements::TextIDOf(owner.*field); }
    static void SetTextID(Owner& owner, const std::string& id) {
        Elements::SetTextID(owner.*field, id);
    }
};

}
