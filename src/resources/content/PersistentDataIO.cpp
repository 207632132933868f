/*
 * Carries out the file operations of a content update on the content, download and temp folders.
 * Public methods normalize their paths, and most run the throwing std::filesystem calls inside
 * Attempt, which logs a failure and answers with a fallback value. Writing and moving first create
 * the parent folders. Deleting judges success by looking at the disk again, and GetLocalFileList
 * walks a folder to describe its files for comparison with other lists.
 */
#include "resources/content/PersistentDataIO.h"

#include "core/io/FileIOHelper.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "resources/registry/ResourceManager.h"

#include <algorithm>

namespace orvanta {
namespace {

namespace fs = std::filesystem;
using platform::DateTime;

/// Runs a file operation; when it throws, that is logged and the fallback is answered.
template <class Operation, class Result = bool>
Result Attempt(std::string_view name, Operation operation, Result fallback = false) {
    try {
        // The first call that throws ends the operation, so the steps after it in the lambda do
        // not run. The result takes the fallback's type, which is how the unsigned file_size
        // becomes a signed 64-bit number.
        return operation();
    } catch (const fs::filesystem_error& error) {
        Log::Error("[PersistentDataIO.{}] Exception: {}", name, error.what());
        return fallback;
    }
}

bool IsFolder(const fs::path& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

// True for a folder without entries too, and for one that holds nothing but nested folders. It
// throws when the folder cannot be read, so callers run it inside Attempt.
bool HoldsNoFile(const fs::path& folder) {
    return std::ranges::all_of(
        fs::recursive_directory_iterator(folder),
        [](const fs::directory_entry& entry) { return entry.is_directory(); });
}

bool IsValidFor(std::string_view name, const std::string& normalized) {
    if (PersistentDataIO::ValidPath(normalized)) {
        return true;
    }
    Log::Warning("[PersistentDataIO.{}] Path is invalid. normalizedPath: {}", name, normalized);
    return false;
}

/// `kind` is "File" or "Directory".
bool Delete(std::string_view kind, std::string_view path, bool (*isThere)(const fs::path&)) {
    const std::string name = fmt::format("Delete{}", kind);
    const std::string normalized = PersistentDataIO::NormalizePath(path);
    if (!IsValidFor(name, normalized)) {
        return false;
    }
    // The test is for one kind: DeleteFile on a folder's path leaves the folder alone and answers
    // true. DeleteFileOrDirectory finds out the kind first.
    if (!isThere(normalized)) {
        Log::Warning("[PersistentDataIO.{}] {} does not exist. normalizedPath: {}", name, kind,
                     normalized);
        return true;
    }
    // The answer of this call is dropped on purpose, because the second look below decides. If
    // something else removed the entry in the meantime, that still counts as success.
    Attempt(name, [&] { return fs::remove_all(normalized) > 0; });
    if (isThere(normalized)) {
        Log::Warning("[PersistentDataIO.{}] {} not deleted. normalizedPath: {}", name, kind,
                     normalized);
        return false;
    }
    return true;
}

bool Write(std::string_view name, std::string_view path, std::string_view bytes) {
    // The steps depend on each other from left to right: without a path or a parent folder,
    // nothing is written.
    return !path.empty() && PersistentDataIO::CreateDirectoriesIfNecessary(path, true) &&
           Attempt(name, [&] {
               platform::WriteFileAtomically(PersistentDataIO::NormalizePath(path), bytes);
               return true;
           });
}

}

std::string PersistentDataIO::GetPath(PathType type, std::string_view path) {
    if (type == PathType::Content) {
        return ResourceManager::GetResourceFilePath(path);
    }
    // Every type other than Content and Download ends up in temp.
    const char* folder = type == PathType::Download ? "download" : "temp";
    return FileIOHelper::PathCombine(
        FileIOHelper::PathCombine(ResourceManager::GetRootPath(), folder), path);
}

std::string PersistentDataIO::NormalizePath(std::string_view path) {
    return FileIOHelper::PathCombine(path);
}

bool PersistentDataIO::ValidPath(std::string_view path) {
    if (path.empty()) {
        Log::Warning("Path is null or empty.");
        return false;
    }
    if (!FileIOHelper::IsValidPath(path)) {
        Log::Warning("Path contains invalid characters. {}", path);
        return false;
    }
    return true;
}

std::string PersistentDataIO::GetDirectoryWithinPersistentDataPath(std::string_view filePath) {
    return fs::path(NormalizePath(filePath)).parent_path();
}

bool PersistentDataIO::IsFile(std::string_view path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool PersistentDataIO::MoveAndReplaceFile(std::string_view source, std::string_view target) {
    const std::string from = NormalizePath(source);
    const std::string to = NormalizePath(target);
    if (!ValidPath(from) || !ValidPath(to)) {
        Log::Warning("Fail to move file.");
        return false;
    }
    // A missing source is a failure, unlike in the delete methods, where a missing target is a
    // success.
    if (!IsFile(from)) {
        Log::Info("Cannot move non existing file {}", from);
        return false;
    }
    const bool moved = CreateDirectoriesIfNecessary(to, true) && Attempt("MoveAndReplaceFile", [&] {
                           // A file may take the name of a folder whose files have all been
                           // removed.
                           if (IsFolder(to) && HoldsNoFile(to)) {
                               // A rename replaces a file but cannot put a file over a folder, so
                               // a tree of empty folders has to go first. If the folder still
                               // holds a file, it is left alone, the rename throws, and the source
                               // stays where it was.
                               fs::remove_all(to);
                           }
                           fs::rename(from, to);
                           return true;
                       });
    if (!moved) {
        Log::Warning("Fail to move file from {} to {}", from, to);
    }
    return moved;
}

bool PersistentDataIO::DeleteFileOrDirectory(std::string_view path) {
    const std::string normalized = NormalizePath(path);
    if (!IsValidFor("DeleteFileOrDirectory", normalized)) {
        return false;
    }
    if (IsFile(normalized)) {
        return DeleteFile(normalized);
    }
    // When the path is neither a file nor a folder, there is nothing to delete and the answer is
    // true.
    return !IsFolder(normalized) || DeleteDirectory(normalized);
}

bool PersistentDataIO::DeleteFile(std::string_view path) {
    return Delete("File", path, [](const fs::path& file) { return IsFile(file.native()); });
}

bool PersistentDataIO::DeleteDirectory(std::string_view path) {
    return Delete("Directory", path, IsFolder);
}

bool PersistentDataIO::IsDirectoryEmpty(std::string_view folder) {
    const std::string normalized = NormalizePath(folder);
    if (!ValidPath(normalized)) {
        Log::Warning("Invalid path.");
        return false;
    }
    if (!IsFolder(normalized)) {
        Log::Warning("Directory does not exist. {}", normalized);
        return false;
    }
    // A folder that cannot be read answers false, so DeleteEmptyDirectory keeps it.
    return Attempt("IsDirectoryEmpty", [&] { return HoldsNoFile(normalized); });
}

bool PersistentDataIO::DeleteEmptyDirectory(std::string_view folder) {
    // A missing folder fails here, although DeleteDirectory alone would report success for it.
    if (!IsDirectoryEmpty(folder)) {
        Log::Warning("Fail to delete directory.");
        return false;
    }
    if (!DeleteDirectory(folder)) {
        Log::Warning("Directory could not be deleted. {}", folder);
        return false;
    }
    Log::Info("Directory deleted. {}", folder);
    return true;
}

bool PersistentDataIO::ClearDirectoryContent(std::string_view folder) {
    try {
        // The folder itself stays. The first entry that cannot be removed ends the loop, so later
        // entries may remain, and a missing folder also answers false.
        for (const auto& entry : fs::directory_iterator(NormalizePath(folder))) {
            fs::remove_all(entry);
        }
        return true;
    } catch (const fs::filesystem_error& error) {
        Log::Warning("Some files or directories could not be deleted. {} ({})", folder,
                     error.what());
        return false;
    }
}

bool PersistentDataIO::CreateDirectoriesIfNecessary(std::string_view path, bool isFile) {
    return Attempt("CreateDirectoriesIfNecessary", [&] {
        // For a file such as temp/maps/a.bin this creates temp/maps; with isFile false, the last
        // segment would become a folder as well.
        fs::create_directories(isFile ? GetDirectoryWithinPersistentDataPath(path)
                                      : NormalizePath(path));
        // The result of create_directories is not passed on, because it is false when the folders
        // already exist, which is a success here.
        return true;
    });
}

bool PersistentDataIO::WriteFileBytes(std::string_view path, std::string_view bytes) {
    return Write("WriteFileBytes", path, bytes);
}

bool PersistentDataIO::WriteFile(std::string_view path, std::string_view text) {
    return Write("WriteFile", path, text);
}

std::optional<FileList> PersistentDataIO::GetLocalFileList(std::string_view folder,
                                                           FileMetaDataFlags flags,
                                                           const IFileHashing* hashing) {
    using enum FileMetaDataFlags;
    const fs::path root = NormalizePath(folder);
    if (!IsFolder(root)) {
        return std::nullopt;
    }
    // An error during the walk discards the files gathered so far, so the caller gets no list
    // rather than a partial one. Trouble with a single file's size or date does not end the walk:
    // GetFileSize and GetLastWriteTimeFromFile handle it themselves and answer with their
    // fallbacks.
    const auto list = [&] {
        const auto started = std::chrono::steady_clock::now();
        FileList files;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            const std::string& file = entry.path().native();
            // Folders and entries whose type cannot be determined are left out.
            if (std::error_code error; entry.is_regular_file(error)) {
                files.push_back(
                    {entry.path().lexically_relative(root),
                     hashing && HasFlag(flags, Hash) ? hashing->GetHashString(file) : "",
                     HasFlag(flags, Size) ? GetFileSize(file) : -1,
                     HasFlag(flags, Date) ? GetLastWriteTimeFromFile(file).UnixSeconds() : -1});
            }
        }
        const std::chrono::duration<float> elapsed = std::chrono::steady_clock::now() - started;
        Log::Info("[PersistentDataIO.GetLocalFileList] timeElapsed: {}", elapsed.count());
        return files;
    };
    // The fallback is typed as an optional so that the list from the lambda is wrapped in one too.
    return Attempt("GetLocalFileList", list, std::optional<FileList>());
}

std::int64_t PersistentDataIO::GetFileSize(std::string_view file) {
    return Attempt(
        "GetFileSize", [&] { return fs::file_size(file); }, std::int64_t{0});
}

DateTime PersistentDataIO::GetLastWriteTimeFromFile(std::string_view file) {
    const auto read = [&] {
        const auto time = std::chrono::file_clock::to_sys(fs::last_write_time(file));
        // Fractions of a second are lost here, so times in a file list are whole seconds.
        return DateTime::FromUnixSeconds(std::chrono::system_clock::to_time_t(time));
    };
    return Attempt("GetLastWriteTimeFromFile", read, *DateTime::From(1, 1, 1));
}

}
