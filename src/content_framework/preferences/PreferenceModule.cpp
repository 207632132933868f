/*
 * Clears a module by deleting whatever Keys returns at that moment, leaving its Load and Clear
 * flags as they were.
 */
#include "content_framework/preferences/PreferenceModule.h"

#include "platform/services/Preferences.h"

namespace orvanta {

void PreferenceModule::ClearPreferences() {
    if (!CanClear()) {
        return;
    }
    for (const std::string& key : Keys()) {
        platform::Preferences::DeleteKey(key);
    }
    _ops &= ~PreferenceOp::Store;
}

}
