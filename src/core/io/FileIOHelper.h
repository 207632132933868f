#pragma once

#include "platform/services/DateTime.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace orvanta {

/// Paths with forward slashes, and file operations that log a failure and answer false instead of
/// throwing. Nothing here confines a path: outside input is checked where it comes in.
class FileIOHelper {
public:
    /// Joins with one slash and turns backslashes into slashes; ".." and doubled slashes stay.
    static std::string PathCombine(std::string_view a, std::string_view b = {});
    static bool IsValidPath(std::string_view path);

    static std::string GetAssetFolderPath(std::string_view path);
    static std::string GetExecuteableFolderPath(std::string_view path);
    /// The location of a file inside the app's package; ToLocalPath finds the file.
    static std::string GetStreamingAssetsPath(std::string_view path);
    /// "file://" and the folder of the packaged assets.
    static std::string GetStreamingAssetsPath();
    /// The path behind a "file://" or package location. Any other text is answered as it is.
    static std::string ToLocalPath(std::string_view location);

    /// Makes the folder, or with `isFile` the folder that is to hold the file.
    static bool CreateDirectoryPath(std::string_view path, bool isFile);
    /// These three also succeed when there was nothing to delete.
    static bool DeleteFileOrDirectory(std::string_view path);
    static bool DeleteFile(std::string_view path);
    static bool DeleteDirectory(std::string_view path);
    /// An existing target is replaced in one step, so a failure leaves it as it was.
    static bool MoveFile(std::string_view sourcePath, std::string_view targetPath,
                         bool overwriteExisting);
    static bool CopyFile(std::string_view sourcePath, std::string_view targetPath,
                         bool overwriteExisting);
    static bool WriteFile(std::string_view filePath, std::string_view content);
    static bool WriteFile(std::string_view filePath, std::span<const std::uint8_t> bytes);

    /// Local time; the first moment of the year 1 when there is no such file or folder.
    static platform::DateTime GetLastWriteTime(std::string_view path);
    static std::int64_t GetFileSize(std::string_view filePath);
};

}
