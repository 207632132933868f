/*
 * Keeps the list of highlighted objects for the concrete highlighters and ties the enabled state
 * to it. Changes go through the add, set and remove methods, which end in `UpdateEnabled` when
 * they may have changed the list. The derived class supplies `MakeEntry`, which turns an item into
 * its own entry type or refuses it, and `CopySettingsTo`, which `CopyTo` uses before it shares the
 * list.
 */
#pragma once

#include "platform/scene/SceneObject.h"
#include "rendering/highlight/HighlightObjects.h"

#include <set>
#include <unordered_set>

namespace orvanta {

/// A highlighter that keeps one entry for each object, and is enabled exactly while it has any.
/// Its copies share the list, which lasts as long as any of them. `Self` is the derived class.
template <class Self, std::derived_from<HighlightObjectsItem> Entry>
class HighlightObjectsList : public HighlightObjects {
public:
    // Gives write access even from a const method, since the list sits behind a pointer. Derived
    // classes use it to store state in the entries during a render.
    std::vector<Entry>& Items() const { return *_items; }
    void UpdateEnabled() { SetEnabled(!_items->empty()); }

    void SetItems(const HighlightObjectsItems& items) override {
        _items->clear();
        AddItems(items);
        // Needed although `AddItems` does the same, because that returns early for an empty list
        // and would leave a cleared highlighter enabled.
        UpdateEnabled();
    }

    void AddItem(const HighlightObjectsItem& item) override {
        // Only the object is compared, not the mask. Adding an object with mask 2 when it is
        // listed with mask 1 leaves the entry at 1.
        const auto isSame = [&](const Entry& entry) {
            return entry.SceneObject == item.SceneObject;
        };
        if (!item.SceneObject || std::ranges::any_of(*_items, isSame)) {
            return;
        }
        if (std::optional<Entry> entry = MakeEntry(item)) {
            _items->push_back(std::move(*entry));
            UpdateEnabled();
        }
    }

    /// As each item on its own, in one pass over the list however many there are.
    void AddItems(const HighlightObjectsItems& items) override {
        if (items.empty()) {
            return;
        }
        std::unordered_set<const platform::SceneObject*> listed;
        for (const Entry& entry : *_items) {
            listed.insert(entry.SceneObject);
        }
        for (const HighlightObjectsItem& item : items) {
            if (!item.SceneObject || listed.contains(item.SceneObject)) {
                continue;
            }
            if (std::optional<Entry> entry = MakeEntry(item)) {
                // Recorded at once, so an object that occurs twice in `items` gets one entry, with
                // the mask of its first accepted item.
                listed.insert(item.SceneObject);
                _items->push_back(std::move(*entry));
            }
        }
        UpdateEnabled();
    }

    void RemoveItems(const HighlightObjectsItems& items) override {
        // Pairs of object and mask, so an object listed with mask 1 stays when it is removed with
        // mask 2.
        std::set<std::pair<const platform::SceneObject*, int>> removed;
        for (const HighlightObjectsItem& item : items) {
            if (item.SceneObject) {
                removed.emplace(item.SceneObject, item.SelectedMaterialsMask);
            }
        }
        if (removed.empty()) {
            return;
        }
        std::erase_if(*_items, [&](const Entry& entry) {
            return removed.contains({entry.SceneObject, entry.SelectedMaterialsMask});
        });
        UpdateEnabled();
    }

    void RemoveItem(const HighlightObjectsItem& item) override {
        if (!item.SceneObject) {
            return;
        }
        std::erase_if(*_items, [&](const Entry& entry) {
            return entry.SceneObject == item.SceneObject &&
                   entry.SelectedMaterialsMask == item.SelectedMaterialsMask;
        });
        UpdateEnabled();
    }

    Component* CopyTo(platform::SceneObject& target) override {
        Self& copy = target.GetOrAddComponent<Self>();
        CopySettingsTo(copy);
        // The copy drops the list it had and takes this one. Settings and list are in place before
        // the copy is enabled.
        copy._items = _items;
        copy.UpdateEnabled();
        return &copy;
    }

    Component* MoveTo(platform::SceneObject& target) override {
        Component* copy = CopyTo(target);
        // The entries outlive this component, since the copy now holds the list too.
        platform::Destroy(this);
        return copy;
    }

protected:
    /// Nothing for an object that cannot be highlighted.
    virtual std::optional<Entry> MakeEntry(const HighlightObjectsItem& item) const = 0;
    virtual void CopySettingsTo(Self& copy) const = 0;

    // A shader that is already set, for example through a registered field, is kept.
    static void FindIfMissing(Shared<platform::Shader>& shader, std::string_view name) {
        if (!shader) {
            shader = FindShader(name);
        }
    }

private:
    std::shared_ptr<std::vector<Entry>> _items = std::make_shared<std::vector<Entry>>();
};

}
