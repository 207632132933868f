#pragma once

#include "platform/scene/Transform.h"

#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace orvanta {

/// Every few frames, reorders elements among their siblings so that nearer ones are drawn on top.
class UIDepthSort : public platform::Component {
public:
    void Sort();

    void Created() override;
    void Update() override;

    static void Describe(platform::TypeBuilder<UIDepthSort>& type);

protected:
    struct UIDepthSortItem {
        Ref<platform::Transform> element;
        Ref<platform::Transform> anchor;
        /// Along the camera's view axis: the nearest has the largest.
        float depth = 0;
    };

    virtual std::vector<UIDepthSortItem> Items() = 0;

private:
    /// In frames; at least 2.
    int _iRecalculateIntervall = 4;
};

/// Orders screen elements by the scene transforms that they were added with.
class UIDepthSort2DCanvas final : public UIDepthSort {
public:
    /// An element is held once.
    void HandleItemAdd(platform::Transform* element, platform::Transform* anchor);
    /// Whatever its anchor.
    void HandleItemRemove(platform::Transform* element, platform::Transform* anchor);
    void Clear();

    static void Describe(platform::TypeBuilder<UIDepthSort2DCanvas>& type);

private:
    std::vector<UIDepthSortItem> Items() override;
    /// Takes the removed elements out of the list.
    void CloseUp();

    std::vector<UIDepthSortItem> _uiDepthSortItems;
    /// The elements held, by address, so that an element is found without walking the list.
    std::unordered_map<const platform::Transform*, Ref<platform::Transform>> _listed;
    std::unordered_set<const platform::Transform*> _removed;
};

/// Orders its own children by their positions. It collects them again only when they change.
class UIDepthSort3DCanvas final : public UIDepthSort {
public:
    void CollectChildren();
    /// Compares the children themselves, in any order: the sort moves them about.
    bool ChildrenChanged() const;
    const std::vector<UIDepthSortItem>& UpdateDepthSortItems();

    void FirstUpdate() override { CollectChildren(); }

    static void Describe(platform::TypeBuilder<UIDepthSort3DCanvas>& type);

private:
    std::vector<UIDepthSortItem> Items() override { return UpdateDepthSortItems(); }

    std::optional<std::vector<UIDepthSortItem>> _uiDepthSortItems;
};

}
