/*
 * Compares versions and file lists for the content update, and caches the app version and the
 * hashed listing of the content folder. Code that changes content files has to call
 * ClearCachedFileList, or later checks will still see the old listing.
 */
#include "resources/content/UpdateHelper.h"

#include "core/application/ApplicationHelper.h"
#include "platform/base/RuntimeLocal.h"
#include "platform/services/Culture.h"
#include "platform/services/Strings.h"
#include "resources/content/ContentInfo.h"
#include "resources/content/PersistentDataIO.h"
#include "resources/content/ResourceCheck.h"

#include <algorithm>

namespace orvanta {
namespace {

using platform::Strings;

struct Caches {
    std::string AppVersionCached;
    std::optional<FileList> FileListCached;
};

std::vector<int> VersionParts(std::string_view version) {
    std::vector<int> parts;
    for (const std::string& part : Strings::Split(Strings::Replace(version, "_", "."), '.')) {
        parts.push_back(platform::Culture::Invariant().ParseInt(part).value_or(0));
    }
    return parts;
}

// Any value other than the two named here passes whether or not the items are equal.
bool Passes(FileCompareFlags test, bool equal) {
    return test != (equal ? FileCompareFlags::RequireNotEqual : FileCompareFlags::RequireEqual);
}

}

std::string UpdateHelper::AppVersion() {
    std::string& version = platform::RuntimeLocal<Caches>().AppVersionCached;
    // An empty cache means not yet read, so SetAppVersion with an empty text makes the next call
    // ask ApplicationHelper again.
    if (version.empty()) {
        version = ApplicationHelper::GetApplicationVersionMajor();
    }
    return version;
}

void UpdateHelper::SetAppVersion(std::string version) {
    platform::RuntimeLocal<Caches>().AppVersionCached = std::move(version);
}

std::string UpdateHelper::ContentVersion() {
    const ContentInfo record = ApplicationDataHelper::GetContentInfo();
    return !record.hash.empty() && ResourceCheck::ValidateLocalFiles(record.files) ? record.hash
                                                                                   : "";
}

int UpdateHelper::VersionCompare(std::string_view a, std::string_view b) {
    if (a.empty() || b.empty()) {
        return int{a.empty()} - int{b.empty()};
    }
    std::vector<int> first = VersionParts(a);
    std::vector<int> second = VersionParts(b);
    // Missing parts count as 0, so 1.2 equals 1.2.0.
    first.resize(std::max(first.size(), second.size()));
    second.resize(first.size());
    // The result is 1 when a is lower and -1 when it is higher: 1.2 against 1.10_3 compares 1, 2,
    // 0 with 1, 10, 3 and gives 1. An empty version ranks below any other.
    return int{first < second} - int{second < first};
}

const FileList& UpdateHelper::GetCachedFileList() {
    static const FileList none;
    auto& caches = platform::RuntimeLocal<Caches>();
    if (!caches.FileListCached) {
        const MD5Hashing hashing;
        caches.FileListCached = PersistentDataIO::GetLocalFileList(
            PersistentDataIO::GetContentPath(), FileMetaDataFlags::All, &hashing);
    }
    // The reference points into the cache and ends with ClearCachedFileList. Without a content
    // folder nothing is cached, and the next call looks again.
    return caches.FileListCached ? *caches.FileListCached : none;
}

void UpdateHelper::ClearCachedFileList() {
    platform::RuntimeLocal<Caches>().FileListCached.reset();
}

FileList UpdateHelper::FileMetaDataSelect(const FileList& a, const FileList& b,
                                          FileCompareFlags pathCompare,
                                          FileCompareFlags hashCompare) {
    std::unordered_map<std::string, const FileMetaData*> byPath(b.size());
    for (const FileMetaData& file : b) {
        // When two files in b share a key, the first one counts.
        byPath.emplace(file.Key(), &file);
    }
    byPath.erase("");

    FileList selected;
    for (const FileMetaData& file : a) {
        const auto match = byPath.find(file.Key());
        const bool found = match != byPath.end();
        // A file without a match counts as having an unequal hash, so a caller that wants just the
        // changed files must also require equal paths.
        if (Passes(pathCompare, found) &&
            Passes(hashCompare, found && match->second->hash == file.hash)) {
            selected.push_back(file);
        }
    }
    return selected;
}

const FileMetaData* UpdateHelper::FindFileMetaDataByPath(const FileList& files,
                                                         std::string_view path) {
    const auto found =
        std::ranges::find(files, FileMetaData{std::string(path)}.Key(), &FileMetaData::Key);
    // The pointer leads into the caller's list and is valid as long as that element is.
    return path.empty() || found == files.end() ? nullptr : &*found;
}

std::string UpdateHelper::StripDotMarkedFilename(std::string_view url) {
    constexpr std::string_view kSchemeEnd = "://";
    const auto slash = url.rfind('/');
    const auto scheme = url.find(kSchemeEnd);
    // With nothing after the host, the last slash belongs to the scheme and is not past its end,
    // so dots in a host name are not taken for a file name.
    const bool isInPath =
        slash != url.npos && slash > (scheme == url.npos ? 0 : scheme + kSchemeEnd.size());
    // So cdn/v1/list.json and cdn/v1/ both become cdn/v1, which itself stays as it is, but
    // cdn/v1.2 becomes cdn.
    const bool strips = isInPath && (url.ends_with('/') || url.find('.', slash) != url.npos);
    return std::string(strips ? url.substr(0, slash) : url);
}

std::string UpdateHelper::ArrayToString(const FileList& files) {
    std::string text;
    for (const FileMetaData& file : files) {
        text += file.ToString() + "\n";
    }
    return text;
}

}
