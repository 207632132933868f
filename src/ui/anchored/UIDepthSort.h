#pragma once

#include "platform/scene/Transform.h"

#include <vector>

namespace orvanta {

/// Every few frames, reorders elements among their siblings so that nearer ones are drawn on top.
class UIDepthSort : public platform::Component {
public:
    void Sort();

    void Update() override;

    static void Describe(platform::TypeBuilder<UIDepthSort>& type);

protected:
    struct UIDepthSortItem {
        Ref<platform::Transform> element;
        Ref<platform::Transform> anchor;
    };

    virtual std::vector<UIDepthSortItem> Items() const = 0;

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
    void Clear() { _uiDepthSortItems.clear(); }

    static void Describe(platform::TypeBuilder<UIDepthSort2DCanvas>& type);

private:
    std::vector<UIDepthSortItem> Items() const override { return _uiDepthSortItems; }

    std::vector<UIDepthSortItem> _uiDepthSortItems;
};

/// Orders the children that it has at the time by their own positions.
class UIDepthSort3DCanvas final : public UIDepthSort {
private:
    std::vector<UIDepthSortItem> Items() const override;
};

}
