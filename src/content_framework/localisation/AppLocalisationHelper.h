#pragma once

#include "platform/base/Types.h"
#include "platform/services/Culture.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace orvanta {

namespace platform {
class Object;
}

class LocalisationLanguage;

/// Texts by ID and numbers in a language's own writing. Look-ups answer nothing while there is no
/// localisation manager, and formatting never throws.
class AppLocalisationHelper {
public:
    static OptionalText GetCurrentLocalisedText(std::string_view id);
    static OptionalText GetTextToLanguage(std::string_view languageID, std::string_view textID);
    /// Language ID to text, for the languages in which the text is not empty.
    static std::optional<std::map<std::string, std::string>> GetTextInLanguages(
        std::string_view textID);

    /// In the current language unless one is given. A format that cannot write numbers gives the
    /// number plain, with an error naming `source` and the format, once for each.
    static std::string FormatFloat(float value, std::string_view format,
                                   const LocalisationLanguage* language = nullptr,
                                   const platform::Object* source = nullptr);
    /// Without a culture, the device's.
    static std::string FormatFloat(float value, std::string_view format,
                                   const std::optional<platform::Culture>& culture,
                                   const platform::Object* source = nullptr);

    /// Without a current language, or with a bad format, the value's plain text.
    template <class T>
    static std::string FormatValue(const T& value, std::string_view format) {
        const std::optional<platform::Culture> culture = CurrentCulture();
        return culture ? FormatValue(value, format, culture)
                       : platform::Culture::Current().Format(value);
    }

    /// Without a culture, the invariant one.
    template <class T>
    static std::string FormatValue(const T& value, std::string_view format,
                                   const std::optional<platform::Culture>& culture) {
        try {
            return culture ? WithPlainSpaces(culture->Format(value, format))
                           : platform::Culture::Invariant().Format(value, format);
        } catch (const platform::FormatError& error) {
            std::string plain = platform::Culture::Current().Format(value);
            ReportRefusedFormat("FormatValue", nullptr, plain, format, error);
            return plain;
        }
    }

private:
    static std::optional<platform::Culture> CurrentCulture();
    static std::string WithPlainSpaces(std::string_view text);
    static void ReportRefusedFormat(std::string_view operation, const platform::Object* source,
                                    std::string_view plain, std::string_view format,
                                    const platform::FormatError& error);
};

}
