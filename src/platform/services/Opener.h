#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace orvanta::platform {

/// Hands addresses and documents to the desktop. A failure is logged as a warning and gives false.
class Opener {
public:
    /// The address must begin with a scheme.
    static bool OpenUrl(const std::string& url);
    /// The file must exist.
    static bool OpenFile(const std::filesystem::path& file);

    /// From now until the runtime ends nothing is opened; it is listed in `Recorded` instead.
    static void StartRecording();
    static const std::vector<std::string>& Recorded();
};

}
