#pragma once

#include "core/event/ArgumentEvents.h"
#include "platform/scene/Component.h"
#include "platform/services/Culture.h"

namespace orvanta {

class LocalisationLanguage;

/// Turns a number into text as the current language writes it, and again when that changes.
class FloatToFormatedString final : public platform::Component {
public:
    /// Asking starts to follow the language. Nothing while there is no localisation manager.
    const std::optional<platform::Culture>& CultureInfo();

    void HandleFloat(float value);
    void HandleLanguageChanged(const LocalisationLanguage* language);

    void Removed() override;

    static void Describe(platform::TypeBuilder<FloatToFormatedString>& type);

private:
    std::string _format = "F2";
    StringArgumentEvent _formatedStringChanged;
    float _value = 0;
    std::optional<platform::Culture> _cultureInfo;
};

}
