#pragma once

#include "content_framework/preferences/PreferenceManager.h"
#include "platform/scene/Component.h"

namespace orvanta {

/// The preference manager's operations, for scene wiring.
class PreferenceManagerInterface final : public platform::Component {
public:
    void SetStorePreferencesOnCleanup(bool store);
    void SetClearModuleOnAdd(bool clear);

    /// Wipes everything when the app was started with "-clean".
    void CheckCommandLineClear(bool quitAfterClean);
    /// Wipes what the flags name when this build runs for the first time, and stores its hash.
    void CheckNewAppBuild(PreferenceClear clearFlags);
    void CheckNewAppBuild() { CheckNewAppBuild(_newBuildClearFlags); }
    void StoreAppHash();

    void GlobalClear(PreferenceClear clearFlags);
    void DeleteDownloadCache() { GlobalClear(PreferenceClear::DownloadCache); }
    void DeletePreferenceStore() { GlobalClear(PreferenceClear::PreferenceStore); }
    void StorePreferences();
    void LoadPreferences();
    void ClearPreferences();

    static void Describe(platform::TypeBuilder<PreferenceManagerInterface>& type);

private:
    PreferenceClear _newBuildClearFlags = PreferenceClear::None;
    /// For authoring tools; the app does not read it.
    bool _clearInEditor = true;
};

}
