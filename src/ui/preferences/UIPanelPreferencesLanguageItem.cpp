/*
 * Shows one language on a button through an optional flag image, text and button. The setters
 * write straight to those elements and the getters read back from them, so no second copy of the
 * name or icon has to be kept in step. The language ID is the exception, stored in the base class.
 */
#include "ui/preferences/UIPanelPreferencesLanguageItem.h"

#include "content_framework/Elements.h"
#include "platform/reflect/TypeBuilder.h"

namespace orvanta {

namespace {

using Item = UIPanelPreferencesLanguageItem;
using ItemButton = UIPanelPreferencesLanguageItemBtn;

}

void Item::Describe(platform::TypeBuilder<Item>& type) {
    type.Field("_sLanguagID", &Item::_sLanguagID)
        .Property("LanguageID", &Item::LanguageID, &Item::SetLanguageID)
        .Handler("InvokeOnActivate", &Item::InvokeOnActivate);
}

platform::Texture* ItemButton::Icon() const {
    return _uiImageFlagIcon ? _uiImageFlagIcon->GetPicture() : nullptr;
}

void ItemButton::SetIcon(platform::Texture* icon) {
    if (_uiImageFlagIcon) {
        _uiImageFlagIcon->SetPicture(icon);
    }
}

// A missing text element gives nullopt, which differs from an element whose text is empty.
OptionalText ItemButton::LanguageName() const {
    return _uiTextLanguage ? OptionalText(_uiTextLanguage->Content()) : std::nullopt;
}

void ItemButton::SetLanguageName(const std::string& name) {
    Elements::SetText(_uiTextLanguage, name);
}

void ItemButton::SetActive(bool active) {
    // The flag governs the weight alone. The button below is switched either way, so the current
    // language cannot be clicked again.
    if (_setFontStyle && _uiTextLanguage) {
        _uiTextLanguage->SetWeight(active ? platform::FontWeight::Bold
                                          : platform::FontWeight::Regular);
    }
    Elements::SetInteractable(_uiButton, !active);
}

void ItemButton::Describe(platform::TypeBuilder<ItemButton>& type) {
    type.Base<Item>()
        .Field("_uiImageFlagIcon", &ItemButton::_uiImageFlagIcon)
        .Field("_uiTextLanguage", &ItemButton::_uiTextLanguage)
        .Field("_uiButton", &ItemButton::_uiButton)
        .Field("_setFontStyle", &ItemButton::_setFontStyle);
}

}
