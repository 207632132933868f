#pragma once

#include <string>

namespace orvanta::platform {

enum class DeviceLanguage {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Unknown
};

/// Facts about the machine that the app runs on.
class Device {
public:
    /// "de-DE", from LC_ALL, LC_MESSAGES or LANG; "en-US" when they name no language.
    static std::string CultureName();
    /// Stands in for the environment until the runtime ends.
    static void SetCultureName(std::string name);
    static DeviceLanguage Language();

    static std::string ModelName();
    /// Random, and the same for as long as the data folder lasts.
    static std::string UniqueId();
    /// Like `UniqueId`, for the analytics service's user.
    static std::string UserId();
};

}
