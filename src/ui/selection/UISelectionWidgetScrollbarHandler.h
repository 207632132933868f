#pragma once

#include "platform/ui/controls/ScrollView.h"
#include "ui/selection/SelectionWidgetModelView.h"

#include <optional>

namespace orvanta {

/// Glides a list to the row of the selected entry, also after the rows have been sorted.
class UISelectionWidgetScrollbarHandler final : public SelectionWidgetViewBase {
public:
    float ScrollValue() const { return _scrollRect ? _scrollRect->NormalizedPosition() : 0; }
    void SetScrollValue(float position);
    /// Activates the handler's object if it has to.
    void ScrollToActiveElement(const SelectionWidgetEntry& item);

    /// Ends a glide on its row.
    void Deactivated() override;

    static void Describe(platform::TypeBuilder<UISelectionWidgetScrollbarHandler>& type);

private:
    Routine Glide(float target);
    void Register(SelectionWidgetModel* model) override;
    void Unregister(SelectionWidgetModel* model) override;
    void HandleSelectionChanged() override { ScrollToActiveElement(Model()->SelectedItem()); }
    /// The rows have been sorted anew.
    void HandleItemListChanged(const SelectionWidgetEntries& items);

    Ref<platform::ScrollView> _scrollRect;
    Ref<SelectionWidgetModelView> _widgetBuilder;
    float _centerTime = 0.3f;
    RoutineHandle _currentRoutine;
    /// Where the running glide goes.
    std::optional<float> _glideTarget;
};

}
