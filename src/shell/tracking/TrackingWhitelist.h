#pragma once

#include <span>
#include <string_view>

namespace orvanta {

/// The only page paths that are ever sent.
class TrackingWhitelist {
public:
    static std::span<const std::string_view> AllowedPaths();
    static bool Allows(std::string_view page);
};

}
