/*
 * Computes the MD5 of a file as raw bytes or as hexadecimal digits, both through GetHash. A path
 * that is no regular file gives no digest and no log line, while a failure to read an existing
 * file is logged.
 */
#include "resources/content/FileHashing.h"

#include "platform/base/Log.h"
#include "platform/services/Md5.h"

#include <filesystem>

namespace orvanta {

std::optional<std::string> MD5Hashing::GetHashBytes(const std::string& file) const {
    const auto digits = GetHash(file);
    if (!digits) {
        return std::nullopt;
    }
    std::string bytes;
    for (std::size_t at = 0; at < digits->size(); at += 2) {
        // Two digits make one byte: ff becomes 255, and 32 digits become 16 bytes.
        bytes += static_cast<char>(std::stoi(digits->substr(at, 2), nullptr, 16));
    }
    return bytes;
}

std::string MD5Hashing::GetHashString(const std::string& file) const {
    constexpr std::size_t kDigits = 32;
    return GetHash(file).value_or(std::string(kDigits, '0'));
}

std::optional<std::string> MD5Hashing::GetHash(const std::string& file) {
    if (std::error_code error; !std::filesystem::is_regular_file(file, error)) {
        return std::nullopt;
    }
    auto digits = platform::Md5::OfFile(file);
    if (!digits) {
        Log::Error("[MD5Hashing.GetMD5Hash] Exception: {} cannot be read", file);
    }
    return digits;
}

}
