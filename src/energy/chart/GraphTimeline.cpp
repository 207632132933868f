/*
 * Spreads hour marks along the chart's width, with hour 0 at 0 and hour 24 at the full width. The
 * first update, a reactivation or a change of resolution leads to PlaceMarks, which starts a
 * routine that waits one frame and then positions the marks. A mark without a transform is copied
 * from the template in that routine and kept, so later runs merely move it.
 */
#include "energy/chart/GraphTimeline.h"

#include "core/components/RoutineHelper.h"
#include "core/lifecycle/ScreenManager.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/ui/text/Text.h"

namespace orvanta {

void GraphTimeline::FirstUpdate() {
    if (ScreenManager* screen = ScreenManager::Instance()) {
        screen->ResolutionChanged().AddOnce(this, &GraphTimeline::PlaceMarks);
    }
    _followsScreen = true;
    PlaceMarks();
}

void GraphTimeline::Activated() {
    // Before the first update there is nothing to repeat, as FirstUpdate makes the first placement
    // itself.
    if (_followsScreen) {
        PlaceMarks();
    }
}

void GraphTimeline::Removed() {
    if (ScreenManager* screen = ScreenManager::InstanceQuery()) {
        screen->ResolutionChanged().Remove(this, &GraphTimeline::PlaceMarks);
    }
}

void GraphTimeline::PlaceMarks() {
    // An inactive object starts no routine; Activated makes up for the skipped placement.
    if (Owner().IsActiveInHierarchy()) {
        RoutineHelper::StartRoutine(_placement, this, PlaceAfterLayout());
    }
}

Routine GraphTimeline::PlaceAfterLayout() {
    constexpr float kHoursPerDay = 24;
    // The wait lets the layout settle, so that the width is read after the change.
    co_await NextFrame();
    if (!_sizeHelper) {
        co_return;
    }
    const float width = _sizeHelper->LocalPosition().x;
    platform::DropOriginalHolding(_markTemplate, _parent, *this, "_markTemplate");
    for (GraphTimelineMark& mark : _marks) {
        // Marks that scene data gives need no template.
        if (!mark.Transform && _markTemplate && _parent) {
            mark.Transform = CreateMark(mark._hour);
        }
        if (mark.Transform) {
            // On a chart 480 wide, hour 6 lands at 480 * 6 / 24 = 120.
            mark.Transform->SetLocalPosition(
                {width * static_cast<float>(mark._hour) / kHoursPerDay, 0, 0});
        }
    }
}

platform::Transform* GraphTimeline::CreateMark(int hour) {
    platform::SceneObject* mark = platform::Instantiate(*_markTemplate, _parent);
    if (!mark) {
        return nullptr;
    }
    mark->SetName(fmt::format("Mark_{}", hour));
    if (auto* text = mark->GetComponentInChildren<platform::Text>()) {
        text->SetContent(std::to_string(hour));
    }
    return &mark->GetTransform();
}

void GraphTimeline::GraphTimelineMark::Describe(platform::TypeBuilder<GraphTimelineMark>& type) {
    type.Field("_hour", &GraphTimelineMark::_hour)
        .Field("Transform", &GraphTimelineMark::Transform);
}

void GraphTimeline::Describe(platform::TypeBuilder<GraphTimeline>& type) {
    type.Field("_parent", &GraphTimeline::_parent)
        .Field("_sizeHelper", &GraphTimeline::_sizeHelper)
        .Field("_markTemplate", &GraphTimeline::_markTemplate)
        .Field("_marks", &GraphTimeline::_marks)
        .Handler("PlaceMarks", &GraphTimeline::PlaceMarks);
}

}
