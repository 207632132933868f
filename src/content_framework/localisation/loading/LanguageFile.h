#pragma once

#include "platform/scene/Component.h"
#include "platform/services/Xml.h"

#include <string>
#include <string_view>
#include <vector>

namespace orvanta {

/// What a language file holds, in either format. Reading turns each backslash-n of a text into a
/// line break.
struct LanguageFile {
    struct Item {
        std::string id;
        std::string value;

        static void Describe(platform::TypeBuilder<Item>& type);
    };

    std::string id = "xx";
    std::string name = "default";
    std::vector<Item> translations;

    /// Throws DataError.
    static LanguageFile FromJson(std::string_view text);
    /// Throws XmlError for a document of another kind.
    static LanguageFile FromXml(const platform::XmlElement& root);
    platform::XmlElement ToXml() const;

    static void Describe(platform::TypeBuilder<LanguageFile>& type);
};

namespace JSONLocalisation {
using JSONLocalisationLanguage = LanguageFile;
using JSONLanguageItem = LanguageFile::Item;
}

namespace XMLLocalisation {
using XMLLocalisationLanguage = LanguageFile;
using XMLLanguageItem = LanguageFile::Item;
}

}
