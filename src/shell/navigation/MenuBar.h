#pragma once

#include "platform/scene/Component.h"
#include "shell/navigation/OrderedSlot.h"

#include <utility>
#include <vector>

namespace orvanta {

/// The four slots of the menu bar, into which chapters put their own buttons.
class MenuBar final : public platform::Component {
public:
    enum class MenuBarItemPosition { Left, Center, Right, Special };
    using MenuBarItem = OrderedSlot::Item;

    void AddItem(platform::Transform* object, int order, MenuBarItemPosition position);
    void AddLeft(platform::Transform* object) {
        AddItem(object, OrderedSlot::kLast, MenuBarItemPosition::Left);
    }
    void AddCenter(platform::Transform* object) {
        AddItem(object, OrderedSlot::kLast, MenuBarItemPosition::Center);
    }
    void AddRight(platform::Transform* object) {
        AddItem(object, OrderedSlot::kLast, MenuBarItemPosition::Right);
    }
    void AddSpecial(platform::Transform* object) {
        AddItem(object, OrderedSlot::kLast, MenuBarItemPosition::Special);
    }
    /// Destroys the object.
    void RemoveItem(platform::Transform* object, MenuBarItemPosition position);

    static void Describe(platform::TypeBuilder<MenuBar>& type);

private:
    /// None for a position outside the four.
    std::pair<OrderedSlot*, platform::Transform*> SlotAt(MenuBarItemPosition position);

    Ref<platform::Transform> _parentLeft;
    Ref<platform::Transform> _parentCenter;
    Ref<platform::Transform> _parentRight;
    Ref<platform::Transform> _parentSpecial;
    OrderedSlot _leftItems;
    OrderedSlot _centerItems;
    OrderedSlot _rightItems;
    OrderedSlot _specialItems;
};

/// Puts a chapter's objects into the menu bar for as long as the chapter lasts.
class MenuBarAdd final : public platform::Component {
public:
    struct Item {
        Ref<platform::Transform> _transform;
        MenuBar::MenuBarItemPosition _position = MenuBar::MenuBarItemPosition::Left;
        int _order = 0;

        static void Describe(platform::TypeBuilder<Item>& type);
    };

    void FirstUpdate() override;
    void Removed() override;

    static void Describe(platform::TypeBuilder<MenuBarAdd>& type);

private:
    std::vector<Item> _items;
    Ref<MenuBar> _menuBarCache;
};

}
