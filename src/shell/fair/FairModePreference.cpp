/*
 * Carries the idle time between the stored preferences and FairMode. Loading fills the module,
 * whose ValuesChanged handler sets the mode; a change in the mode goes back into the module and
 * asks for a delayed store. Comparing with the module's value keeps a loaded time from being
 * stored again.
 */
#include "shell/fair/FairModePreference.h"

#include "content_framework/preferences/PreferenceHelper.h"
#include "platform/base/Log.h"
#include "platform/reflect/TypeBuilder.h"
#include "shell/fair/FairMode.h"

namespace orvanta {

void PreferenceModuleFairMode::StorePreferences() {
    if (CanStore()) {
        PreferenceHelper::PutFloat(IdleTimeKey, _idleTime);
        Log::Info("[PreferenceModule.StorePreferences] IdleTime: {}", _idleTime);
    }
}

void PreferenceModuleFairMode::LoadPreferences() {
    if (!CanLoad()) {
        return;
    }
    // A failed fetch sets the default, so a reload does not keep an earlier value.
    if (!PreferenceHelper::FetchFloat(IdleTimeKey, _idleTime)) {
        _idleTime = kDefaultIdleTime;
    }
    OnValuesChanged();
}

void PreferenceSettingFairmode::Initialize() {
    if (!_fairMode) {
        RemoveSelf();
        return;
    }
    _fairMode->IdleTimeChanged().AddOnce(this, &PreferenceSettingFairmode::HandleIdleTimeChanged);
    _module = std::make_shared<PreferenceModuleFairMode>();
    AdoptModule(_module);
    _module->ValuesChanged().Add(this, &PreferenceSettingFairmode::HandleModuleValuesChanged);
    // Loading comes last because it raises ValuesChanged, and the handler must already be there to
    // pass the time on.
    _module->LoadPreferences();
}

void PreferenceSettingFairmode::Removed() {
    if (_fairMode) {
        _fairMode->IdleTimeChanged().RemoveAll(this);
    }
    DelayedPreferenceSetting::Removed();
}

void PreferenceSettingFairmode::HandleModuleValuesChanged() {
    if (_fairMode) {
        Log::Info("[PreferenceSettingFairmode.HandleModuleValuesChanged] IdleTime: {}",
                  _module->IdleTime());
        _fairMode->SetIdleTime(_module->IdleTime());
    }
}

void PreferenceSettingFairmode::HandleIdleTimeChanged(float value) {
    // With 60 loaded, the mode's report of 60 ends here; a later 90 goes into the module and is
    // stored.
    if (value != _module->IdleTime()) {
        _module->SetIdleTime(value);
        StoreDelayed(_storeDelaySeconds);
    }
}

void PreferenceSettingFairmode::Describe(platform::TypeBuilder<PreferenceSettingFairmode>& type) {
    type.Base<DelayedPreferenceSetting>().Field("_fairMode", &PreferenceSettingFairmode::_fairMode);
}

}
