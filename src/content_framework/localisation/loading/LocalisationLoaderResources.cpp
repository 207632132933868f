/*
 * Loads language files from the packaged assets by folder and name prefix. Load compares each
 * asset's name with the prefix, has the subclass parse the text of those that match, and merges
 * what comes back into one list. That list is delivered once, after the last asset, even when no
 * name matched.
 */
#include "content_framework/localisation/loading/LocalisationLoaderResources.h"

#include "content_framework/localisation/LocalisationLanguage.h"
#include "core/io/XMLIO.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/AssetSource.h"
#include "platform/services/Strings.h"

#include <filesystem>

namespace orvanta {

void LocalisationLoaderResources::Load(LocalisationLoaderResults& allResults) {
    platform::AssetSource& assets = platform::AssetSource::Packaged();
    const std::string prefix = platform::Strings::ToLower(_assetNamePattern);
    LanguageList languages;
    LanguageMerger merger(languages);
    for (const std::string& path : assets.List(_resourcePath)) {
        // The name loses its folder and extension: "LocalisationLanguage_en.json" is compared as
        // "localisationlanguage_en" and matches the default prefix. As the extension plays no
        // part, folder and prefix must pick out files of the format that the subclass parses.
        const std::string name = std::filesystem::path(path).stem().string();
        if (platform::Strings::ToLower(name).starts_with(prefix)) {
            // An asset that cannot be read is not skipped here: value_or supplies a text, and the
            // parser decides what becomes of it.
            Collect(merger, Read(name, assets.Read(path).value_or("")));
        }
    }
    Deliver(languages, allResults);
}

std::optional<LanguageFile> LocalisationLoaderResourcesJSON::LoadJson(const std::string& name,
                                                                      const std::string& text) {
    try {
        return LanguageFile::FromJson(text);
    } catch (const platform::DataError& failure) {
        Log::Error("[LocalisationLoaderResourcesJSON.LoadJson] Exception: {}\ntextAsset: {}",
                   failure.what(), name);
        return std::nullopt;
    }
}

std::optional<LanguageFile> LocalisationLoaderResourcesXML::LoadXML(const std::string& text) {
    return XMLIO::ReadXMLFromString<LanguageFile>(text, true);
}

void LocalisationLoaderResources::Describe(
    platform::TypeBuilder<LocalisationLoaderResources>& type) {
    type.Base<LocalisationLoader>()
        .Field("_resourcePath", &LocalisationLoaderResources::_resourcePath)
        .Field("_assetNamePattern", &LocalisationLoaderResources::_assetNamePattern);
}

}
