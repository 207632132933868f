/*
 * Works out the string for a language and hands it to the virtual SetText, which writes the
 * element and raises TextChanged. WantedValue finds the raw value, the fail setting supplies a
 * substitute when there is none, and the letter case is changed last. A new ID or content setting
 * asks for a refresh.
 */
#include "content_framework/localisation/UILocalisedTextBase.h"

#include "platform/services/Strings.h"

namespace orvanta {

using enum LocalisedText::EUILocalisedTextContent;

void LocalisedText::SetID(const std::string& value) {
    if (value != _sID) {
        _sID = value;
        Refresh();
    }
}

void LocalisedText::SetContentSet(EUILocalisedTextContent value) {
    if (value != _eContentSet) {
        _eContentSet = value;
        Refresh();
    }
}

void LocalisedText::SetText(const LocalisationLanguage* language) {
    // Checking for the element first also avoids a warning about a missing text when there is
    // nothing to write it on.
    if (!language || !HasElement()) {
        return;
    }
    const OptionalText wanted = WantedValue(*language);
    // The element keeps what it showed before, which may be a text in the former language, and
    // TextChanged is not raised.
    if (!wanted && _setOnFail == SetType::Nothing) {
        return;
    }
    // The substitute goes through the same case change: a missing "menu_start" with SetType::ID
    // and TextUpper shows as "MENU_START".
    const std::string text = wanted.value_or(_setOnFail == SetType::ID ? _sID : "");
    switch (_eContentSet) {
        case LanguageIDLower:
        case LanguageNameLower:
        case TextLower:
            SetText(platform::Strings::ToLower(text));
            break;
        case LanguageIDUpper:
        case LanguageNameUpper:
        case TextUpper:
            SetText(platform::Strings::ToUpper(text));
            break;
        default:
            SetText(text);
    }
}

// An ID or name is returned even if empty, so a value can be absent just for the three text
// contents. A text that exists but is empty counts as found and is shown as such.
OptionalText LocalisedText::WantedValue(const LocalisationLanguage& language) const {
    switch (_eContentSet) {
        case LanguageID:
        case LanguageIDLower:
        case LanguageIDUpper:
            return language.ID();
        case LanguageName:
        case LanguageNameLower:
        case LanguageNameUpper:
            return language.Name();
        default:
            break;
    }
    const OptionalText text = language.GetText(_sID);
    if (!text) {
        Log::Warning(
            "[UILocalisedText.SetText] Can't find entry for {} in language {} for object {}", _sID,
            language.ID(), Owner().Name());
    }
    return text;
}

void LocalisedText::Describe(platform::TypeBuilder<LocalisedText>& type) {
    type.Field("_sID", &LocalisedText::_sID)
        .Field("_eContentSet", &LocalisedText::_eContentSet)
        .Field("_setOnFail", &LocalisedText::_setOnFail)
        .Field("TextChanged", &LocalisedText::_textChanged)
        .Property("ID", &LocalisedText::ID, &LocalisedText::SetID)
        .Property("ContentSet", &LocalisedText::ContentSet, &LocalisedText::SetContentSet)
        .Property("Text", &LocalisedText::Text,
                  Overload<const std::string&>(&LocalisedText::SetText))
        .Handler("SetText", Overload<const LocalisationLanguage*>(&LocalisedText::SetText))
        .Handler("Register", &LocalisedText::Register)
        .Handler("Unregister", &LocalisedText::Unregister);
}

}
