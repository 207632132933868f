#pragma once

#include "resources/content/FileMetaData.h"

#include <string_view>

namespace orvanta {

enum class FileCompareFlags { Any = 0, RequireEqual = 1, RequireNotEqual = 2 };

/// Versions, the cached listing of the content folder, and operations on file lists.
class UpdateHelper {
public:
    static std::string AppVersion();
    static void SetAppVersion(std::string version);
    /// The installed content's version; empty when there is none or its files do not verify.
    static std::string ContentVersion();
    static std::string GetPlatform() { return "android"; }
    /// 1 when b is the newer version, -1 when a is. An empty version is the oldest.
    static int VersionCompare(std::string_view a, std::string_view b);

    /// Hashes the whole content folder once, so later changes are not seen until it is cleared. An
    /// install that a kill cut short is put right at start, before anything lists the folder.
    static const FileList& GetCachedFileList();
    static void ClearCachedFileList();

    /// The entries of a whose counterpart in b, found by path, passes both tests. One without a
    /// counterpart passes unless a test requires equality.
    static FileList FileMetaDataSelect(const FileList& a, const FileList& b,
                                       FileCompareFlags pathCompare, FileCompareFlags hashCompare);
    static const FileMetaData* FindFileMetaDataByPath(const FileList& files, std::string_view path);
    template <class T>
    static std::vector<T> MergeArray(std::vector<T> a, const std::vector<T>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }

    /// The address without a last segment that is empty or has a dot in it.
    static std::string StripDotMarkedFilename(std::string_view url);
    /// One line for each file.
    static std::string ArrayToString(const FileList& files);
};

}
