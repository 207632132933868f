#include "shell/rating/RatingPreference.h"

#include "content_framework/preferences/PreferenceHelper.h"
#include "content_framework/preferences/PreferenceManager.h"
#include "core/application/ApplicationHelper.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/services/Preferences.h"
#include "shell/rating/MainResources.h"

namespace orvanta {

void PreferenceModuleRating::StorePreferences() {
    if (!CanStore()) {
        return;
    }
    // Another build's answers would otherwise pass for this one's from now on.
    if (std::string build; PreferenceHelper::FetchString(PlayerPrefsRatingAppInfo, build) &&
                           build != ApplicationHelper::GetApplicationHash()) {
        platform::Preferences::DeleteKey(PlayerPrefsRatingState);
        platform::Preferences::DeleteKey(PlayerPrefsRatingTime);
    }
    PreferenceHelper::PutString(PlayerPrefsRatingAppInfo, ApplicationHelper::GetApplicationHash());
    if (_ratingActive) {
        PreferenceHelper::PutBool(PlayerPrefsRatingState, *_ratingActive);
    }
    if (_ratingTime) {
        PreferenceHelper::PutString(PlayerPrefsRatingTime, _ratingTime->Format(TimeFormat));
    }
}

void PreferenceModuleRating::LoadPreferences() {
    std::string text;
    if (!CanLoad() || (PreferenceHelper::FetchString(PlayerPrefsRatingAppInfo, text) &&
                       text != ApplicationHelper::GetApplicationHash())) {
        return;
    }
    bool active = false;
    const bool hasState = PreferenceHelper::FetchBool(PlayerPrefsRatingState, active);
    if (hasState) {
        _ratingActive = active;
    }
    const auto time = PreferenceHelper::FetchString(PlayerPrefsRatingTime, text)
                          ? platform::DateTime::ParseExact(text, TimeFormat)
                          : std::nullopt;
    if (time) {
        _ratingTime = time;
    }
    if (hasState || time) {
        OnValuesChanged();
    }
}

std::vector<std::string> PreferenceModuleRating::Keys() const {
    return {PlayerPrefsRatingAppInfo, PlayerPrefsRatingState, PlayerPrefsRatingTime};
}

void PreferenceSettingRating::Initialize() {
    if (!AcquireOnce(_module)) {
        return;
    }
    // Without a reminder the module goes with the setting, whose removal takes out its one entry.
    if (!_ratingsManager) {
        RemoveSelf();
        return;
    }
    _ratingsManager->RatingActiveStateChanged().Add(
        this, &PreferenceSettingRating::HandleRatingActiveStateChanged);
    _ratingsManager->RatingTimeValueChanged().Add(
        this, &PreferenceSettingRating::HandleRatingTimeValueChanged);
    // This second entry is the one that Removed takes out, so the module outlasts the setting.
    PreferenceManager::Instance()->AddModule(_module);
    _module->ValuesChanged().Add(this, &PreferenceSettingRating::HandleModuleValuesChanged);
    _module->LoadPreferences();
}

void PreferenceSettingRating::Removed() {
    if (_ratingsManager) {
        _ratingsManager->RatingActiveStateChanged().Remove(
            this, &PreferenceSettingRating::HandleRatingActiveStateChanged);
        _ratingsManager->RatingTimeValueChanged().Remove(
            this, &PreferenceSettingRating::HandleRatingTimeValueChanged);
    }
    if (_module) {
        _module->ValuesChanged().RemoveAll(this);
    }
    if (auto* manager = PreferenceManager::InstanceQuery()) {
        manager->RemoveModule(_module.get());
    }
}

void PreferenceSettingRating::HandleModuleValuesChanged() {
    if (_ratingsManager && _module->RatingActive()) {
        _ratingsManager->SetRatingActive(*_module->RatingActive());
    }
    if (_ratingsManager && _module->RatingTime()) {
        _ratingsManager->SetTime(*_module->RatingTime());
    }
}

void PreferenceSettingRating::Describe(platform::TypeBuilder<PreferenceSettingRating>& type) {
    type.Base<PreferenceSetting>().Field("_ratingsManager",
                                         &PreferenceSettingRating::_ratingsManager);
}

}
