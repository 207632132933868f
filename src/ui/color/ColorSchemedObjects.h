/*
 * Hands a ColorSchemeManager to a list of items, each of which carries its own key. The template
 * keeps the items by value, and its Apply passes the manager to them in list order. How an item is
 * coloured is up to its type, which overrides the item's Apply.
 */
#pragma once

#include "platform/reflect/TypeBuilder.h"
#include "ui/color/ColorSchemeManager.h"

#include <concepts>
#include <vector>

namespace orvanta {

class ColorSchemedObjectsItem {
public:
    virtual ~ColorSchemedObjectsItem() = default;

    SOColorSchemeReference* ID() const { return _ID; }
    void SetID(SOColorSchemeReference* key) { _ID = key; }

    // Does nothing here, so an item type without an override can be listed but stays uncoloured.
    virtual void Apply(const ColorSchemeManager&) {}

    static void Describe(platform::TypeBuilder<ColorSchemedObjectsItem>& type) {
        type.Field("_ID", &ColorSchemedObjectsItem::_ID);
    }

private:
    Shared<SOColorSchemeReference> _ID;
};

/// Colours several things, each by its own key.
template <std::derived_from<ColorSchemedObjectsItem> T>
class ColorSchemedObjects : public ColorSchemeClient {
public:
    const std::vector<T>& Items() const { return _items; }
    void SetItems(const std::vector<T>& items) {
        _items = items;
        Apply();
    }

    void Apply() override {
        // Without a manager the items are kept but not coloured; a later Apply can still do it.
        if (const ColorSchemeManager* manager = ColorManager()) {
            for (T& item : _items) {
                item.Apply(*manager);
            }
        }
    }

    static void Describe(platform::TypeBuilder<ColorSchemedObjects>& type) {
        type.template Base<ColorSchemeClient>().Field("_items", &ColorSchemedObjects::_items);
    }

private:
    std::vector<T> _items;
};

}
