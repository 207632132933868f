/*
 * Passes calls from scene wiring on to the PreferenceManager, keeping no manager state of its own.
 * Each method asks for the manager's instance afresh and does nothing when there is none, so the
 * handlers may be called without one. The two check methods add decisions of their own: one wipes
 * on a command line argument, the other on the first run of a new build. Describe publishes the
 * methods by name for scene data.
 */
#include "content_framework/preferences/PreferenceManagerInterface.h"

#include "core/application/CmdLineHelper.h"
#include "platform/base/Log.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/Runtime.h"

namespace orvanta {

void PreferenceManagerInterface::SetStorePreferencesOnCleanup(bool store) {
    if (auto* manager = PreferenceManager::Instance()) {
        manager->SetStorePreferencesOnCleanup(store);
    }
}

void PreferenceManagerInterface::SetClearModuleOnAdd(bool clear) {
    if (auto* manager = PreferenceManager::Instance()) {
        manager->SetClearModuleOnAdd(clear);
    }
}

// Without "-clean" nothing happens at all, so quitAfterClean has no effect on a normal start. The
// wipe comes before the request to quit.
void PreferenceManagerInterface::CheckCommandLineClear(bool quitAfterClean) {
    auto* manager = PreferenceManager::Instance();
    if (!manager || !CmdLineHelper::HasArgument("-clean")) {
        return;
    }
    manager->GlobalClear(PreferenceClear::All);
    if (quitAfterClean) {
        platform::Runtime::RequestQuit();
    }
}

// The build is checked before StoreAppHash replaces the stored hash it is judged by. The hash is
// stored for a known build too.
void PreferenceManagerInterface::CheckNewAppBuild(PreferenceClear clearFlags) {
    auto* manager = PreferenceManager::Instance();
    if (manager && manager->IsNewBuild()) {
        manager->GlobalClear(clearFlags);
        // Clearing a module takes Store out of its flags. This gives it back to the modules
        // already added as well, so that the new build can save preferences in this same run.
        manager->AddFlagsAddStore(true);
    }
    StoreAppHash();
}

void PreferenceManagerInterface::StoreAppHash() {
    if (auto* manager = PreferenceManager::Instance()) {
        manager->SetAppHashStored(manager->AppHash());
        // Logs the hash as read back from the manager, not the number just passed in.
        Log::Info("[PreferenceManagerInterface.StoreAppHash] pm.AppHashStored: {}",
                  manager->AppHashStored());
    }
}

void PreferenceManagerInterface::GlobalClear(PreferenceClear clearFlags) {
    if (auto* manager = PreferenceManager::Instance()) {
        manager->GlobalClear(clearFlags);
    }
}

void PreferenceManagerInterface::StorePreferences() {
    if (auto* manager = PreferenceManager::Instance()) {
        manager->StorePreferences();
    }
}

void PreferenceManagerInterface::LoadPreferences() {
    if (auto* manager = PreferenceManager::Instance()) {
        manager->LoadPreferences();
    }
}

void PreferenceManagerInterface::ClearPreferences() {
    if (auto* manager = PreferenceManager::Instance()) {
        manager->ClearPreferences();
    }
}

// The strings are the names that scene data refers to, and two of them leave out the "Set" of
// their methods. CheckNewAppBuild is listed twice: the form without an argument uses
// _newBuildClearFlags, the other takes its flags from the caller.
void PreferenceManagerInterface::Describe(platform::TypeBuilder<PreferenceManagerInterface>& type) {
    type.Field("_newBuildClearFlags", &PreferenceManagerInterface::_newBuildClearFlags)
        .Field("_clearInEditor", &PreferenceManagerInterface::_clearInEditor)
        .Handler("StorePreferencesOnCleanup",
                 &PreferenceManagerInterface::SetStorePreferencesOnCleanup)
        .Handler("ClearModuleOnAdd", &PreferenceManagerInterface::SetClearModuleOnAdd)
        .Handler("CheckNewAppBuild", Overload<>(&PreferenceManagerInterface::CheckNewAppBuild))
        .Handler("CheckNewAppBuild",
                 Overload<PreferenceClear>(&PreferenceManagerInterface::CheckNewAppBuild))
        .Handler("CheckCommandLineClear", &PreferenceManagerInterface::CheckCommandLineClear)
        .Handler("StoreAppHash", &PreferenceManagerInterface::StoreAppHash)
        .Handler("GlobalClear", &PreferenceManagerInterface::GlobalClear)
        .Handler("DeleteDownloadCache", &PreferenceManagerInterface::DeleteDownloadCache)
        .Handler("DeletePreferenceStore", &PreferenceManagerInterface::DeletePreferenceStore)
        .Handler("StorePreferences", &PreferenceManagerInterface::StorePreferences)
        .Handler("LoadPreferences", &PreferenceManagerInterface::LoadPreferences)
        .Handler("ClearPreferences", &PreferenceManagerInterface::ClearPreferences);
}

}
