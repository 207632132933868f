/*
 * Reads whole files, replaces files in one step, checks relative paths and makes temporary
 * folders. The two public readers share Read, whose error code one turns into an empty result and
 * the other into an exception. Writing goes through a sibling file that is renamed over the target
 * only once its bytes are synced.
 */
#include "platform/base/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>

namespace orvanta::platform {

namespace fs = std::filesystem;

namespace {

fs::filesystem_error LastError(const char* what, const fs::path& path) {
    return {what, path, std::error_code(errno, std::generic_category())};
}

bool WriteAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) {
            return false;
        }
        // An interrupted write returns -1, which counts as 0 bytes and is tried again. A short
        // one, say 4 of 10 bytes, goes on from the fifth.
        bytes.remove_prefix(std::max<ssize_t>(written, 0));
    }
    return true;
}

/// A directory is refused by file_size.
std::string Read(const fs::path& path, std::error_code& error) {
    const std::uintmax_t size = fs::file_size(path, error);
    if (error) {
        return {};
    }
    std::ifstream stream(path, std::ios::binary);
    if (!stream.is_open()) {
        error = std::error_code(errno, std::generic_category());
        return {};
    }
    std::string bytes(size, '\0');
    // A file that has shrunk since it was measured gives a short read, which counts as an error.
    // An empty file is read without one.
    if (!stream.read(bytes.data(), static_cast<std::streamsize>(size))) {
        error = std::make_error_code(std::errc::io_error);
    }
    return bytes;
}

// The new name is kept in the folder, so syncing the file alone may not carry the rename through a
// power cut. Failure is ignored, as the file is already in place.
void SyncFolder(const fs::path& folder) {
    if (const int file = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); file >= 0) {
        fsync(file);
        close(file);
    }
}

}

std::optional<std::string> ReadFile(const fs::path& path) {
    std::error_code error;
    std::string bytes = Read(path, error);
    return error ? std::nullopt : std::optional(std::move(bytes));
}

std::string ReadFileOrThrow(const fs::path& path) {
    std::error_code error;
    std::string bytes = Read(path, error);
    if (error) {
        throw fs::filesystem_error("cannot read", path, error);
    }
    return bytes;
}

void WriteFileAtomically(const fs::path& path, std::string_view bytes) {
    // Made absolute first, since a bare file name has an empty parent path.
    const fs::path folder = fs::absolute(path).parent_path();
    fs::create_directories(folder);

    const fs::path sibling = path.string() + ".part";
    const int file = open(sibling.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (file < 0) {
        throw LastError("cannot create", sibling);
    }
    const bool written = WriteAll(file, bytes) && fsync(file) == 0;
    const bool closed = close(file) == 0;
    if (!written || !closed || rename(sibling.c_str(), path.c_str()) != 0) {
        const fs::filesystem_error error = LastError("cannot write", path);
        unlink(sibling.c_str());
        throw error;
    }
    SyncFolder(folder);
}

bool IsConfinedPath(std::string_view path) {
    // Unsigned, as a signed char would make the bytes of non-ASCII UTF-8 negative and so
    // forbidden.
    const auto forbidden = [](unsigned char c) { return c < ' ' || c == 0x7f || c == '\\'; };
    if (std::ranges::any_of(path, forbidden)) {
        return false;
    }
    while (true) {
        const std::size_t slash = path.find('/');
        const std::string_view segment = path.substr(0, slash);
        // Leading, trailing and doubled slashes show up here as an empty segment: "/a", "a/" and
        // "a//b" all fail.
        if (segment.empty() || segment == "." || segment == "..") {
            return false;
        }
        if (slash == std::string_view::npos) {
            return true;
        }
        path.remove_prefix(slash + 1);
    }
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = (fs::temp_directory_path() / "orvanta-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        throw LastError("cannot create", pattern);
    }
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

}
