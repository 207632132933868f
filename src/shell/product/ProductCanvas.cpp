#include "shell/product/ProductCanvas.h"

#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/Transform.h"
#include "shell/FindOnce.h"

namespace orvanta {

void ProductCanvas::AddItem(platform::Transform* object, int order) {
    _items.Add(object, order, _parent);
}

void ProductCanvasAdd::FirstUpdate() {
    if (ProductCanvas* canvas = FindOnce(_productCanvasCache)) {
        for (const Item& item : _items) {
            canvas->AddItem(item._transform, item._order);
        }
    }
}

void ProductCanvasAdd::Removed() {
    if (ProductCanvas* canvas = FindOnce(_productCanvasCache)) {
        for (const Item& item : _items) {
            canvas->RemoveItem(item._transform);
        }
    }
}

void ProductCanvas::Describe(platform::TypeBuilder<ProductCanvas>& type) {
    type.Field("_parent", &ProductCanvas::_parent)
        .Handler("Add", &ProductCanvas::Add)
        .Handler("AddItem", &ProductCanvas::AddItem)
        .Handler("RemoveItem", &ProductCanvas::RemoveItem);
}

void ProductCanvasAdd::Item::Describe(platform::TypeBuilder<Item>& type) {
    type.Field("_transform", &Item::_transform).Field("_order", &Item::_order);
}

void ProductCanvasAdd::Describe(platform::TypeBuilder<ProductCanvasAdd>& type) {
    type.Field("_items", &ProductCanvasAdd::_items);
}

}
