/*
 * Works out how much of the screen side panels take up at each edge. Panels are listed with their
 * edge, and Calculate raises the result first in pixels and then as fractions. A delayed
 * calculation runs in a routine, and a flag marks it as pending so that deactivation can complete
 * it early. The second component looks up the first in the scene, forwards calls to it and raises
 * its two events again as its own.
 */
#include "ui/layout/CalculateViewPadding.h"

#include "content_framework/WaitFrames.h"
#include "core/components/RoutineHelper.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneObject.h"
#include "platform/window/Screen.h"
#include "ui/layout/RectTransformExtensions.h"

#include <algorithm>

namespace orvanta {

namespace {

using platform::RectTransform;
using Position = CalculateViewPadding::Position;

// Registers the operations that both components offer under the same names. Overload picks one
// signature where a name has several.
template <class T>
platform::TypeBuilder<T>& DescribeOperations(platform::TypeBuilder<T>& type) {
    return type.Handler("Set", Overload<RectTransform*, Position>(&T::Set))
        .Handler("Unset", Overload<RectTransform*>(&T::Unset))
        .Handler("Unset", Overload<Position>(&T::Unset))
        .Handler("Calculate", &T::Calculate)
        .Handler("CalculateDelayed", Overload<>(&T::CalculateDelayed))
        .Handler("CalculateDelayed", Overload<int>(&T::CalculateDelayed));
}

}

void CalculateViewPadding::Set(RectTransform* panel, Position position) {
    // Removing first keeps one entry per panel: a panel set to Left and then to Top is listed just
    // as Top, at the end.
    Unset(panel);
    _items.emplace_back(panel, position);
}

void CalculateViewPadding::SetAll(Position position) {
    for (Item& item : _items) {
        // Changes the edges without measuring; Calculate has to follow for listeners to hear of
        // it.
        item.SetValue(position);
    }
}

void CalculateViewPadding::Unset(RectTransform* panel) {
    std::erase_if(_items, [&](const Item& item) { return item.Key() == panel; });
}

void CalculateViewPadding::Unset(Position position) {
    std::erase_if(_items, [&](const Item& item) { return item.Value() == position; });
}

void CalculateViewPadding::Calculate() {
    const Vector2 screen(platform::Screen::Width(), platform::Screen::Height());
    Vector4 padding;
    for (const Item& item : _items) {
        RectTransform* panel = item.Key();
        // The enum's order is the index into the vector: Left 0, Top 1, Right 2, Bottom 3.
        // Reordering it would mix up the edges. The range test below keeps any other stored number
        // from indexing outside the vector.
        const int edge = static_cast<int>(item.Value());
        if (!panel || !panel->Owner().IsActiveInHierarchy() || edge < 0 ||
            edge >= Vector4::length()) {
            continue;
        }
        // Brings the layout up to date first, since the corners read next depend on it.
        panel->UpdateLayout();
        const Vector2 fromLow = RectTransformExtensions::TopRight(*panel);
        // The panel's top right is measured from the screen's left and bottom, its bottom left
        // from the right and top. On a 1920 by 1080 screen, a left panel that ends at x 300
        // reaches in 300, and a top panel whose lower edge is at y 1000 reaches in 80.
        const Vector2 fromHigh = screen - RectTransformExtensions::BottomLeft(*panel);
        // Panels at one edge do not add up; of 200 and 300, the 300 counts.
        padding[edge] =
            std::max(padding[edge], Vector4(fromLow.x, fromHigh.y, fromHigh.x, fromLow.y)[edge]);
    }
    _calculatedAbsolute.Raise(padding);
    // The divisor is width, height, width, height, which matches the order of the edges: 300 from
    // the left of 1920 becomes 0.15625.
    _calculatedRelative.Raise(padding / Vector4(screen, screen));
}

void CalculateViewPadding::CalculateDelayed(int frames) {
    RoutineHelper::StartRoutine(_routine, this, CalculateAfter(frames), true);
}

Routine CalculateViewPadding::CalculateAfter(int frames) {
    _waiting = true;
    co_await WaitFrames(frames);
    // Cleared before Calculate, because a listener may deactivate this object, and Deactivated
    // would then calculate a second time.
    _waiting = false;
    Calculate();
}

void CalculateViewPadding::Deactivated() {
    // Reads and clears the flag in one step, so a further deactivation does not repeat the
    // calculation.
    if (std::exchange(_waiting, false)) {
        Calculate();
    }
}

void CalculateViewPadding::Describe(platform::TypeBuilder<CalculateViewPadding>& type) {
    DescribeOperations(type)
        .Handler("SetAll", &CalculateViewPadding::SetAll)
        .Field("_items", &CalculateViewPadding::_items)
        .Field("_calculatedAbsolute", &CalculateViewPadding::_calculatedAbsolute)
        .Field("_calculatedRelative", &CalculateViewPadding::_calculatedRelative);
}

CalculateViewPadding* CalculateViewPaddingInterface::Instance() {
    // Searches the scene at first use and keeps the result. While nothing is found, each call
    // searches again.
    if (!_instance) {
        _instance = platform::FindComponent<CalculateViewPadding>();
    }
    return _instance;
}

void CalculateViewPaddingInterface::FirstUpdate() {
    // The handlers are added here and nowhere else, so the events are passed on if the other
    // component can be found by this time.
    if (Instance()) {
        _instance->CalculatedAbsolute().Add(
            this, &CalculateViewPaddingInterface::HandleCalculatedAbsolute);
        _instance->CalculatedRelative().Add(
            this, &CalculateViewPaddingInterface::HandleCalculatedRelative);
    }
}

void CalculateViewPaddingInterface::Removed() {
    // Tests the stored reference and not Instance(), so that removal does not start a search of
    // the scene.
    if (_instance) {
        _instance->CalculatedAbsolute().Remove(
            this, &CalculateViewPaddingInterface::HandleCalculatedAbsolute);
        _instance->CalculatedRelative().Remove(
            this, &CalculateViewPaddingInterface::HandleCalculatedRelative);
    }
}

void CalculateViewPaddingInterface::Set(RectTransform* panel, Position position) {
    if (Instance()) {
        _instance->Set(panel, position);
    }
}

void CalculateViewPaddingInterface::Set(Position position) {
    if (Instance()) {
        // Without a panel, the position goes to every listed panel.
        _instance->SetAll(position);
    }
}

void CalculateViewPaddingInterface::Unset(RectTransform* panel) {
    if (Instance()) {
        _instance->Unset(panel);
    }
}

void CalculateViewPaddingInterface::Unset(Position position) {
    if (Instance()) {
        _instance->Unset(position);
    }
}

void CalculateViewPaddingInterface::Calculate() {
    if (Instance()) {
        _instance->Calculate();
    }
}

void CalculateViewPaddingInterface::CalculateDelayed(int frames) {
    if (Instance()) {
        _instance->CalculateDelayed(frames);
    }
}

void CalculateViewPaddingInterface::Describe(
    platform::TypeBuilder<CalculateViewPaddingInterface>& type) {
    DescribeOperations(type)
        .Handler("Set", Overload<Position>(&CalculateViewPaddingInterface::Set))
        .Field("_calculatedAbsolute", &CalculateViewPaddingInterface::_calculatedAbsolute)
        .Field("_calculatedRelative", &CalculateViewPaddingInterface::_calculatedRelative);
}

}
