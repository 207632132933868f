/*
 * Keeps the two stored values of the rating reminder, whether it is active and when it last asked,
 * in a module, and lets a setting component change them. The setting's handlers only write into
 * the module's memory, and storing is a separate step of the module. Both values are optional, so
 * that "nothing known" stays distinct from "switched off".
 */
#pragma once

#include "content_framework/preferences/PreferenceModule.h"
#include "content_framework/preferences/PreferenceSetting.h"
#include "platform/base/Ref.h"
#include "platform/services/DateTime.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvanta {

class MainResources;

/// Whether the rating reminder is still active, and when it last asked. What another build has
/// stored is passed over.
class PreferenceModuleRating final : public PreferenceModule {
public:
    static constexpr const char* PlayerPrefsRatingAppInfo = "VantoriRatingAppInfo";
    static constexpr const char* PlayerPrefsRatingState = "VantoriRatingActive";
    static constexpr const char* PlayerPrefsRatingTime = "VantoriRatingTime";
    // The pattern ends at the minute, so 09:05:42 becomes 09:05 in it.
    static constexpr const char* TimeFormat = "yyyy-MM-dd HH:mm";

    std::optional<bool> RatingActive() const { return _ratingActive; }
    void SetRatingActive(std::optional<bool> value) { _ratingActive = value; }
    std::optional<platform::DateTime> RatingTime() const { return _ratingTime; }
    void SetRatingTime(std::optional<platform::DateTime> value) { _ratingTime = value; }

    void StorePreferences() override;
    void LoadPreferences() override;

private:
    std::vector<std::string> Keys() const override;

    std::optional<bool> _ratingActive;
    std::optional<platform::DateTime> _ratingTime;
};

/// Restores the reminder and notes its changes; they are written when the manager stores.
class PreferenceSettingRating final : public PreferenceSetting {
public:
    void Initialize() override;
    // Uses _module without a check, so the module must have been obtained before this is called.
    void HandleRatingActiveStateChanged(bool active) { _module->SetRatingActive(active); }
    void HandleRatingTimeValueChanged(const platform::DateTime& time) {
        _module->SetRatingTime(time);
    }

    void Removed() override;

    static void Describe(platform::TypeBuilder<PreferenceSettingRating>& type);

private:
    void HandleModuleValuesChanged();

    Ref<MainResources> _ratingsManager;
    // Shared ownership: the module lives at least as long as this setting holds it.
    std::shared_ptr<PreferenceModuleRating> _module;
};

}
