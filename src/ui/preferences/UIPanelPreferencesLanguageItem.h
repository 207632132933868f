/*
 * Splits a language entry into an abstract item, which holds the ID and reports activation, and a
 * button version, which does the display. The owner sets ID, name and icon, subscribes to
 * OnActivate, and learns from the event's string which language was clicked. The item itself
 * changes no language.
 */
#pragma once

#include "core/event/DelegatesBasicTypes.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/text/Text.h"

#include <string>

namespace orvanta {

/// One language in a UIPanelPreferencesLanguage. Its button is wired to InvokeOnActivate.
class UIPanelPreferencesLanguageItem : public platform::Component {
public:
    virtual platform::Texture* Icon() const = 0;
    virtual void SetIcon(platform::Texture* icon) = 0;
    virtual OptionalText LanguageName() const = 0;
    virtual void SetLanguageName(const std::string& name) = 0;
    const std::string& LanguageID() const { return _sLanguagID; }
    // Raises no event and redraws nothing; the new ID simply goes out with the next activation.
    void SetLanguageID(const std::string& id) { _sLanguagID = id; }
    virtual bool Active() const = 0;
    virtual void SetActive(bool active) = 0;

    DelegatesBasicTypes::DelegateStringArgument& OnActivate() { return _onActivate; }
    // Sends the ID held at the moment of the click, so one listener can serve many items without
    // keeping a map from item to language.
    void InvokeOnActivate() { _onActivate.Raise(this, _sLanguagID); }

    static void Describe(platform::TypeBuilder<UIPanelPreferencesLanguageItem>& type);

private:
    std::string _sLanguagID;
    DelegatesBasicTypes::DelegateStringArgument _onActivate;
};

/// A button with flag and name, bold and not interactable for the current language.
class UIPanelPreferencesLanguageItemBtn final : public UIPanelPreferencesLanguageItem {
public:
    platform::Texture* Icon() const override;
    void SetIcon(platform::Texture* icon) override;
    OptionalText LanguageName() const override;
    void SetLanguageName(const std::string& name) override;
    /// The mark is shown, not kept.
    bool Active() const override { return false; }
    void SetActive(bool active) override;

    static void Describe(platform::TypeBuilder<UIPanelPreferencesLanguageItemBtn>& type);

private:
    Ref<platform::Image> _uiImageFlagIcon;
    Ref<platform::Text> _uiTextLanguage;
    Ref<platform::Button> _uiButton;
    // When false, SetActive leaves the font weight alone and the current language shows only by
    // its button not being interactable.
    bool _setFontStyle = true;
};

}
