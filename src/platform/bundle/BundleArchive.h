#pragma once

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace orvanta::platform {

class BundleError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The files of one bundle: path inside it, and bytes.
using BundleFiles = std::map<std::string, std::string, std::less<>>;

/// The file format of a bundle, which is a plain zip. Safe on any thread.
class BundleArchive {
public:
    static constexpr std::uint64_t kLargestUnpackedSize = std::uint64_t{256} << 20;

    /// The same files always give the same bytes.
    static std::string Pack(const BundleFiles& files);
    /// Throws `BundleError` when the archive is damaged or too large, or a path would leave it.
    static BundleFiles Unpack(std::string_view archive);
};

}
