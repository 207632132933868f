/*
 * Turns the files of one folder into a single merged language list. Load takes the paths from
 * ListFiles, passes each through the virtual Read and gives the outcome to the merger, so the
 * subclasses differ in how one file is parsed and not in how the folder is walked. Delivery
 * happens once, after the last file, and also when the folder gave nothing.
 */
#include "content_framework/localisation/loading/LocalisationLoaderLocalDirectory.h"

#include "content_framework/localisation/LocalisationLanguage.h"
#include "core/io/FileIOHelper.h"
#include "core/io/XMLIO.h"
#include "platform/base/Files.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/services/Strings.h"

#include <algorithm>
#include <filesystem>

namespace orvanta {

void LocalisationLoaderLocalDirectory::Load(LocalisationLoaderResults& allResults) {
    LanguageList languages;
    LanguageMerger merger(languages);
    for (const std::string& path : ListFiles()) {
        Collect(merger, Read(path));
    }
    Deliver(languages, allResults);
}

std::vector<std::string> LocalisationLoaderLocalDirectory::ListFiles() const {
    std::vector<std::string> paths;
    try {
        // The iterator does not descend into subfolders. Asking an entry for its type can throw as
        // well, so the whole walk sits inside the try.
        for (const auto& entry :
             std::filesystem::directory_iterator(FileIOHelper::ToLocalPath(_uriBuilder.URI()))) {
            if (entry.is_regular_file() && platform::Strings::MatchesWildcard(
                                               entry.path().filename().string(), _searchPattern)) {
                paths.push_back(entry.path().string());
            }
        }
    } catch (const std::filesystem::filesystem_error& failure) {
        Log::Warning("[{}.Load] Exception: {}", _logName, failure.what());
        // Paths gathered before the failure are dropped too, so a half-listed folder is not
        // merged.
        return {};
    }
    // The iterator's order is unspecified, and merging depends on order. Sorting compares
    // characters, not numbers: "a10.json" comes before "a9.json".
    std::ranges::sort(paths);
    return paths;
}

std::optional<LanguageFile> LocalisationLoaderLocalDirectoryJSON::LoadJson(
    const std::string& path) {
    const OptionalText text = platform::ReadFile(path);
    if (!text) {
        Log::Warning("[LocalisationLoaderLocalDirectoryJSON.LoadJson] Cannot read {}", path);
    }
    // An empty file ends here without a log entry, while an unreadable one has been logged above.
    // Past this point the text has a value.
    if (platform::Strings::NullOrEmpty(text)) {
        return std::nullopt;
    }
    try {
        return LanguageFile::FromJson(*text);
    } catch (const platform::DataError& failure) {
        Log::Error("[LocalisationLoaderLocalDirectoryJSON.LoadJson] Exception: {}\nfile: {}",
                   failure.what(), path);
        return std::nullopt;
    }
}

std::optional<LanguageFile> LocalisationLoaderLocalDirectoryXML::LoadXML(const std::string& path) {
    return XMLIO::ReadXML<LanguageFile>(path);
}

void LocalisationLoaderLocalDirectory::Describe(
    platform::TypeBuilder<LocalisationLoaderLocalDirectory>& type) {
    type.Base<LocalisationLoader>()
        .Field("_uriBuilder", &LocalisationLoaderLocalDirectory::_uriBuilder)
        .Field("_searchPattern", &LocalisationLoaderLocalDirectory::_searchPattern)
        .Property("SearchPattern", &LocalisationLoaderLocalDirectory::SearchPattern,
                  &LocalisationLoaderLocalDirectory::SetSearchPattern);
}

}
