#pragma once

#include "content_framework/localisation/UILocalisedText.h"
#include "content_framework/state/ValueStates.h"
#include "ui/selection/SelectionWidgetViewBase.h"

#include <optional>

namespace orvanta {

/// Shows the selected entry's title, and closes the list panel after each selection. Scene wiring
/// opens it.
class UISelectionWidgetDropdown final : public SelectionWidgetViewBase {
public:
    bool DropdownOpened() const { return _dropdownOpened.value_or(false); }
    void SetDropdownOpened(bool opened);
    void SetTitle(const std::string& titleID);

    static void Describe(platform::TypeBuilder<UISelectionWidgetDropdown>& type);

private:
    void Register(SelectionWidgetModel* model) override;
    void HandleSelectionChanged() override;

    Ref<UILocalisedText> _title;
    Ref<BoolState> _stateTitle;
    Ref<platform::SceneObject> _dropdownPanel;
    std::optional<bool> _dropdownOpened;
};

}
