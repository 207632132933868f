/*
 * Fills a dropdown from parallel lists of IDs and names and turns a changed value back into an ID
 * for Choose. Options and IDs are matched by index alone, so both have to be replaced together.
 */
#include "ui/preferences/ChoiceDropdown.h"

#include <algorithm>

namespace orvanta {

void ChoiceDropdown::Fill(const std::vector<std::string>& ids,
                          const std::vector<std::string>& names, const OptionalText& current) {
    UIDropDownExtended* dropdown = Dropdown();
    if (!dropdown) {
        return;
    }
    // Not listening while the options are replaced keeps the filling from being taken for a user's
    // choice. With no entries the listener stays off until the next Fill.
    dropdown->ValueChanged().RemoveAll(this);
    dropdown->ClearOptionsExtended();
    OptionIDs().assign(ids.begin(), ids.end());
    if (ids.empty()) {
        return;
    }
    dropdown->AddOptionsExtended(names);
    // The kept value may now stand for another entry, and a sort leaves the caption as it was.
    if (current) {
        Show(*current, true);
    }
    dropdown->ValueChanged().Add(this, &ChoiceDropdown::HandleValueChanged);
}

int ChoiceDropdown::IndexOf(const std::string& id) {
    const std::vector<OptionalText>& ids = OptionIDs();
    const int index = static_cast<int>(std::ranges::find(ids, OptionalText(id)) - ids.begin());
    // An ID that is not found yields the size of the list, such as 3 of 3, and so fails the range
    // check.
    return Dropdown() && index < std::ssize(ids) && index < Dropdown()->OptionCount() ? index : -1;
}

void ChoiceDropdown::Show(const std::string& id, bool refreshCaption) {
    if (const int index = IndexOf(id); index >= 0) {
        Dropdown()->SetValue(index);
        if (refreshCaption) {
            Dropdown()->RefreshCaption();
        }
    }
}

void ChoiceDropdown::Rename(const std::string& id, const std::string& name) {
    if (const int index = IndexOf(id); index >= 0) {
        Dropdown()->Options()[index].text = name;
    }
}

void ChoiceDropdown::Removed() {
    Unregister();
    if (UIDropDownExtended* dropdown = Dropdown()) {
        dropdown->ValueChanged().Remove(this, &ChoiceDropdown::HandleValueChanged);
    }
}

void ChoiceDropdown::HandleValueChanged(int index) {
    const std::vector<OptionalText>& ids = OptionIDs();
    if (index >= 0 && index < std::ssize(ids) && ids[index]) {
        // Choose gets a copy, as a refill during the call would overwrite the stored ID.
        Choose(std::string(*ids[index]));
    }
}

}
