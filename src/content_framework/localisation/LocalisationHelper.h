#pragma once

#include "platform/base/Asset.h"
#include "platform/base/Types.h"
#include "platform/services/Culture.h"

#include <string>
#include <string_view>

namespace orvanta {

namespace platform {
class Texture;
}

class LocalisationHelper {
public:
    static constexpr const char* kFlagFolder = "Localisation/Sprites/Flags";
    static constexpr const char* kUnknownLanguage = "xx";

    static std::string GetSystemLanguageTwoLetterISOLanguageName();
    /// The invariant culture for an empty code and, with a logged error, for an unknown one.
    static platform::Culture GetCultureInfo(std::string_view id);
    /// The packaged flag of the code, or else of its part before a "-"; null when there is none.
    static Shared<platform::Texture> LoadFlagSpriteFromResources(std::string_view resourceFolder,
                                                                 std::string_view id);
    static OptionalText GetLocalisedTextForCurrentLanguage(std::string_view id);
};

}
