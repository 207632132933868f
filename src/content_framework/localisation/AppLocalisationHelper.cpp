/*
 * Looks up texts by ID through the localisation manager and writes numbers the way a language's
 * culture does. The look-ups treat a missing manager, language or text as an absent result. The
 * FormatFloat overloads settle on a culture, from the given language, the current one or the
 * device, and catch a refused format, which ReportRefusedFormat logs once for each source and
 * format.
 */
#include "content_framework/localisation/AppLocalisationHelper.h"

#include "content_framework/ChoiceList.h"
#include "content_framework/localisation/LocalisationHelper.h"
#include "content_framework/localisation/LocalisationLanguage.h"
#include "content_framework/localisation/LocalisationManager.h"
#include "platform/base/Log.h"
#include "platform/base/RuntimeLocal.h"
#include "platform/services/Strings.h"

#include <set>
#include <utility>

namespace orvanta {

// LocalisationHelper asks for the manager through Instance(), which is reached here only after
// InstanceQuery() has found one.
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

// Nothing means there is no manager; an empty map means there is one, but no language has the
// text. If two languages share an ID, the first one's text stays, as emplace does not overwrite.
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
                                               const LocalisationLanguage* language,
                                               const platform::Object* source) {
    // Without a language and without a current one the culture is absent, and the overload below
    // falls back to the device's.
    return FormatFloat(value, format, language ? language->CultureInfo() : CurrentCulture(),
                       source);
}

std::string AppLocalisationHelper::FormatFloat(float value, std::string_view format,
                                               const std::optional<platform::Culture>& culture,
                                               const platform::Object* source) {
    try {
        return culture ? WithPlainSpaces(culture->Format(value, format))
                       : platform::Culture::Current().Format(value, format);
    } catch (const platform::FormatError& error) {
        // Written without the refused format, and used only in the log entry.
        const std::string plain = culture ? WithPlainSpaces(culture->Format(value))
                                          : platform::Culture::Current().Format(value);
        ReportRefusedFormat("FormatFloat", source, plain, format, error);
        // The number still shows, with one decimal, as where no language is at hand.
        return platform::Culture::Current().Format(value, "F1");
    }
}

// A number that content gives with a bad format every frame would fill the log.
void AppLocalisationHelper::ReportRefusedFormat(std::string_view operation,
                                                const platform::Object* source,
                                                std::string_view plain, std::string_view format,
                                                const platform::FormatError& error) {
    // Calls without a source all count as "Code", so they share one entry for a given format.
    const std::string who = source ? source->ToString() : "Code";
    struct Refused {
        std::set<std::pair<std::string, std::string>> formats;
    };
    // The set's insertion tells whether the pair is new. The value is not part of it: a counter
    // running from 1 to 500 with one bad format logs a single error, naming the first value.
    if (platform::RuntimeLocal<Refused>().formats.emplace(who, format).second) {
        Log::Error("[AppLocalisationHelper.{}] {} cannot write {} with the format \"{}\": {}",
                   operation, who, plain, format, error.what());
    }
}

// Absent without a manager or a chosen language. Callers pick their own fallback: FormatFloat
// keeps the format and takes the device's culture, FormatValue drops the format.
std::optional<platform::Culture> AppLocalisationHelper::CurrentCulture() {
    const auto* manager = LocalisationManager::Instance();
    if (!manager || !manager->Language()) {
        return std::nullopt;
    }
    return manager->Language()->CultureInfo();
}

// Replaces the no-break space and the narrow no-break space, which some cultures put between
// groups of digits, so that French 1234.5 reads "1 234,5" with an ordinary space.
std::string AppLocalisationHelper::WithPlainSpaces(std::string_view text) {
    return platform::Strings::Replace(platform::Strings::Replace(text, "\u00A0", " "), "\u202F",
                                      " ");
}

}
