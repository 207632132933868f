#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace orvanta::platform {

/// Digests as 32 lower-case hexadecimal digits.
class Md5 {
public:
    static std::string OfBytes(std::string_view bytes);
    /// Absent when the file cannot be read.
    static std::optional<std::string> OfFile(const std::filesystem::path& file);
};

}
