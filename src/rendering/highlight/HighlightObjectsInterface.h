/*
 * Declares two components that let scene events control highlighting. The first holds a
 * highlighter, by reference or by ID, and forwards to it. The second only raises events that carry
 * item lists, so its listeners decide what is done with them.
 */
#pragma once

#include "rendering/highlight/HighlightObjects.h"

namespace orvanta {

/// Lets scene wiring drive one highlighter, named by reference or by ID.
class HighlightObjectsInterface final : public platform::Component {
public:
    // The method has the same name as the class it returns, and hides it in this scope, so the
    // class is written with its namespace here and below.
    orvanta::HighlightObjects* HighlightObjects();
    void SetHighlightObjects(orvanta::HighlightObjects* highlighter) { _script = highlighter; }
    int MaterialIndexMask() const { return _materialIndexMask; }
    void SetMaterialIndexMask(int mask) { _materialIndexMask = mask; }

    // Clearing is setting an empty list, so it also resolves the highlighter first and does
    // nothing if there is none.
    void ClearItems() { SetItems({}); }
    void AddItems(const HighlightObjectsItems& items);
    void SetItems(const HighlightObjectsItems& items);
    void RemoveItems(const HighlightObjectsItems& items);

    /// These do nothing for a missing object.
    void AddItem(platform::SceneObject* object);
    // The hierarchy forms take no account of `_materialIndexMask`; it applies to the single-object
    // forms alone.
    void AddItemHierarchy(platform::SceneObject* object);
    void SetItem(platform::SceneObject* object);
    void SetItemHierarchy(platform::SceneObject* object);
    void RemoveItem(platform::SceneObject* object);
    void RemoveItemHierarchy(platform::SceneObject* object);

    static void Describe(platform::TypeBuilder<HighlightObjectsInterface>& type);

private:
    // May be filled in by `HighlightObjects()` from the ID. Setting it to null makes the next call
    // look the ID up again.
    Ref<orvanta::HighlightObjects> _script;
    std::string _scriptID;
    int _materialIndexMask = HighlightObjectsItem::SelectedMaterialsMaskDefault;
};

/// Turns objects into lists of items, and raises events with them.
class HighlightObjectsEventInterface final : public platform::Component {
public:
    using HighlightObjectsItemCollectionArgumentEvent = Event<HighlightObjectsItems>;

    int MaterialMask() const { return _iMaterialMask; }
    void SetMaterialMask(int mask) { _iMaterialMask = mask; }
    HighlightObjectsItemCollectionArgumentEvent& OnItemAdd() { return _onItemAdd; }
    HighlightObjectsItemCollectionArgumentEvent& OnItemRemove() { return _onItemRemove; }
    HighlightObjectsItemCollectionArgumentEvent& OnClear() { return _onClear; }

    void AddItemSingle(platform::SceneObject* object);
    void RemoveItemSingle(platform::SceneObject* object);
    void AddItemHierarchy(platform::SceneObject* object);
    void RemoveItemHierarchy(platform::SceneObject* object);
    // Raised with an empty list on purpose, past the filter that the add and remove handlers use.
    void Clear() { _onClear.Raise({}); }

    static void Describe(platform::TypeBuilder<HighlightObjectsEventInterface>& type);

private:
    int _iMaterialMask = HighlightObjectsItem::SelectedMaterialsMaskDefault;
    HighlightObjectsItemCollectionArgumentEvent _onItemAdd;
    HighlightObjectsItemCollectionArgumentEvent _onItemRemove;
    HighlightObjectsItemCollectionArgumentEvent _onClear;
};

}
