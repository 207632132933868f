#include "platform/services/Opener.h"

#include <cctype>

#include "platform/base/Log.h"
#include "platform/base/RuntimeLocal.h"
#include "platform/services/Process.h"

namespace orvanta::platform {
namespace {

struct Recording {
    bool on = false;
    std::vector<std::string> targets;
};

bool Refuse(const std::string& target, std::string_view reason) {
    Log::Warning("[Opener] {} cannot be opened: {}", target, reason);
    return false;
}

bool Open(const std::string& target) {
    if (auto& recording = RuntimeLocal<Recording>(); recording.on) {
        recording.targets.push_back(target);
        return true;
    }
    return Process::Start("xdg-open", {target}) || Refuse(target, "xdg-open is not installed");
}

}

bool Opener::OpenUrl(const std::string& url) {
    // Anything else the opener would take for one of its options, or for a file.
    if (url.find(':') == url.npos || !std::isalpha(static_cast<unsigned char>(url[0]))) {
        return Refuse(url, "it is not an address");
    }
    return Open(url);
}

bool Opener::OpenFile(const std::filesystem::path& file) {
    if (std::error_code error; !std::filesystem::is_regular_file(file, error)) {
        return Refuse(file, "there is no such file");
    }
    return Open(std::filesystem::absolute(file));
}

void Opener::StartRecording() {
    RuntimeLocal<Recording>().on = true;
}

const std::vector<std::string>& Opener::Recorded() {
    return RuntimeLocal<Recording>().targets;
}

}
