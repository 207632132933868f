#include "content_framework/localisation/AppLocalisationHelper.h"

#include "content_framework/ChoiceList.h"
#include "content_framework/localisation/LocalisationHelper.h"
#include "content_framework/localisation/LocalisationLanguage.h"
#include "content_framework/localisation/LocalisationManager.h"
#include "platform/services/Strings.h"

namespace orvanta {

OptionalText AppLocalisationHelper::GetCurrentLocalisedText(std::string_view id) {
    return LocalisationManager::InstanceQuery()
               ? LocalisationHelper::GetLocalisedTextForCurrentLanguage(id)
               : std::nullopt;
}

OptionalText AppLocalisationHelper::GetTextToLanguage(std::string_view languageID,
                                                      std::string_view textID) {
    const auto* manager = LocalisationManager::InstanceQuery();
    const auto language = manager ? FindByID(manager->Languages(), languageID) : nullptr;
    return language ? language->GetText(textID) : std::nullopt;
}

std::optional<std::map<std::string, std::string>> AppLocalisationHelper::GetTextInLanguages(
    std::string_view textID) {
    const auto* manager = LocalisationManager::InstanceQuery();
    if (!manager) {
        return std::nullopt;
    }
    std::map<std::string, std::string> texts;
    for (const auto& language : manager->Languages()) {
        if (const OptionalText text = language->GetText(textID);
            !platform::Strings::NullOrEmpty(text)) {
            texts.emplace(language->ID(), *text);
        }
    }
    return texts;
}

std::string AppLocalisationHelper::FormatFloat(float value, std::string_view format,
                                               const LocalisationLanguage* language) {
    return FormatFloat(value, format, language ? language->CultureInfo() : CurrentCulture());
}

std::string AppLocalisationHelper::FormatFloat(float value, std::string_view format,
                                               const std::optional<platform::Culture>& culture) {
    try {
        return culture ? WithPlainSpaces(culture->Format(value, format))
                       : platform::Culture::Current().Format(value, format);
    } catch (const platform::FormatError&) {
        return platform::Culture::Current().Format(value, "F1");
    }
}

std::optional<platform::Culture> AppLocalisationHelper::CurrentCulture() {
    const auto* manager = LocalisationManager::Instance();
    if (!manager || !manager->Language()) {
        return std::nullopt;
    }
    return manager->Language()->CultureInfo();
}

std::string AppLocalisationHelper::WithPlainSpaces(std::string_view text) {
    return platform::Strings::Replace(platform::Strings::Replace(text, "\u00A0", " "), "\u202F",
                                      " ");
}

}
