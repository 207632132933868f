/*
 * Formats the last number it was given in the culture of the current language and raises the text
 * as an event. HandleFloat asks CultureInfo for the culture, which subscribes to the language when
 * it first finds a manager. A language change then comes back through HandleFloat with the stored
 * number, until Removed ends the subscription.
 */
#include "energy/indicators/FloatToFormatedString.h"

#include "content_framework/localisation/AppLocalisationHelper.h"
#include "content_framework/localisation/LocalisationManager.h"
#include "platform/reflect/TypeBuilder.h"

namespace orvanta {

const std::optional<platform::Culture>& FloatToFormatedString::CultureInfo() {
    if (LocalisationManager* manager = _cultureInfo ? nullptr : LocalisationManager::Instance()) {
        manager->LanguageChanged().AddOnce(this, &FloatToFormatedString::HandleLanguageChanged);
        HandleLanguageChanged(manager->Language());
    }
    return _cultureInfo;
}

void FloatToFormatedString::HandleFloat(float value) {
    // Stored before the culture is asked for, because CultureInfo can call back into this method
    // with _value.
    _value = value;
    _formatedStringChanged.Raise(
        AppLocalisationHelper::FormatFloat(value, _format, CultureInfo(), this));
}

void FloatToFormatedString::HandleLanguageChanged(const LocalisationLanguage* language) {
    // Stored before HandleFloat runs, since that asks CultureInfo again and a stored culture keeps
    // it from subscribing anew.
    _cultureInfo = language ? language->CultureInfo() : platform::Culture::Invariant();
    HandleFloat(_value);
}

void FloatToFormatedString::Removed() {
    if (LocalisationManager* manager = LocalisationManager::InstanceQuery()) {
        manager->LanguageChanged().RemoveAll(this);
    }
}

void FloatToFormatedString::Describe(platform::TypeBuilder<FloatToFormatedString>& type) {
    type.Field("_format", &FloatToFormatedString::_format)
        .Field("_formatedStringChanged", &FloatToFormatedString::_formatedStringChanged)
        .Handler("HandleFloat", &FloatToFormatedString::HandleFloat);
}

}
