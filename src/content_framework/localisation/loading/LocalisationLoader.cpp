/*
 * Holds the steps that loaders share, from a parsed file to announced results. Collect makes a
 * language of each file and merges it into the loader's own list; Deliver wraps that list in
 * results, appends them to the shared list and announces them. The local flags rule merges between
 * files of this loader, whereas the other flags and the priority travel with each result for a
 * later merge.
 */
#include "content_framework/localisation/loading/LocalisationLoader.h"

#include "platform/base/Log.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/render/texture/Texture.h"

namespace orvanta {

void LocalisationLoader::Load(LocalisationLoaderResults&) {
    throw std::logic_error(ClassName() + " does not implement Load");
}

// This is a plain function and not a coroutine, so the exception comes from the call itself and
// not from running the routine.
Routine LocalisationLoader::LoadAsync(LocalisationLoaderResults&) {
    throw std::logic_error(ClassName() + " does not implement LoadAsync");
}

std::shared_ptr<LocalisationLanguage> LocalisationLoader::CreateLanguage(
    const LanguageFile& file) const {
    if (file.id.empty()) {
        return nullptr;
    }
    LocalisationLanguage::Texts texts;
    for (const LanguageFile::Item& item : file.translations) {
        // The first text of an ID wins, as emplace leaves an existing key alone: "ok" given as
        // "Yes" and then as "Fine" stays "Yes", and the second is logged.
        if (!texts.emplace(item.id, item.value).second) {
            Log::Warning("[LocalisationLoader.CreateLanguage] Key already in dictionary. ID: {}",
                         item.id);
        }
    }
    return std::make_shared<LocalisationLanguage>(file.id, file.name, LoadSprite(file.id),
                                                  std::move(texts));
}

LocalisationLoaderResults LocalisationLoader::CreateResult(const LanguageList& languages) const {
    LocalisationLoaderResults results;
    for (const auto& language : languages) {
        // The result shares the language object with the list, so a later change to the language
        // shows in both. Every result of one loader carries the same flags and priority.
        results.push_back({language, _overwriteFlags, _priority});
    }
    return results;
}

Shared<platform::Texture> LocalisationLoader::LoadSprite(std::string_view languageID) const {
    return LocalisationHelper::LoadFlagSpriteFromResources(_spriteResourceFolder, languageID);
}

// An absent file is passed over, so a caller can hand on the outcome of a failed read without
// testing it.
void LocalisationLoader::Collect(LanguageMerger& languages,
                                 const std::optional<LanguageFile>& file) const {
    if (file) {
        languages.AddOrMerge(CreateLanguage(*file), _overwriteFlagsLocal);
    }
}

// The shared list may already hold the results of other loaders, so these are added at its end.
// That happens before LoadComplete is raised, which lets listeners find them there; the event
// itself carries just the new ones.
void LocalisationLoader::Deliver(const LanguageList& languages,
                                 LocalisationLoaderResults& allResults) {
    const LocalisationLoaderResults results = CreateResult(languages);
    allResults.insert(allResults.end(), results.begin(), results.end());
    _loadComplete.Raise(results);
}

void LocalisationLoader::Describe(platform::TypeBuilder<LocalisationLoader>& type) {
    type.Field("_overwriteFlags", &LocalisationLoader::_overwriteFlags)
        .Field("_priority", &LocalisationLoader::_priority)
        .Field("_spriteResourceFolder", &LocalisationLoader::_spriteResourceFolder)
        .Field("_overwriteFlagsLocal", &LocalisationLoader::_overwriteFlagsLocal)
        .Field("LoadComplete", &LocalisationLoader::_loadComplete)
        .Property("OverwriteFlags", &LocalisationLoader::OverwriteFlags,
                  &LocalisationLoader::SetOverwriteFlags)
        .Property("Priority", &LocalisationLoader::Priority, &LocalisationLoader::SetPriority)
        .Property("SpriteResourceFolder", &LocalisationLoader::SpriteResourceFolder,
                  &LocalisationLoader::SetSpriteResourceFolder);
}

}
