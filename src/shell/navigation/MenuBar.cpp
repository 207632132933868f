/*
 * Routes objects into four ordered slots, each with its own parent transform. AddItem and
 * RemoveItem both pick the slot through SlotAt; the slot then places the object among its siblings
 * by order, or destroys it. MenuBarAdd adds its listed items at its first update and removes them
 * when it is itself removed.
 */
#include "shell/navigation/MenuBar.h"

#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/Transform.h"
#include "shell/FindOnce.h"

namespace orvanta {

void MenuBar::AddItem(platform::Transform* object, int order, MenuBarItemPosition position) {
    if (const auto [slot, parent] = SlotAt(position); slot) {
        slot->Add(object, order, parent);
    }
}

void MenuBar::RemoveItem(platform::Transform* object, MenuBarItemPosition position) {
    // Each slot knows only its own objects, so a position other than the one used for adding
    // removes nothing.
    if (OrderedSlot* slot = SlotAt(position).first) {
        slot->Remove(object);
    }
}

std::pair<OrderedSlot*, platform::Transform*> MenuBar::SlotAt(MenuBarItemPosition position) {
    switch (position) {
        case MenuBarItemPosition::Left:
            return {&_leftItems, _parentLeft};
        case MenuBarItemPosition::Center:
            return {&_centerItems, _parentCenter};
        case MenuBarItemPosition::Right:
            return {&_rightItems, _parentRight};
        case MenuBarItemPosition::Special:
            return {&_specialItems, _parentSpecial};
    }
    // An enum can hold a value that has no name; the null slot makes adding or removing with it do
    // nothing.
    return {nullptr, nullptr};
}

void MenuBarAdd::FirstUpdate() {
    if (MenuBar* bar = FindOnce(_menuBarCache)) {
        for (const Item& item : _items) {
            // Orders 10, 20 and then 10 again end up as 10, 10, 20, with the later 10 second. The
            // slot skips an empty transform.
            bar->AddItem(item._transform, item._order, item._position);
        }
    }
}

void MenuBarAdd::Removed() {
    if (MenuBar* bar = FindOnce(_menuBarCache)) {
        for (const Item& item : _items) {
            // The item must still have the position it was added with, as that chooses the slot.
            bar->RemoveItem(item._transform, item._position);
        }
    }
}

void MenuBar::Describe(platform::TypeBuilder<MenuBar>& type) {
    type.Field("_parentLeft", &MenuBar::_parentLeft)
        .Field("_parentCenter", &MenuBar::_parentCenter)
        .Field("_parentRight", &MenuBar::_parentRight)
        .Field("_parentSpecial", &MenuBar::_parentSpecial)
        .Handler("AddLeft", &MenuBar::AddLeft)
        .Handler("AddCenter", &MenuBar::AddCenter)
        .Handler("AddRight", &MenuBar::AddRight)
        .Handler("AddSpecial", &MenuBar::AddSpecial)
        .Handler("RemoveItem", &MenuBar::RemoveItem);
}

void MenuBarAdd::Item::Describe(platform::TypeBuilder<Item>& type) {
    type.Field("_transform", &Item::_transform)
        .Field("_position", &Item::_position)
        .Field("_order", &Item::_order);
}

void MenuBarAdd::Describe(platform::TypeBuilder<MenuBarAdd>& type) {
    type.Field("_items", &MenuBarAdd::_items);
}

}
