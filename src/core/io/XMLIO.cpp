#include "core/io/XMLIO.h"

#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/base/RuntimeLocal.h"
#include "platform/services/Strings.h"
#include "platform/services/TextEncoding.h"

namespace orvanta {
namespace {

struct Binding {
    XMLIO::Notifier notifier;
};

void Notify(const std::string& header, const std::string& message) {
    if (const XMLIO::Notifier& notifier = platform::RuntimeLocal<Binding>().notifier) {
        notifier(header, message);
    }
}

}

void XMLIO::BindNotifier(Notifier notifier) {
    platform::RuntimeLocal<Binding>().notifier = std::move(notifier);
}

std::string XMLIO::RemoveBOM(std::string_view value) {
    return std::string(platform::Strings::Trim(value, U"\uFEFF\u200B"));
}

std::string XMLIO::ReadText(const std::string& fileName) {
    try {
        return platform::TextEncoding::Decode(platform::ReadFileOrThrow(fileName));
    } catch (const std::filesystem::filesystem_error& error) {
        Log::Info("The file {} could not be read:", fileName);
        Log::Info(error.what());
        Notify("XML file not found", fileName);
        return "";
    }
}

void XMLIO::Parse(std::string_view xmlContent, bool removeBOM,
                  const std::function<void(const platform::XmlElement&)>& read) {
    if (xmlContent.empty()) {
        return;
    }
    try {
        read(platform::XmlElement::Parse(removeBOM ? RemoveBOM(xmlContent) : xmlContent));
    } catch (const std::exception& error) {
        Log::Warning("Exception: {}", error.what());
        Notify("XML parse failed", error.what());
    }
}

void XMLIO::Write(const std::string& fileName, const std::function<platform::XmlElement()>& build) {
    try {
        platform::WriteFileAtomically(fileName, build().ToDocument());
    } catch (const std::filesystem::filesystem_error& error) {
        Log::Info(error.what());
    } catch (const std::exception& error) {
        Log::Warning("Exception: {}", error.what());
    }
}

}
