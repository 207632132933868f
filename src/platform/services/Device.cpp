#include "platform/services/Device.h"

#include <fmt/format.h>
#include <sys/utsname.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <random>

#include "platform/base/Files.h"
#include "platform/base/Folders.h"
#include "platform/base/Log.h"
#include "platform/base/RuntimeLocal.h"
#include "platform/services/Strings.h"

namespace orvanta::platform {
namespace {

/// In the order of `DeviceLanguage`.
constexpr std::array<std::string_view, 40> kLanguageCodes = {
    "af", "ar", "eu", "be", "bg", "ca", "zh", "cs", "da", "nl", "en", "et", "fo", "fi",
    "fr", "de", "el", "he", "hu", "is", "id", "it", "ja", "ko", "lv", "lt", "no", "pl",
    "pt", "ro", "ru", "hr", "sk", "sl", "es", "sv", "th", "tr", "uk", "vi"};

constexpr std::pair<std::string_view, DeviceLanguage> kOtherNames[] = {
    {"zh-CN", DeviceLanguage::ChineseSimplified},
    {"zh-TW", DeviceLanguage::ChineseTraditional},
    {"nb", DeviceLanguage::Norwegian},
    {"nn", DeviceLanguage::Norwegian},
    {"sr", DeviceLanguage::SerboCroatian},
    {"bs", DeviceLanguage::SerboCroatian}};

std::string CultureOfEnvironment() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        const std::string_view locale = value ? value : "";
        const std::string_view name = locale.substr(0, locale.find_first_of(".@"));
        if (name == "C" || name == "POSIX") {
            break;
        }
        if (!name.empty()) {
            return Strings::Replace(name, "_", "-");
        }
    }
    return "en-US";
}

struct Facts {
    std::string cultureName = CultureOfEnvironment();
};

std::string StoredRandomId(const char* fileName) {
    constexpr std::size_t kLength = 32;
    const auto file = Folders::Data() / fileName;
    if (const auto stored = ReadFile(file); stored && stored->size() == kLength) {
        return *stored;
    }
    std::random_device random;
    const std::string id =
        fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
    try {
        WriteFileAtomically(file, id);
    } catch (const std::exception& error) {
        Log::Warning("[Device] The id could not be stored: {}", error.what());
    }
    return id;
}

}

std::string Device::CultureName() {
    return RuntimeLocal<Facts>().cultureName;
}

void Device::SetCultureName(std::string name) {
    RuntimeLocal<Facts>().cultureName = std::move(name);
}

DeviceLanguage Device::Language() {
    const std::string name = CultureName();
    const std::string code = name.substr(0, name.find('-'));
    for (const auto& [other, language] : kOtherNames) {
        if (other == name || other == code) {
            return language;
        }
    }
    const auto found = std::ranges::find(kLanguageCodes, code);
    return found == kLanguageCodes.end()
               ? DeviceLanguage::Unknown
               : static_cast<DeviceLanguage>(found - kLanguageCodes.begin());
}

std::string Device::ModelName() {
    std::string product;
    std::getline(std::ifstream("/sys/class/dmi/id/product_name"), product);
    if (!Strings::IsBlank(product)) {
        return product;
    }
    utsname system{};
    uname(&system);
    return fmt::format("{} {}", system.sysname, system.machine);
}

std::string Device::UniqueId() {
    return StoredRandomId("device-id");
}

std::string Device::UserId() {
    return StoredRandomId("user-id");
}

}
