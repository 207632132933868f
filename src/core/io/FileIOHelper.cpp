/*
 * Builds paths and creates, moves, copies, writes and deletes files, reporting failure by return
 * value. The operations that change the disk pass through OnPaths, which checks the paths, turns
 * backslashes into slashes and lets Attempt convert an exception into a logged false. Attempt
 * serves the two queries in the same way with fallbacks of their own. Moving, copying and writing
 * create the target's folder first.
 */
#include "core/io/FileIOHelper.h"

#include "platform/base/CallStack.h"
#include "platform/base/Files.h"
#include "platform/base/Folders.h"
#include "platform/base/Log.h"
#include "platform/services/WallClock.h"

#include <algorithm>

namespace orvanta {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kFilePrefix = "file://";

// GetStreamingAssetsPath puts this in front of a path and ToLocalPath takes it off again, so both
// must build it here.
std::string PackagePrefix() {
    return "jar:file://" + platform::Folders::Application().string() + "!/assets/";
}

std::string WithSlashes(std::string_view path) {
    std::string result(path);
    std::ranges::replace(result, '\\', '/');
    return result;
}

bool IsFile(const fs::path& path) {
    return fs::exists(path) && !fs::is_directory(path);
}

template <class Result, class Operation>
Result Attempt(std::string_view messageHead, Result fallback, Operation operation) {
    try {
        return operation();
    } catch (const std::exception& error) {
        Log::Error("{}{}", messageHead, platform::DescribeException(error));
        return fallback;
    }
}

/// Runs the operation on the normalised paths, if all of them are valid.
template <class Operation, class... Paths>
bool OnPaths(std::string_view messageHead, Operation operation, Paths... paths) {
    // The first invalid path ends the check: the result is false, nothing is logged and the
    // operation does not run.
    return (FileIOHelper::IsValidPath(paths) && ...) &&
           Attempt(messageHead, false, [&] { return operation(fs::path(WithSlashes(paths))...); });
}

void MakeFolderFor(const fs::path& file) {
    // A bare file name has no folder part, so there is nothing to create.
    if (file.has_parent_path()) {
        FileIOHelper::CreateDirectoryPath(file.string(), true);
    }
}

// A rename cannot cross file systems. In that case the file is copied beside the target and
// renamed there, so the target is never seen half written. The source goes last, and a failure on
// the way leaves it in place.
void RenameOver(const fs::path& source, const fs::path& target) {
    std::error_code error;
    fs::rename(source, target, error);
    if (error == std::errc::cross_device_link) {
        const fs::path sibling = target.string() + ".moving";
        // Overwriting lets a sibling left by an interrupted move be replaced.
        fs::copy_file(source, sibling, fs::copy_options::overwrite_existing);
        fs::rename(sibling, target);
        fs::remove(source);
    } else if (error) {
        throw fs::filesystem_error("cannot rename", source, target, error);
    }
}

}

// Joins with exactly one slash, taking at most one from each side of the joint and one from the
// end: "a/" and "/b/" give "a/b". If either part is empty, the other comes back with only its
// backslashes changed.
std::string FileIOHelper::PathCombine(std::string_view a, std::string_view b) {
    std::string head = WithSlashes(a);
    std::string tail = WithSlashes(b);
    if (head.empty() || tail.empty()) {
        return head + tail;
    }
    if (tail.starts_with('/')) {
        tail.erase(0, 1);
    }
    if (tail.ends_with('/')) {
        tail.pop_back();
    }
    if (head.ends_with('/')) {
        head.pop_back();
    }
    return tail.empty() ? head : head + '/' + tail;
}

bool FileIOHelper::IsValidPath(std::string_view path) {
    // The system's file calls end a path at a null character, so a longer text would name another
    // file.
    return !path.empty() && path.find('\0') == std::string_view::npos;
}

std::string FileIOHelper::GetAssetFolderPath(std::string_view path) {
    return PathCombine(platform::Folders::Application().string(), path);
}

std::string FileIOHelper::GetExecuteableFolderPath(std::string_view path) {
    // The ".." stays in the resulting text; it is not resolved here.
    return PathCombine(GetAssetFolderPath(".."), path);
}

std::string FileIOHelper::GetStreamingAssetsPath(std::string_view path) {
    Log::Warning("[FileIOHelper.GetStreamingAssetsPath] Untested!");
    return PackagePrefix() + std::string(path);
}

std::string FileIOHelper::GetStreamingAssetsPath() {
    return std::string(kFilePrefix) + WithSlashes(platform::Folders::Assets().string());
}

std::string FileIOHelper::ToLocalPath(std::string_view location) {
    const std::string package = PackagePrefix();
    if (location.starts_with(package)) {
        return PathCombine(platform::Folders::Assets().string(), location.substr(package.size()));
    }
    return std::string(location.substr(location.starts_with(kFilePrefix) ? kFilePrefix.size() : 0));
}

