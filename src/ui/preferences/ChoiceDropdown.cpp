#include "ui/preferences/ChoiceDropdown.h"

#include <algorithm>

namespace orvanta {

void ChoiceDropdown::Fill(const std::vector<std::string>& ids,
                          const std::vector<std::string>& names, const OptionalText& current) {
    if (!_dropdown) {
        return;
    }
    _dropdown->ValueChanged().RemoveAll(this);
    _dropdown->ClearOptionsExtended();
    _ids.assign(ids.begin(), ids.end());
    if (ids.empty()) {
        return;
    }
    _dropdown->AddOptionsExtended(names);
    if (current) {
        Show(*current);
    }
    _dropdown->ValueChanged().Add(this, &ChoiceDropdown::HandleValueChanged);
}

int ChoiceDropdown::IndexOf(const std::string& id) const {
    const int index = static_cast<int>(std::ranges::find(_ids, OptionalText(id)) - _ids.begin());
    return _dropdown && index < std::ssize(_ids) && index < _dropdown->OptionCount() ? index : -1;
}

void ChoiceDropdown::Show(const std::string& id) {
    if (const int index = IndexOf(id); index >= 0) {
        _dropdown->SetValue(index);
        _dropdown->RefreshCaption();
    }
}

void ChoiceDropdown::Rename(const std::string& id, const std::string& name) {
    if (const int index = IndexOf(id); index >= 0) {
        _dropdown->Options()[index].text = name;
        _dropdown->RefreshCaption();
    }
}

void ChoiceDropdown::Removed() {
    Unregister();
    if (_dropdown) {
        _dropdown->ValueChanged().Remove(this, &ChoiceDropdown::HandleValueChanged);
    }
}

void ChoiceDropdown::HandleValueChanged(int index) {
    if (index >= 0 && index < std::ssize(_ids) && _ids[index]) {
        Choose(std::string(*_ids[index]));
    }
}

}
