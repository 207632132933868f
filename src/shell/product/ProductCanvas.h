#pragma once

#include "platform/scene/Component.h"
#include "shell/navigation/OrderedSlot.h"

#include <vector>

namespace orvanta {

/// Collects the interface pieces of a product chapter under one parent, in order.
class ProductCanvas final : public platform::Component {
public:
    using Item = OrderedSlot::Item;

    void Add(platform::Transform* object) { AddItem(object, OrderedSlot::kLast); }
    void AddItem(platform::Transform* object, int order);
    /// Destroys the object.
    void RemoveItem(platform::Transform* object) { _items.Remove(object); }

    static void Describe(platform::TypeBuilder<ProductCanvas>& type);

private:
    Ref<platform::Transform> _parent;
    OrderedSlot _items;
};

/// Puts objects on the product canvas for as long as it lasts itself.
class ProductCanvasAdd final : public platform::Component {
public:
    struct Item {
        Ref<platform::Transform> _transform;
        int _order = 0;

        static void Describe(platform::TypeBuilder<Item>& type);
    };

    void FirstUpdate() override;
    void Removed() override;

    static void Describe(platform::TypeBuilder<ProductCanvasAdd>& type);

private:
    std::vector<Item> _items;
    Ref<ProductCanvas> _productCanvasCache;
};

}