bool FileIOHelper::CreateDirectoryPath(std::string_view path, bool isFile) {
    const auto create = [=](const fs::path& named) {
        const fs::path folder = isFile ? named.parent_path() : named;
        fs::create_directories(folder);
        // Asks for the folder itself, because create_directories also returns false when it
        // already existed.
        return fs::is_directory(folder);
    };
    return OnPaths("[FileIOHelper.CreateDirectoryPath] Exception:\n", create, path);
}

bool FileIOHelper::DeleteFileOrDirectory(std::string_view path) {
    const auto remove = [=](const fs::path& named) {
        // A path that does not exist goes to DeleteFile, which counts it as done.
        return fs::is_directory(named) ? DeleteDirectory(path) : DeleteFile(path);
    };
    return OnPaths("[FileIOHelper.DeleteFileOrDirectory] Exception: ", remove, path);
}

bool FileIOHelper::DeleteFile(std::string_view path) {
    // Nothing to delete is a success. A folder is not a file here, so it is left alone and the
    // answer is still true.
    const auto remove = [](const fs::path& file) { return !IsFile(file) || fs::remove(file); };
    return OnPaths("[FileIOHelper.DeleteFile] Exception: ", remove, path);
}

bool FileIOHelper::DeleteDirectory(std::string_view path) {
    const auto remove = [](const fs::path& folder) {
        return !fs::is_directory(folder) || fs::remove_all(folder) > 0;
    };
    return OnPaths("[FileIOHelper.DeleteDirectory] Exception: ", remove, path);
}

bool FileIOHelper::MoveFile(std::string_view sourcePath, std::string_view targetPath,
                            bool overwriteExisting) {
    const auto move = [=](const fs::path& source, const fs::path& target) {
        // An existing target without permission to overwrite is a quiet false, tested before any
        // folder is made.
        if (!IsFile(source) || (IsFile(target) && !overwriteExisting)) {
            return false;
        }
        MakeFolderFor(target);
        RenameOver(source, target);
        return !IsFile(source) && IsFile(target);
    };
    return OnPaths("[FileIOHelper.MoveFile] Exception:\n", move, sourcePath, targetPath);
}

bool FileIOHelper::CopyFile(std::string_view sourcePath, std::string_view targetPath,
                            bool overwriteExisting) {
    const auto copy = [=](const fs::path& source, const fs::path& target) {
        if (!IsFile(source)) {
            return false;
        }
        MakeFolderFor(target);
        // Without overwriting, copy_file throws if the target exists, so unlike in MoveFile this
        // refusal is logged as an error.
        return fs::copy_file(
            source, target,
            overwriteExisting ? fs::copy_options::overwrite_existing : fs::copy_options::none);
    };
    return OnPaths("[FileIOHelper.CopyFile] Exception:\n", copy, sourcePath, targetPath);
}

bool FileIOHelper::WriteFile(std::string_view filePath, std::string_view content) {
    const auto write = [=](const fs::path& file) {
        // The nested call has already logged its own exception, so this only passes the failure
        // on.
        if (!CreateDirectoryPath(filePath, true)) {
            return false;
        }
        platform::WriteFileAtomically(file, content);
        return true;
    };
    return OnPaths("[FileIOHelper.WriteFile] Exception:\n", write, filePath);
}

bool FileIOHelper::WriteFile(std::string_view filePath, std::span<const std::uint8_t> bytes) {
    // The bytes are viewed as characters without a copy, and the explicit size keeps zero bytes in
    // the content.
    return WriteFile(filePath,
                     std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

platform::DateTime FileIOHelper::GetLastWriteTime(std::string_view path) {
    // The first day of year 1 stands for "no time". A missing file gives it without a log entry,
    // an exception with one.
    const platform::DateTime smallest = *platform::DateTime::From(1, 1, 1);
    return Attempt("[FileIOHelper.GetLastWriteTime] Exception:\n", smallest, [&] {
        if (!IsValidPath(path) || !fs::exists(path)) {
            return smallest;
        }
        // The file clock may count from another epoch than the system clock, so the time is
        // converted before its count is used.
        const auto written = std::chrono::file_clock::to_sys(fs::last_write_time(path));
        const auto sinceEpoch =
            std::chrono::floor<platform::DateTime::Duration>(written.time_since_epoch());
        return platform::WallClock::ToLocal(platform::DateTime() + sinceEpoch);
    });
}

std::int64_t FileIOHelper::GetFileSize(std::string_view filePath) {
    return Attempt<std::int64_t>("[FileIOHelper.GetFileSize] Exception:\n", 0,
                                 [=] { return fs::file_size(filePath); });
}

}
