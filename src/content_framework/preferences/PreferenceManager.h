#pragma once

#include "content_framework/preferences/PreferenceModule.h"
#include "core/lifecycle/SingletonPlain.h"

#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace orvanta {

enum class PreferenceClear {
    None = 0,
    Modules = 1,
    PreferenceStore = 2,
    DownloadCache = 4,
    All = 0x0FFFFFFF
};
void EnableFlags(PreferenceClear);

/// Holds the preference modules, and loads, stores or wipes them together.
class PreferenceManager final : public SingletonPlain<PreferenceManager> {
public:
    using Modules = std::vector<std::shared_ptr<PreferenceModule>>;

    /// Stands for a missing stored hash.
    static constexpr int AppHashDefault = std::numeric_limits<int>::max();

    bool StorePreferencesOnCleanup() const { return _storePreferencesOnCleanup; }
    void SetStorePreferencesOnCleanup(bool value) { _storePreferencesOnCleanup = value; }
    /// Clears a module that is added after the modules have been wiped.
    bool ClearModuleOnAdd() const { return _clearModuleOnAdd; }
    void SetClearModuleOnAdd(bool value) { _clearModuleOnAdd = value; }
    PreferenceOp AddFlagsOnAdd() const { return _addFlagsOnAdd; }
    void SetAddFlagsOnAdd(PreferenceOp value) { _addFlagsOnAdd = value; }
    /// Every flag applied so far in this run.
    PreferenceClear ClearFlagsApplied() const { return _clearFlagsApplied; }

    int AppHash() const;
    int AppHashStored() const;
    void SetAppHashStored(int hash);
    /// Worked out once, so it stays true after the new hash has been stored.
    bool IsNewBuild();

    const Modules& PreferenceModules() const { return _preferenceModules; }
    /// A module may be added more than once; RemoveModule takes out one entry.
    void AddModule(std::shared_ptr<PreferenceModule> module);
    void RemoveModule(const PreferenceModule* module);

    /// The modules of exactly this class, in the order they were added.
    template <class T>
    std::vector<std::shared_ptr<T>> GetModules() const {
        std::vector<std::shared_ptr<T>> matches;
        for (const auto& module : _preferenceModules) {
            if (module->Type() == typeid(T)) {
                matches.push_back(std::static_pointer_cast<T>(module));
            }
        }
        return matches;
    }

    void StorePreferences();
    void LoadPreferences();
    void ClearPreferences();
    void GlobalClear(PreferenceClear clearFlags);
    void DeleteDownloadCache() { GlobalClear(PreferenceClear::DownloadCache); }
    void DeletePreferenceStore() { GlobalClear(PreferenceClear::PreferenceStore); }

    /// Lets modules that a wipe has cleared store again.
    void AddFlagsAddStore(bool applyToExisting);
    void AddFlagsToModules(PreferenceOp flags);

    void Cleanup() override;

private:
    void ForEachModule(void (PreferenceModule::*operation)());

    Modules _preferenceModules;
    bool _cleanedUp = false;
    std::optional<bool> _isNewBuildCached;
    bool _storePreferencesOnCleanup = false;
    bool _clearModuleOnAdd = false;
    PreferenceClear _clearFlagsApplied = PreferenceClear::None;
    PreferenceOp _addFlagsOnAdd = PreferenceOp::None;
};

}
