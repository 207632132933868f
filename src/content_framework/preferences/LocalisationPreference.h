#pragma once

#include "content_framework/preferences/ChoicePreferenceModule.h"
#include "content_framework/preferences/PreferenceSetting.h"
#include "core/values/BoolEnum.h"
#include "platform/base/Ref.h"
#include "platform/base/Types.h"

#include <memory>

namespace orvanta {

class LocalisationLanguage;
class LocalisationLanguageSet;

/// The chosen language. It follows the language while it has a listener, or always when told to.
class PreferenceModuleLocalisation final : public ChoicePreferenceModule {
public:
    PreferenceModuleLocalisation() : ChoicePreferenceModule("VantoriLocalisationLanguageSet") {}

    const OptionalText& LanguageID() const { return _id; }
    void SetAlwaysListen(BoolEnum always);

    void RegisterLanguageChanged();
    void UnregisterLanguageChanged();
    void RegisterListener(platform::Component* listener);
    void UnregisterListener(platform::Component* listener);
    void HandleLanguageChanged(LocalisationLanguage* language);

private:
    BoolEnum _alwaysListen = BoolEnum::Unset;
};

/// Puts the stored language at the head of a language set's preferences, and applies them.
class PreferenceSettingLocalisation final : public PreferenceSetting {
public:
    void Initialize() override;
    void Removed() override;

    static void Describe(platform::TypeBuilder<PreferenceSettingLocalisation>& type);

private:
    BoolEnum _alwaysListen = BoolEnum::True;
    Ref<LocalisationLanguageSet> _localisationLanguageSet;
    std::shared_ptr<PreferenceModuleLocalisation> _module;
};

}
