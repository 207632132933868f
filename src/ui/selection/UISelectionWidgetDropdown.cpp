/*
 * Keeps a dropdown's title and open state in step with the selection: a selection reported by the
 * base view sets the title's text ID, if there is an entry, and closes the panel.
 */
#include "ui/selection/UISelectionWidgetDropdown.h"

#include "content_framework/Elements.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneObject.h"

namespace orvanta {

void UISelectionWidgetDropdown::Register(SelectionWidgetModel* model) {
    SelectionWidgetViewBase::Register(model);
    // The subscription made above brings later changes; what the model already has selected is
    // shown here.
    HandleSelectionChanged();
}

void UISelectionWidgetDropdown::HandleSelectionChanged() {
    if (const SelectionWidgetEntry& selected = Model()->SelectedItem()) {
        SetTitle(selected->Title);
    }
    SetDropdownOpened(false);
}

void UISelectionWidgetDropdown::SetTitle(const std::string& titleID) {
    Elements::SetTextID(_title, titleID);
}

void UISelectionWidgetDropdown::SetDropdownOpened(bool opened) {
    // The stored state starts empty, which equals neither true nor false, so even a first call
    // with false reaches the panel. After that a repeated value ends here.
    if (std::exchange(_dropdownOpened, opened) == opened) {
        return;
    }
    Elements::SetActive(_dropdownPanel, opened);
    if (_stateTitle) {
        _stateTitle->SetValue(opened);
    }
}

void UISelectionWidgetDropdown::Describe(platform::TypeBuilder<UISelectionWidgetDropdown>& type) {
    using Self = UISelectionWidgetDropdown;
    type.Base<SelectionWidgetViewBase>()
        .Field("_title", &Self::_title)
        .Field("_stateTitle", &Self::_stateTitle)
        .Field("_dropdownPanel", &Self::_dropdownPanel)
        .Property("DropdownOpened", &Self::DropdownOpened, &Self::SetDropdownOpened)
        .Handler("SetTitle", &Self::SetTitle);
}

}
