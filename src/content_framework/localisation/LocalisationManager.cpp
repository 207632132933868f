#include "content_framework/localisation/LocalisationManager.h"

namespace orvanta {

void LocalisationManager::AddLanguages(const LanguageList& languages,
                                       LanguageMergeOverwrite overwriteFlags) {
    LanguageList merged = Languages();
    for (const auto& language : languages) {
        AddOrMergeLanguage(merged, language, overwriteFlags);
    }
    SetLanguages(merged);
}

}
