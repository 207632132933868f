/*
 * Extends the platform's dropdown with step buttons, sorting and closing without delay. Value
 * changes and the extended option methods lead to HandleValueChanged, which decides which buttons
 * can be pressed. The overrides that create the list and its blocker remember both objects, so
 * that HideNoRoutine can destroy them directly.
 */
#include "ui/controls/UIDropDownExtended.h"

#include "platform/reflect/TypeBuilder.h"
#include "platform/render/texture/Texture.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/Culture.h"
#include "ui/blocking/UIBlockable.h"

#include <algorithm>

namespace orvanta {

void UIDropDownExtended::Created() {
    Dropdown::Created();
    ValueChanged().Add(this, &UIDropDownExtended::HandleValueChanged);
    if (_uiBtnNext) {
        _uiBtnNext->Clicked().Add(this, &UIDropDownExtended::HandleBtnNext);
    }
    if (_uiBtnPrev) {
        _uiBtnPrev->Clicked().Add(this, &UIDropDownExtended::HandleBtnPrev);
    }
}

void UIDropDownExtended::Deactivated() {
    Dropdown::Deactivated();
    // The base class goes first; then whatever is still open is removed at once, so no list or
    // blocker outlives the deactivation.
    HideNoRoutine();
}

void UIDropDownExtended::ClearOptionsExtended() {
    ClearOptions();
    // Called directly, because the option count can change while the value does not, and the next
    // button depends on both.
    HandleValueChanged(Value());
}

void UIDropDownExtended::AddOptionsExtended(const std::vector<std::string>& texts) {
    std::vector<platform::DropdownOption> options;
    for (const std::string& text : texts) {
        options.push_back({.text = text});
    }
    // The converted options go through the overload below, so the buttons are refreshed and the
    // list is sorted once for the whole batch.
    AddOptionsExtended(options);
}

void UIDropDownExtended::AddOptionsExtended(
    const std::vector<Shared<platform::Texture>>& pictures) {
    std::vector<platform::DropdownOption> options;
    for (const auto& picture : pictures) {
        options.push_back({.picture = picture});
    }
    AddOptionsExtended(options);
}

void UIDropDownExtended::AddOptionsExtended(const std::vector<platform::DropdownOption>& options) {
    AddOptions(options);
    HandleValueChanged(Value());
    // Sorts the whole list, including options that were there before, so an index may now stand
    // for another option.
    SortOptions();
}

void UIDropDownExtended::SortOptions() {
    if (_sorting == DropdownItemSorting::None) {
        return;
    }
    const platform::Culture culture = platform::Culture::Current();
    // Texts are compared by the rules of the current culture. Equal texts, such as those of
    // options that have only a picture, keep their order. This holds for descending too, since the
    // comparison is turned round and not the result.
    std::ranges::stable_sort(Options(), [&](const auto& a, const auto& b) {
        const int order = culture.Compare(a.text, b.text);
        return _sorting == DropdownItemSorting::Descending ? order > 0 : order < 0;
    });
    // Raised after each sort, even if no option moved.
    _sortingChanged.Raise();
}

void UIDropDownExtended::HideNoRoutine() {
    // The references are emptied as the objects are handed over, so a second call does not destroy
    // the same objects again.
    platform::Destroy(std::exchange(_goDropdown, nullptr));
    platform::Destroy(std::exchange(_goBlocker, nullptr));
    Select();
}

void UIDropDownExtended::HandleValueChanged(int value) {
    if (_uiBtnNext) {
        // With three options, next works at values 0 and 1, and previous at 1 and 2.
        _uiBtnNext->SetInteractable(value < OptionCount() - 1);
    }
    if (_uiBtnPrev) {
        _uiBtnPrev->SetInteractable(value > 0);
    }
}

platform::SceneObject& UIDropDownExtended::CreateBlocker(platform::Canvas& rootCanvas) {
    // Kept so that HideNoRoutine can reach it.
    _goBlocker = &Dropdown::CreateBlocker(rootCanvas);
    _goBlocker->AddComponent<UIBlockable>();
    return *_goBlocker;
}

platform::SceneObject& UIDropDownExtended::CreateList(platform::SceneObject& listTemplate) {
    _goDropdown = &Dropdown::CreateList(listTemplate);
    return *_goDropdown;
}

void UIDropDownExtended::Describe(platform::TypeBuilder<UIDropDownExtended>& type) {
    using Self = UIDropDownExtended;
    type.Base<platform::Dropdown>()
        .Field("_uiBtnNext", &Self::_uiBtnNext)
        .Field("_uiBtnPrev", &Self::_uiBtnPrev)
        .Field("_sorting", &Self::_sorting)
        .Property("ButtonNext", &Self::ButtonNext, &Self::SetButtonNext)
        .Property("ButtonPrev", &Self::ButtonPrev, &Self::SetButtonPrev)
        .Property("Sorting", &Self::Sorting, &Self::SetSorting)
        .Handler("ClearOptionsExtended", &Self::ClearOptionsExtended)
        .Handler("SortOptions", &Self::SortOptions)
        .Handler("HideNoRoutine", &Self::HideNoRoutine)
        .Handler("HandleBtnNext", &Self::HandleBtnNext)
        .Handler("HandleBtnPrev", &Self::HandleBtnPrev);
}

}
