/*
 * Orders UI elements by depth so that nearer ones come later among their siblings. Every few
 * frames Sort takes the items from a subclass, measures each anchor in view space and moves the
 * elements only if their order is wrong. The 2D variant is told of its items one by one and puts
 * off removals; the 3D variant takes its object's children and collects them again when they
 * change.
 */
#include "ui/anchored/UIDepthSort.h"

#include "input_camera/controller/CameraManager.h"
#include "platform/math/Vectors.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/render/camera/Camera.h"
#include "platform/scene/Time.h"

#include <algorithm>
#include <unordered_map>

namespace orvanta {

namespace {

constexpr int kShortestInterval = 2;

}

void UIDepthSort::Created() {
    _iRecalculateIntervall = std::max(_iRecalculateIntervall, kShortestInterval);
}

void UIDepthSort::Update() {
    // With an interval of 5, frames 0, 5 and 10 sort. The lower bound is applied again here, so a
    // field changed after Created can neither sort on every frame nor divide by 0.
    if (platform::Time::FrameCount() % std::max(_iRecalculateIntervall, kShortestInterval) == 0) {
        Sort();
    }
}

void UIDepthSort::Sort() {
    const platform::Camera* camera = CameraManager::CurrentCamera();
    if (!camera) {
        return;
    }
    std::vector<UIDepthSortItem> items = Items();
    // Works on a copy, so dropping items that lack an element or anchor leaves the subclass's list
    // as it is.
    std::erase_if(items, [](const UIDepthSortItem& item) { return !item.element || !item.anchor; });
    // The view looks down -z, so the nearest comes last.
    const Matrix4 view = camera->ViewMatrix();
    for (UIDepthSortItem& item : items) {
        item.depth = platform::MultiplyPoint(view, item.anchor->Position()).z;
    }
    // Anchors 2 and 5 units ahead have depths -2 and -5, so the farther one is placed first. Being
    // stable, the sort keeps items of equal depth in list order, and they do not swap from one
    // pass to the next.
    std::ranges::stable_sort(items, {}, &UIDepthSortItem::depth);
    // Moving them would have their canvas laid out again, so an order that holds is left alone.
    const auto isInPlace = [behind = std::ssize(items)](const UIDepthSortItem& item) mutable {
        const platform::Transform* parent = item.element->Parent();
        // The items belong at the end of their parent's children: with 10 children and 3 items, at
        // places 7, 8 and 9. The counter falls with each item, so they must be checked in order.
        // No parent, or too few children, gives a negative place and counts as out of order.
        const std::ptrdiff_t place = parent ? std::ssize(parent->Children()) - behind-- : -1;
        return place >= 0 && parent->Children()[place] == item.element.Get();
    };
    if (std::ranges::all_of(items, isInPlace)) {
        return;
    }
    std::vector<platform::Transform*> elements;
    elements.reserve(items.size());
    for (const UIDepthSortItem& item : items) {
        elements.push_back(item.element);
    }
    platform::Transform::MoveLast(elements);
}

void UIDepthSort::Describe(platform::TypeBuilder<UIDepthSort>& type) {
    type.Field("_iRecalculateIntervall", &UIDepthSort::_iRecalculateIntervall)
        .Handler("Sort", &UIDepthSort::Sort);
}

void UIDepthSort2DCanvas::HandleItemAdd(platform::Transform* element, platform::Transform* anchor) {
    if (!element || !anchor) {
        return;
    }
    // Pending removals are carried out first. Otherwise an element removed and added again would
    // still be in _removed, and the next clean-up would take out its new entry.
    CloseUp();
    // A destroyed element may have left its address to this one.
    Ref<platform::Transform>& listed = _listed[element];
    // Adding an element that is already listed changes nothing, and it keeps its first anchor.
    if (listed.Get() != element) {
        listed = element;
        _uiDepthSortItems.push_back({element, anchor});
    }
}

void UIDepthSort2DCanvas::HandleItemRemove(platform::Transform* element, platform::Transform*) {
    // Taken out of the list at once when it is next needed, so that removing many items in a row
    // does not walk the list for each of them.
    const auto found = _listed.find(element);
    if (element && found != _listed.end() && found->second.Get() == element) {
        _listed.erase(found);
        _removed.insert(element);
    }
}

// All three are emptied together: an entry left in _listed would keep its element from being added
// again.
void UIDepthSort2DCanvas::Clear() {
    _uiDepthSortItems.clear();
    _listed.clear();
    _removed.clear();
}

std::vector<UIDepthSort::UIDepthSortItem> UIDepthSort2DCanvas::Items() {
    CloseUp();
    return _uiDepthSortItems;
}

// One pass over the list serves however many removals have gathered.
void UIDepthSort2DCanvas::CloseUp() {
    if (!_removed.empty()) {
        std::erase_if(_uiDepthSortItems, [&](const UIDepthSortItem& item) {
            return _removed.contains(item.element.Get());
        });
        _removed.clear();
    }
}

void UIDepthSort2DCanvas::Describe(platform::TypeBuilder<UIDepthSort2DCanvas>& type) {
    type.Base<UIDepthSort>()
        .Handler("HandleItemAdd", &UIDepthSort2DCanvas::HandleItemAdd)
        .Handler("HandleItemRemove", &UIDepthSort2DCanvas::HandleItemRemove)
        .Handler("Clear", &UIDepthSort2DCanvas::Clear);
}

void UIDepthSort3DCanvas::CollectChildren() {
    _uiDepthSortItems.emplace();
    for (platform::Transform* child : GetTransform().Children()) {
        // Each child is its own anchor, so it is sorted by its own position.
        _uiDepthSortItems->push_back({child, child});
    }
}

bool UIDepthSort3DCanvas::ChildrenChanged() const {
    const auto& children = GetTransform().Children();
    if (!_uiDepthSortItems || _uiDepthSortItems->size() != children.size()) {
        return true;
    }
    std::unordered_map<const platform::Transform*, int> listed;
    listed.reserve(children.size());
    for (const UIDepthSortItem& item : *_uiDepthSortItems) {
        ++listed[item.element.Get()];
    }
    // Order is ignored on purpose, since sorting itself rearranges the children. With equal sizes,
    // finding each child listed exactly once proves that both hold the same set.
    return !std::ranges::all_of(children, [&](const platform::Transform* child) {
        const auto found = listed.find(child);
        return found != listed.end() && found->second == 1;
    });
}

const std::vector<UIDepthSort::UIDepthSortItem>& UIDepthSort3DCanvas::UpdateDepthSortItems() {
    if (ChildrenChanged()) {
        CollectChildren();
    }
    // The list exists by now: ChildrenChanged gives true as long as there is none, which makes
    // CollectChildren create it.
    return *_uiDepthSortItems;
}

void UIDepthSort3DCanvas::Describe(platform::TypeBuilder<UIDepthSort3DCanvas>& type) {
    type.Base<UIDepthSort>()
        .Handler("CollectChildren", &UIDepthSort3DCanvas::CollectChildren)
        .Property("ChildrenChanged", &UIDepthSort3DCanvas::ChildrenChanged);
}

}
