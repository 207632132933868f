/*
 * Runs store, load and clear over the listed modules, and tells by a stored hash whether the build
 * is new. Clears and flags can also reach modules that come later, since they are remembered and
 * AddModule applies them. Cleanup ends this, and no module is taken after it.
 */
#include "content_framework/preferences/PreferenceManager.h"

#include "content_framework/preferences/PreferenceHelper.h"
#include "core/application/ApplicationHelper.h"
#include "platform/base/Enum.h"
#include "platform/base/Log.h"
#include "platform/bundle/BundleRequest.h"
#include "platform/services/Preferences.h"

#include <algorithm>

namespace orvanta {

namespace {

constexpr std::string_view kAppHashKey = "VantoriApplicationHash";

}

int PreferenceManager::AppHash() const {
    return ApplicationHelper::GetApplicationHashInt();
}

int PreferenceManager::AppHashStored() const {
    int hash = 0;
    // The fetch sets the hash to 0 on a miss, so the default is chosen by its answer.
    return PreferenceHelper::FetchInt(kAppHashKey, hash) ? hash : AppHashDefault;
}

void PreferenceManager::SetAppHashStored(int hash) {
    PreferenceHelper::PutInt(kAppHashKey, hash);
}

bool PreferenceManager::IsNewBuild() {
    if (!_isNewBuildCached) {
        const int build = AppHash();
        const int stored = AppHashStored();
        // The default in the store means new, whatever the build; otherwise a build hash of 0 does
        // not count as new. With 7 stored, and 7 not the default, builds 7 and 0 give false and 9
        // gives true. The result is kept, so a later SetAppHashStored does not change it.
        _isNewBuildCached = stored == AppHashDefault || (build != 0 && build != stored);
    }
    return *_isNewBuildCached;
}

void PreferenceManager::AddModule(std::shared_ptr<PreferenceModule> module) {
    if (!module || _cleanedUp) {
        return;
    }
    _preferenceModules.push_back(module);
    // A module that comes after a clear is cleared on arrival, if so set; this relies on the flag
    // that ClearPreferences records.
    if (_clearModuleOnAdd && HasFlag(_clearFlagsApplied, PreferenceClear::Modules)) {
        module->ClearPreferences();
    }
    module->SetOps(module->Ops() | _addFlagsOnAdd);
}

// Compares addresses and takes out the first match; an unlisted module changes nothing.
void PreferenceManager::RemoveModule(const PreferenceModule* module) {
    const auto entry = std::ranges::find_if(
        _preferenceModules, [&](const auto& listed) { return listed.get() == module; });
    if (entry != _preferenceModules.end()) {
        _preferenceModules.erase(entry);
    }
}

void PreferenceManager::StorePreferences() {
    ForEachModule(&PreferenceModule::StorePreferences);
}

void PreferenceManager::LoadPreferences() {
    ForEachModule(&PreferenceModule::LoadPreferences);
}

void PreferenceManager::ClearPreferences() {
    ForEachModule(&PreferenceModule::ClearPreferences);
    _clearFlagsApplied |= PreferenceClear::Modules;
}

void PreferenceManager::GlobalClear(PreferenceClear clearFlags) {
    std::string report;
    if (HasFlag(clearFlags, PreferenceClear::PreferenceStore)) {
        platform::Preferences::DeleteAll();
        report += "PreferenceStore\n";
    }
    if (HasFlag(clearFlags, PreferenceClear::DownloadCache)) {
        report += fmt::format("DownloadCache: {}\n",
                              platform::BundleRequest::ClearCache() ? "Success" : "Fail");
    }
    if (HasFlag(clearFlags, PreferenceClear::Modules)) {
        ClearPreferences();
        report += "Modules\n";
    }
    _clearFlagsApplied |= clearFlags;
    Log::Warning("[PreferenceManager.GlobalClear]\n" + report);
}

void PreferenceManager::AddFlagsAddStore(bool applyToExisting) {
    _addFlagsOnAdd |= PreferenceOp::Store;
    if (applyToExisting) {
        // Hands on all the flags gathered so far, not just Store.
        AddFlagsToModules(_addFlagsOnAdd);
    }
}

void PreferenceManager::AddFlagsToModules(PreferenceOp flags) {
    for (const auto& module : _preferenceModules) {
        module->SetOps(module->Ops() | flags);
    }
}

void PreferenceManager::Cleanup() {
    if (_storePreferencesOnCleanup) {
        // Has to come while the modules are still listed, as an empty list would store nothing.
        StorePreferences();
    }
    _preferenceModules.clear();
    _cleanedUp = true;
    SingletonPlain::Cleanup();
}

// The copied pointers share ownership, so a module removed during the pass lives on and is still
// called, while one added is not reached.
void PreferenceManager::ForEachModule(void (PreferenceModule::*operation)()) {
    // A copy, since a listener may add or remove modules.
    for (const auto& module : Modules(_preferenceModules)) {
        std::invoke(operation, module);
    }
}

}
