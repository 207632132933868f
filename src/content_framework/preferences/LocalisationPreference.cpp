/*
 * Stores the language when it changes, and hands the stored one back to a language set at the
 * start. The module hears of a change from LocalisationManager and writes it through Choose. The
 * setting acquires the module, registers with it and loads it before it touches the set.
 */
#include "content_framework/preferences/LocalisationPreference.h"

#include "content_framework/localisation/LocalisationLanguage.h"
#include "content_framework/localisation/LocalisationLanguageSet.h"
#include "content_framework/localisation/LocalisationManager.h"
#include "platform/reflect/TypeBuilder.h"

#include <utility>

namespace orvanta {

void PreferenceModuleLocalisation::SetAlwaysListen(BoolEnum always) {
    // The exchange answers the old value, so asking for the same again returns early and leaves
    // the subscription as it is.
    if (std::exchange(_alwaysListen, always) == always) {
        return;
    }
    UnregisterLanguageChanged();
    if (always == BoolEnum::True) {
        RegisterLanguageChanged();
    }
}

void PreferenceModuleLocalisation::RegisterLanguageChanged() {
    if (auto* manager = LocalisationManager::Instance()) {
        manager->LanguageChanged().AddOnce(this,
                                           &PreferenceModuleLocalisation::HandleLanguageChanged);
    }
}

void PreferenceModuleLocalisation::UnregisterLanguageChanged() {
    if (auto* manager = LocalisationManager::InstanceQuery()) {
        manager->LanguageChanged().RemoveAll(this);
    }
}

void PreferenceModuleLocalisation::RegisterListener(platform::Component* listener) {
    // An answer of 1 means this is the sole listener, the point where the subscription becomes
    // necessary; with True, SetAlwaysListen has seen to it.
    if (listener && AddListener(listener) == 1 && _alwaysListen != BoolEnum::True) {
        RegisterLanguageChanged();
    }
}

void PreferenceModuleLocalisation::UnregisterListener(platform::Component* listener) {
    // The last listener to go ends the subscription, unless it is meant to last.
    if (listener && RemoveListener(listener) == 0 && _alwaysListen != BoolEnum::True) {
        UnregisterLanguageChanged();
    }
}

void PreferenceModuleLocalisation::HandleLanguageChanged(LocalisationLanguage* language) {
    if (language) {
        Choose(language->ID());
    }
}

void PreferenceSettingLocalisation::Initialize() {
    if (!AcquireOnce(_module)) {
        return;
    }
    // Unset leaves the module's own choice untouched.
    if (_alwaysListen != BoolEnum::Unset) {
        _module->SetAlwaysListen(_alwaysListen);
    }
    _module->RegisterListener(this);
    // Loaded before the set is given the ID, as LanguageID answers what the load has put into _id.
    _module->LoadPreferences();
    if (_localisationLanguageSet) {
        _localisationLanguageSet->SetPreferredLanguageID(_module->LanguageID(), true);
        _localisationLanguageSet->SetPreferredLanguage(false);
    }
}

void PreferenceSettingLocalisation::Removed() {
    if (_module) {
        _module->UnregisterListener(this);
    }
}

void PreferenceSettingLocalisation::Describe(
    platform::TypeBuilder<PreferenceSettingLocalisation>& type) {
    type.Base<PreferenceSetting>()
        .Field("_alwaysListen", &PreferenceSettingLocalisation::_alwaysListen)
        .Field("_localisationLanguageSet",
               &PreferenceSettingLocalisation::_localisationLanguageSet);
}

}
