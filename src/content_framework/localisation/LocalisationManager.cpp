/*
 * Merges into a copy of the list, whose language objects are still shared, then hands the whole
 * list back through SetLanguages.
 */
#include "content_framework/localisation/LocalisationManager.h"

namespace orvanta {

void LocalisationManager::AddLanguages(const LanguageList& languages,
                                       LanguageMergeOverwrite overwriteFlags) {
    LanguageList merged = Languages();
    LanguageMerger merger(merged);
    for (const auto& language : languages) {
        merger.AddOrMerge(language, overwriteFlags);
    }
    SetLanguages(merged);
}

}
