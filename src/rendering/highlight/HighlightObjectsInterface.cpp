/*
 * Connects scene events to highlighters in two ways. `HighlightObjectsInterface` resolves one
 * highlighter and calls it directly, with the single-object forms building a list and handing it
 * to the list forms. `HighlightObjectsEventInterface` knows no highlighter: it builds the same
 * kind of lists and raises them as events for whoever listens. Both register their methods as
 * handlers in `Describe`.
 */
#include "rendering/highlight/HighlightObjectsInterface.h"

#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneObject.h"
#include "rendering/highlight/HighlightObjectsHelper.h"

namespace orvanta {

using platform::SceneObject;
using Item = HighlightObjectsItem;

namespace {

// Holds back an empty list. A listener that passes its list to `SetItems` would take an empty one
// as a request to clear, so adding an object that yields no items must not raise anything.
void RaiseUnlessEmpty(const Event<HighlightObjectsItems>& event,
                      const HighlightObjectsItems& items) {
    if (!items.empty()) {
        event.Raise(items);
    }
}

}

// The reference wins over the ID, which is looked up only while the reference is unset. A hit is
// stored, so a later change of `_scriptID` has no effect while the reference holds. A miss is not
// stored, so the next call searches again and can find a highlighter that appears later.
HighlightObjects* HighlightObjectsInterface::HighlightObjects() {
    if (!_script && !_scriptID.empty()) {
        _script = HighlightObjectsHelper::GetHighlightObjectsComponent(_scriptID);
    }
    return _script;
}

void HighlightObjectsInterface::AddItems(const HighlightObjectsItems& items) {
    // The call fills `_script` as a side effect, and the next line relies on that.
    if (HighlightObjects()) {
        _script->AddItems(items);
    }
}

void HighlightObjectsInterface::SetItems(const HighlightObjectsItems& items) {
    if (HighlightObjects()) {
        _script->SetItems(items);
    }
}

void HighlightObjectsInterface::RemoveItems(const HighlightObjectsItems& items) {
    if (HighlightObjects()) {
        _script->RemoveItems(items);
    }
}

void HighlightObjectsInterface::AddItem(SceneObject* object) {
    AddItems(Item::Single(object, _materialIndexMask));
}

void HighlightObjectsInterface::AddItemHierarchy(SceneObject* object) {
    AddItems(Item::GetItemsForHierachy(object, false));
}

void HighlightObjectsInterface::SetItem(SceneObject* object) {
    // Setting replaces the whole list, so a missing object must stop here instead of wiping what
    // is highlighted.
    if (object) {
        SetItems(Item::Single(object, _materialIndexMask));
    }
}

void HighlightObjectsInterface::SetItemHierarchy(SceneObject* object) {
    if (object) {
        SetItems(Item::GetItemsForHierachy(object, false));
    }
}

void HighlightObjectsInterface::RemoveItem(SceneObject* object) {
    // Uses the current mask. If it was changed since the object was added, a list-based
    // highlighter finds no matching entry and keeps the object.
    RemoveItems(Item::Single(object, _materialIndexMask));
}

void HighlightObjectsInterface::RemoveItemHierarchy(SceneObject* object) {
    RemoveItems(Item::GetItemsForHierachy(object, false));
}

void HighlightObjectsInterface::Describe(platform::TypeBuilder<HighlightObjectsInterface>& type) {
    using Self = HighlightObjectsInterface;
    // The registered names are plain strings, so renaming a member does not rename them, and both
    // have to be changed together.
    type.Field("_script", &Self::_script)
        .Field("_scriptID", &Self::_scriptID)
        .Field("_materialIndexMask", &Self::_materialIndexMask)
        .Property("HighlightObjects", &Self::HighlightObjects, &Self::SetHighlightObjects)
        .Property("MaterialIndexMask", &Self::MaterialIndexMask, &Self::SetMaterialIndexMask)
        .Handler("ClearItems", &Self::ClearItems)
        .Handler("AddItem", &Self::AddItem)
        .Handler("AddItemHierarchy", &Self::AddItemHierarchy)
        .Handler("AddItems", &Self::AddItems)
        .Handler("SetItem", &Self::SetItem)
        .Handler("SetItemHierarchy", &Self::SetItemHierarchy)
        .Handler("SetItems", &Self::SetItems)
        .Handler("RemoveItem", &Self::RemoveItem)
        .Handler("RemoveItemHierarchy", &Self::RemoveItemHierarchy)
        .Handler("RemoveItems", &Self::RemoveItems);
}

void HighlightObjectsEventInterface::AddItemSingle(SceneObject* object) {
    RaiseUnlessEmpty(_onItemAdd, Item::Single(object, _iMaterialMask));
}

// Goes through the same filter as adding, with the mask as it is now, so a mask changed in between
// gives listeners a different item from the one they were given to add.
void HighlightObjectsEventInterface::RemoveItemSingle(SceneObject* object) {
    RaiseUnlessEmpty(_onItemRemove, Item::Single(object, _iMaterialMask));
}

void HighlightObjectsEventInterface::AddItemHierarchy(SceneObject* object) {
    RaiseUnlessEmpty(_onItemAdd, Item::GetItemsForHierachy(object, false));
}

void HighlightObjectsEventInterface::RemoveItemHierarchy(SceneObject* object) {
    RaiseUnlessEmpty(_onItemRemove, Item::GetItemsForHierachy(object, false));
}

void HighlightObjectsEventInterface::Describe(
    platform::TypeBuilder<HighlightObjectsEventInterface>& type) {
    using Self = HighlightObjectsEventInterface;
    type.Field("_iMaterialMask", &Self::_iMaterialMask)
        .Field("_onItemAdd", &Self::_onItemAdd)
        .Field("_onItemRemove", &Self::_onItemRemove)
        .Field("_onClear", &Self::_onClear)
        .Property("MaterialMask", &Self::MaterialMask, &Self::SetMaterialMask)
        .Handler("AddItemSingle", &Self::AddItemSingle)
        .Handler("RemoveItemSingle", &Self::RemoveItemSingle)
        .Handler("AddItemHierarchy", &Self::AddItemHierarchy)
        .Handler("RemoveItemHierarchy", &Self::RemoveItemHierarchy)
        .Handler("Clear", &Self::Clear);
}

}
