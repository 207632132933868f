#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace orvanta::platform {

/// The whole of a regular file, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);
/// The whole of a regular file. Throws std::filesystem::filesystem_error, which says why not.
std::string ReadFileOrThrow(const std::filesystem::path& path);

/// Writes a sibling, syncs it and renames it over the path, so that a crash leaves the old or the
/// new file. Makes missing folders. Throws std::filesystem::filesystem_error.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

/// Whether a path with "/" between its segments stays below the folder it is joined to: it is not
/// empty or absolute, and has no empty, "." or ".." segment, backslash or control character.
bool IsConfinedPath(std::string_view path);

/// A new, empty folder that is removed with all it holds.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

}
