#pragma once

#include <string>
#include <string_view>

namespace orvanta {

/// Finds what downloaded text names below a folder. Files are installed in lower case but cited in
/// any, so each segment that exists is taken in the case it has on disk. Empty for a path that
/// would leave the folder.
std::string ResolveContentPath(const std::string& folder, std::string_view path);

}
