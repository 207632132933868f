/*
 * Runs a list of loaders one after the other in a routine, gathers their results in a shared list
 * and raises the completion event with it. Applying the results is a separate step, in which
 * MergeLanguages builds the language list and LocalisationManager receives it. A loading stays in
 * _running until Complete removes it, which both the routine and Deactivated may try.
 */
#include "content_framework/localisation/loading/LocalisationLoaderManager.h"

#include "content_framework/localisation/LocalisationManager.h"
#include "core/components/RoutineHelper.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneObject.h"

#include <algorithm>

namespace orvanta {

void LocalisationLoaderManager::Load(const Loaders& loader) {
    RoutineHelper::StartRoutine(this, RunLoaders(loader), true);
}

void LocalisationLoaderManager::SetLoadResults(const LocalisationLoaderResults& results) {
    auto* manager = LocalisationManager::Instance();
    // Merging starts from an empty list, and is skipped when there is no manager to receive it.
    if (LanguageList languages; manager && MergeLanguages(languages, results)) {
        manager->SetLanguages(languages);
    }
}

void LocalisationLoaderManager::AddLoadResults(const LocalisationLoaderResults& results) {
    auto* manager = LocalisationManager::Instance();
    if (!manager) {
        return;
    }
    if (LanguageList languages = manager->Languages(); MergeLanguages(languages, results)) {
        manager->SetLanguages(languages);
    }
}

bool LocalisationLoaderManager::MergeLanguages(LanguageList& languages,
                                               LocalisationLoaderResults toMerge) {
    // Results without a language go first, so that the return value counts only those that were
    // merged.
    std::erase_if(toMerge, [](const LocalisationLoaderResult& result) { return !result.Language; });
    // Stable sorting keeps the loaders' order among equals: priorities 5, 0, 5 from A, B, C merge
    // as B, A, C.
    std::ranges::stable_sort(toMerge, {}, &LocalisationLoaderResult::Priority);
    LanguageMerger merger(languages);
    for (const LocalisationLoaderResult& result : toMerge) {
        merger.AddOrMerge(result.Language, result.OverwriteFlags);
    }
    return !toMerge.empty();
}

void LocalisationLoaderManager::Deactivated() {
    if (!Owner().IsActiveInHierarchy()) {
        // Loops over a copy, because Complete erases from _running.
        for (const Results& results : std::vector(_running)) {
            Complete(results);
        }
    }
}

// The list is taken by value, as the routine may be suspended while the caller's list changes.
Routine LocalisationLoaderManager::RunLoaders(Loaders loaders) {
    // This second owner keeps the list alive for a suspended loader after Deactivated has removed
    // the entry from _running.
    const Results results = _running.emplace_back(std::make_shared<LocalisationLoaderResults>());
    for (const Ref<LocalisationLoader>& loader : loaders) {
        if (loader && loader->IsAsync()) {
            co_await loader->LoadAsync(*results);
        } else if (loader) {
            loader->Load(*results);
        }
    }
    Complete(results);
}

void LocalisationLoaderManager::Complete(const Results& results) {
    // Only the first call for a loading finds the entry, so the event is raised once even if the
    // routine finishes after Deactivated. The argument must not refer to an element of _running
    // itself.
    if (std::erase(_running, results) > 0) {
        _loadComplete.Raise(*results);
    }
}

void LocalisationLoaderManager::Describe(platform::TypeBuilder<LocalisationLoaderManager>& type) {
    type.Base<SelfRegistering>()
        .Field("_loader", &LocalisationLoaderManager::_loader)
        .Field("LoadComplete", &LocalisationLoaderManager::_loadComplete)
        .Handler("Load", Overload<>(&LocalisationLoaderManager::Load))
        .Handler("Load", Overload<const Loaders&>(&LocalisationLoaderManager::Load))
        .Handler("SetLoadResults", &LocalisationLoaderManager::SetLoadResults)
        .Handler("AddLoadResults", &LocalisationLoaderManager::AddLoadResults);
}

}
