/*
 * Gives a content file's description the forms in which it is matched, logged and stored. Lists
 * from different sources are compared by Key, while the path itself keeps its own case and
 * slashes.
 */
#include "resources/content/FileMetaData.h"

#include "platform/reflect/TypeBuilder.h"
#include "platform/services/Strings.h"
#include "platform/services/WallClock.h"

#include <fmt/format.h>

#include <algorithm>

namespace orvanta {

std::string FileMetaData::Key() const {
    // Data\Maps\A.bin and data/maps/a.bin both give data/maps/a.bin, so they count as the same
    // file.
    std::string key = platform::Strings::ToLower(path);
    std::ranges::replace(key, '\\', '/');
    return key;
}

platform::DateTime FileMetaData::DateChanged() const {
    return platform::WallClock::ToLocal(platform::DateTime::FromUnixSeconds(Filetime()));
}

std::string FileMetaData::ToString() const {
    return fmt::format("path: {} hash: {} filesize: {} filetime: {}", path.empty() ? "null" : path,
                       hash.empty() ? "null" : hash, filesize, filetime);
}

void FileMetaData::Describe(platform::TypeBuilder<FileMetaData>& type) {
    type.Field("path", &FileMetaData::path)
        .Field("hash", &FileMetaData::hash)
        .Field("filesize", &FileMetaData::filesize)
        .Field("filetime", &FileMetaData::filetime);
}

std::string CountText(const FileList& files) {
    return files.empty() ? "null" : std::to_string(files.size());
}

}
