#include "resources/content/ContentPath.h"

#include "platform/services/Strings.h"

#include <filesystem>

namespace orvanta {
namespace {

namespace fs = std::filesystem;
using platform::Strings;

fs::path Step(const fs::path& folder, const std::string& name) {
    std::error_code error;
    if (fs::exists(folder / name, error)) {
        return folder / name;
    }
    for (fs::directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
        if (Strings::EqualsIgnoreCase(entry->path().filename().native(), name)) {
            return entry->path();
        }
    }
    return folder / name;
}

}

std::string ResolveContentPath(const std::string& folder, std::string_view path) {
    const fs::path relative =
        fs::path(Strings::Replace(path, "\\", "/")).relative_path().lexically_normal();
    if (path.find('\0') != path.npos) {
        return {};
    }
    fs::path resolved = folder;
    for (const fs::path& segment : relative) {
        if (segment == "..") {
            return {};
        }
        if (!segment.empty() && segment != ".") {
            resolved = Step(resolved, segment);
        }
    }
    return resolved;
}

}
