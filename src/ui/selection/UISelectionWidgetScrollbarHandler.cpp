/*
 * Glides a scroll view to the row of the selected entry. A newly attached model, a new selection
 * and a new sort order lead to ScrollToActiveElement, which turns the row's index into a scroll
 * position and starts the glide routine. The routine stores its goal while it runs, so that a
 * deactivation can jump there.
 */
#include "ui/selection/UISelectionWidgetScrollbarHandler.h"

#include "core/components/RoutineHelper.h"
#include "platform/reflect/TypeBuilder.h"
#include "ui/pickers/ScrollGlide.h"

#include <algorithm>

namespace orvanta {

namespace {

using Self = UISelectionWidgetScrollbarHandler;

}

void Self::Register(SelectionWidgetModel* model) {
    SelectionWidgetViewBase::Register(model);
    HandleSelectionChanged();
    if (_widgetBuilder) {
        _widgetBuilder->SortingChanged().AddOnce(this, &Self::HandleItemListChanged);
    }
}

void Self::HandleItemListChanged(const SelectionWidgetEntries&) {
    // HandleSelectionChanged reads the model without a check, so a sort reported while there is
    // none ends here.
    if (Model()) {
        HandleSelectionChanged();
    }
}

void Self::Unregister(SelectionWidgetModel* model) {
    SelectionWidgetViewBase::Unregister(model);
    if (_widgetBuilder) {
        _widgetBuilder->SortingChanged().RemoveAll(this);
    }
}

void Self::SetScrollValue(float position) {
    if (_scrollRect) {
        _scrollRect->SetNormalizedPosition(position);
    }
}

// An entry that is not listed counts as standing before the first row, so the list glides to its
// top.
void Self::ScrollToActiveElement(const SelectionWidgetEntry& item) {
    if (!Model() || !item) {
        return;
    }
    const SelectionWidgetEntries shown =
        _widgetBuilder ? _widgetBuilder->ShownItems() : SelectionWidgetEntries();
    // The order of the view's rows counts as soon as it has some; until then, or without a view,
    // the model's own order stands in.
    const SelectionWidgetEntries& rows = shown.empty() ? Model()->ItemList() : shown;
    if (rows.empty()) {
        return;
    }
    const auto found = std::ranges::find(rows, item);
    // Counted from 0: the third of five rows gives 2, and an entry that is not found gives -1.
    const int row = found == rows.end() ? -1 : static_cast<int>(found - rows.begin());
    const float target = ScrollPositionOfRow(row, static_cast<int>(rows.size()));
    RoutineHelper::StartRoutine(_currentRoutine, this, Glide(target), true);
}

Routine Self::Glide(float target) {
    // A goal still stored in Deactivated means that the glide did not reach its end.
    _glideTarget = target;
    co_await SetScrollbarValueSmooth(_scrollRect, target, _centerTime);
    _glideTarget.reset();
}

void Self::Deactivated() {
    SelectionWidgetViewBase::Deactivated();
    if (const std::optional<float> target = std::exchange(_glideTarget, std::nullopt)) {
        SetScrollValue(*target);
    }
}

void Self::Describe(platform::TypeBuilder<Self>& type) {
    type.Base<SelectionWidgetViewBase>()
        .Field("_scrollRect", &Self::_scrollRect)
        .Field("_widgetBuilder", &Self::_widgetBuilder)
        .Field("_centerTime", &Self::_centerTime)
        .Property("ScrollValue", &Self::ScrollValue, &Self::SetScrollValue);
}

}
