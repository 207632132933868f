#pragma once

#include "platform/ui/controls/Dropdown.h"

#include <limits>
#include <string>
#include <vector>

namespace orvanta {

/// A dropdown with optional next and previous buttons and sorted options, which closes at once when
/// it is deactivated.
class UIDropDownExtended final : public platform::Dropdown {
public:
    enum class DropdownItemSorting { None, Ascending, Descending };

    /// These only store: a button set after creation is not hooked, and nothing is sorted again.
    platform::Button* ButtonNext() const { return _uiBtnNext; }
    void SetButtonNext(platform::Button* button) { _uiBtnNext = button; }
    platform::Button* ButtonPrev() const { return _uiBtnPrev; }
    void SetButtonPrev(platform::Button* button) { _uiBtnPrev = button; }
    DropdownItemSorting Sorting() const { return _sorting; }
    void SetSorting(DropdownItemSorting sorting) { _sorting = sorting; }
    /// Sorting leaves the value and the caption alone, so a listener has to choose again.
    Event<>& SortingChanged() { return _sortingChanged; }

    void ClearOptionsExtended();
    void AddOptionsExtended(const std::vector<std::string>& texts);
    void AddOptionsExtended(const std::vector<Shared<platform::Texture>>& pictures);
    void AddOptionsExtended(const std::vector<platform::DropdownOption>& options);
    void SortOptions();
    void HideNoRoutine();

    void HandleValueChanged(int value);
    /// A value that the scene set at an end of int is not stepped past it; the setter limits it.
    void HandleBtnNext() {
        SetValue(Value() == std::numeric_limits<int>::max() ? Value() : Value() + 1);
    }
    void HandleBtnPrev() {
        SetValue(Value() == std::numeric_limits<int>::min() ? Value() : Value() - 1);
    }

    void Created() override;
    void Deactivated() override;

    static void Describe(platform::TypeBuilder<UIDropDownExtended>& type);

protected:
    platform::SceneObject& CreateBlocker(platform::Canvas& rootCanvas) override;
    platform::SceneObject& CreateList(platform::SceneObject& listTemplate) override;

private:
    Ref<platform::Button> _uiBtnNext;
    Ref<platform::Button> _uiBtnPrev;
    DropdownItemSorting _sorting = DropdownItemSorting::None;
    Ref<platform::SceneObject> _goDropdown;
    Ref<platform::SceneObject> _goBlocker;
    Event<> _sortingChanged;
};

}
