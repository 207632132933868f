#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/base/Json.h"
#include "platform/bundle/BundleArchive.h"

namespace orvanta {

/// Builds a content folder, as the update server hands it out, from source folders that hold:
///
///     files/                  copied as they are
///     languages.json          {"en": "English", ...}
///     texts/*.json            {"ID": {"en": "...", ...}, "OTHER_ID": "the same in all languages"}
///     bundles/KIND/NAME/      the bundle "KIND/NAME"; its dependencies.json lists other bundles
///
/// Every mistake throws, naming the file.
class ContentBuilder {
public:
    /// Sources add up, also within a bundle; a file or text that is given twice is a mistake.
    void AddSource(const std::filesystem::path& folder);
    /// Replaces `output`, which must be missing, empty or an earlier result. A failure leaves it.
    void Write(const std::filesystem::path& output) const;

private:
    struct Text {
        platform::Json wording;
        std::string file;
    };

    void AddFile(const std::string& path, const std::filesystem::path& file);
    void AddTexts(const platform::Json& texts, const std::string& file);
    std::string LanguageFile(const std::string& id, const std::string& name) const;
    void WriteInto(const std::filesystem::path& folder) const;

    platform::BundleFiles _files;
    std::map<std::string, platform::BundleFiles> _bundles;
    std::map<std::string, std::vector<std::string>> _dependencies;
    std::map<std::string, std::string> _languages;
    std::map<std::string, Text> _texts;
};

}
