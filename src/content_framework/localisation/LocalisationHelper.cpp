/*
 * Maps language codes to what belongs to them: the device language to a two-letter code, a code to
 * a culture, and a code to a flag texture. Each mapping has a fallback, so an unknown code ends in
 * "xx", the invariant culture or a null flag.
 */
#include "content_framework/localisation/LocalisationHelper.h"

#include "content_framework/localisation/LocalisationManager.h"
#include "core/io/FileIOHelper.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/render/texture/Texture.h"
#include "platform/scene/AssetSource.h"
#include "platform/services/Device.h"

#include <array>

namespace orvanta {

namespace {

// In the order of DeviceLanguage.
constexpr std::array kLanguageCodes{
    "af", "ar", "eu", "be", "bg", "ca", "zh", "cs", "da", "nl", "en", "et", "fo", "fi",
    "fr", "de", "el", "he", "hu", "is", "id", "it", "ja", "ko", "lv", "lt", "no", "pl",
    "pt", "ro", "ru", "hr", "sk", "sl", "es", "sv", "th", "tr", "uk", "vi", "zh", "zh"};
// Catches a missing or surplus code when the enum changes, but not a wrong order; that has to be
// checked by hand.
static_assert(kLanguageCodes.size() == std::size_t(platform::DeviceLanguage::Unknown));

Shared<platform::Texture> LoadFlag(std::string_view folder, std::string_view id) {
    // The code comes from a downloaded file, and must not lead out of the folder.
    if (!platform::IsConfinedPath(id)) {
        return nullptr;
    }
    // The vector file wins when both exist.
    for (const char* extension : {".svg", ".png"}) {
        const std::string path = FileIOHelper::PathCombine(folder, id) + extension;
        if (auto flag = platform::AssetSource::Packaged().Load<platform::Texture>(path)) {
            return flag;
        }
    }
    return nullptr;
}

}

std::string LocalisationHelper::GetSystemLanguageTwoLetterISOLanguageName() {
    const auto index = static_cast<std::size_t>(platform::Device::Language());
    // Unknown equals the table's size, so it and any value past it give "xx".
    return index < kLanguageCodes.size() ? kLanguageCodes[index] : kUnknownLanguage;
}

platform::Culture LocalisationHelper::GetCultureInfo(std::string_view id) {
    if (id.empty()) {
        return platform::Culture::Invariant();
    }
    if (const auto culture = platform::Culture::FromName(id)) {
        return *culture;
    }
    Log::Error("[LocalisationHelper.GetCultureInfo] Exception: No culture is named {}", id);
    // A bare "zh" gets a second try as "zh-CN". The recursion ends there, because the new name is
    // no longer "zh".
    return id == "zh" ? GetCultureInfo("zh-CN") : platform::Culture::Invariant();
}

Shared<platform::Texture> LocalisationHelper::LoadFlagSpriteFromResources(
    std::string_view resourceFolder, std::string_view id) {
    const Shared<platform::Texture> flag = LoadFlag(resourceFolder, id);
    // "pt-BR" falls back to "pt". Without a "-", find gives npos and substr keeps the whole code.
    return flag ? flag : LoadFlag(resourceFolder, id.substr(0, id.find('-')));
}

OptionalText LocalisationHelper::GetLocalisedTextForCurrentLanguage(std::string_view id) {
    const auto* manager = LocalisationManager::Instance();
    return manager && manager->Language() ? manager->Language()->GetText(id) : std::nullopt;
}

}
