#pragma once

#include "platform/base/Enum.h"
#include "resources/content/FileHashing.h"
#include "resources/content/FileMetaData.h"

#include <optional>
#include <string_view>

namespace orvanta {

enum class PathType { Content = 0, Download = 1, Temporary = 2 };

enum class FileMetaDataFlags { Size = 1, Date = 2, Hash = 4, All = 7 };
void EnableFlags(FileMetaDataFlags);

/// The update's three folders and its file operations. Nothing throws: a failure is logged and
/// answered with false. Writing and moving replace a file in one step.
class PersistentDataIO {
public:
    /// Without a relative path, the folder itself.
    static std::string GetPath(PathType type, std::string_view path = {});
    static std::string GetContentPath(std::string_view path = {}) {
        return GetPath(PathType::Content, path);
    }
    static std::string GetDownloadPath(std::string_view path = {}) {
        return GetPath(PathType::Download, path);
    }
    static std::string GetTemporaryPath(std::string_view path = {}) {
        return GetPath(PathType::Temporary, path);
    }
    static std::string NormalizePath(std::string_view path);
    static bool ValidPath(std::string_view path);
    static std::string GetDirectoryWithinPersistentDataPath(std::string_view filePath);
    static bool IsFile(std::string_view path);

    static bool MoveAndReplaceFile(std::string_view source, std::string_view target);
    /// These three also succeed when nothing is there.
    static bool DeleteFileOrDirectory(std::string_view path);
    static bool DeleteFile(std::string_view path);
    static bool DeleteDirectory(std::string_view path);
    /// True for a folder with no file anywhere below it.
    static bool IsDirectoryEmpty(std::string_view folder);
    static bool DeleteEmptyDirectory(std::string_view folder);
    static bool ClearDirectoryContent(std::string_view folder);
    static bool CreateDirectoriesIfNecessary(std::string_view path, bool isFile);
    static bool WriteFileBytes(std::string_view path, std::string_view bytes);
    static bool WriteFile(std::string_view path, std::string_view text);

    /// Every file below the folder; absent when there is no such folder.
    static std::optional<FileList> GetLocalFileList(std::string_view folder,
                                                    FileMetaDataFlags flags,
                                                    const IFileHashing* hashing);
    static std::int64_t GetFileSize(std::string_view file);
    /// In UTC; the first moment of the year 1 on failure.
    static platform::DateTime GetLastWriteTimeFromFile(std::string_view file);
};

}
