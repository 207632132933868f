/*
 * Keeps three performance settings across runs. Initialize subscribes the module to the settings
 * and then loads the stored values into them; from then on each change is copied into a field and
 * a delayed store is started. The fields are the link between the two sides: handlers and loading
 * fill them, and storing reads them.
 */
#include "shell/performance/PerformancePreference.h"

#include "content_framework/preferences/PreferenceHelper.h"
#include "core/components/RoutineHelper.h"
#include "core/lifecycle/HelperComponent.h"
#include "core/values/FlagScope.h"
#include "shell/performance/PerformanceSettings.h"

namespace orvanta {

namespace {

// Values are found again by these texts: after changing one, what was stored under the old text is
// no longer read.
constexpr const char* kLodKey = "VantoriPerformanceLOD";
constexpr const char* kGrassKey = "VantoriPerformanceGrass";
constexpr const char* kOcclusionKey = "VantoriPerformanceAO";
constexpr float kDefaultLodScale = 0.3f;
constexpr float kDefaultGrassDensity = 0.1f;
constexpr float kStoreDelaySeconds = 2;

}

void PreferenceModulePerformance::RegisterPerformanceSettingChanged() {
    if (auto* settings = PerformanceSettings::Instance()) {
        settings->LODScaleChanged().AddOnce(this,
                                            &PreferenceModulePerformance::HandleLODScaleChanged);
        settings->GrassDensityChanged().AddOnce(
            this, &PreferenceModulePerformance::HandleGrassDensityChanged);
        settings->PostAOChanged().AddOnce(this, &PreferenceModulePerformance::HandleAOChanged);
    }
}

void PreferenceModulePerformance::UnregisterPerformanceSettingsChanged() {
    if (auto* settings = PerformanceSettings::InstanceQuery()) {
        platform::StopListening(this, settings->LODScaleChanged(), settings->GrassDensityChanged(),
                                settings->PostAOChanged());
    }
}

void PreferenceModulePerformance::HandleLODScaleChanged(float value) {
    _lodScale = value;
    StoreDelayed();
}

void PreferenceModulePerformance::HandleGrassDensityChanged(float value) {
    _grassDensity = value;
    StoreDelayed();
}

void PreferenceModulePerformance::HandleAOChanged(bool value) {
    _ao = value;
    StoreDelayed();
}

// Nothing is scheduled while LoadPreferences is applying values. The handlers still copy the value
// into its field first, so the fields follow the settings either way.
void PreferenceModulePerformance::StoreDelayed() {
    // On the lifecycle hub the wait outlasts scene loads.
    if (HelperComponent* hub = CanStore() && !_applying ? HelperComponent::Instance() : nullptr) {
        RoutineHelper::StartRoutine(_storing, hub, StoreLater(this));
    }
}

// Writes all three values whichever one changed. CanStore is asked again because the answer may
// have changed during the delay.
void PreferenceModulePerformance::StorePreferences() {
    if (CanStore()) {
        PreferenceHelper::PutFloat(kLodKey, _lodScale);
        PreferenceHelper::PutFloat(kGrassKey, _grassDensity);
        PreferenceHelper::PutBool(kOcclusionKey, _ao);
    }
}

void PreferenceModulePerformance::LoadPreferences() {
    auto* settings = PerformanceSettings::Instance();
    if (!CanLoad() || !settings) {
        return;
    }
    // A value that cannot be fetched falls back to its default, so a first start applies 0.3 here
    // and 0.1 for the grass.
    if (!PreferenceHelper::FetchFloat(kLodKey, _lodScale)) {
        _lodScale = kDefaultLodScale;
    }
    if (!PreferenceHelper::FetchFloat(kGrassKey, _grassDensity)) {
        _grassDensity = kDefaultGrassDensity;
    }
    PreferenceHelper::FetchBool(kOcclusionKey, _ao);

    // The settings echo each value, which must not be taken for a change to store.
    const FlagScope applying(_applying);
    // Without the flag, these calls would start a store, and a first start would write the
    // defaults as if someone had chosen them.
    settings->SetGrassDensity(_grassDensity);
    settings->SetLODScale(_lodScale);
    settings->SetPostAO(_ao);
}

// A further setting needs its key here as well as in StorePreferences and LoadPreferences.
std::vector<std::string> PreferenceModulePerformance::Keys() const {
    return {kLodKey, kGrassKey, kOcclusionKey};
}

// The Ref is a parameter by value, so it lives in the coroutine while it waits, and it is tested
// afterwards because the module may be gone after the two seconds. The fields are read only then,
// so the latest values are stored.
Routine PreferenceModulePerformance::StoreLater(Ref<PreferenceModulePerformance> module) {
    co_await Seconds(kStoreDelaySeconds);
    if (module) {
        module->StorePreferences();
    }
}

void PreferenceSettingPerformance::Initialize() {
    if (AcquireOnce(_module)) {
        // Subscribing comes first, so the handlers already hear the values that loading applies.
        _module->RegisterPerformanceSettingChanged();
        _module->LoadPreferences();
    }
}

}
