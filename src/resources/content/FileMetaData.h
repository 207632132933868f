#pragma once

#include "platform/base/Event.h"
#include "platform/services/DateTime.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvanta {

namespace platform {
template <class T>
class TypeBuilder;
}

/// One content file as the server, the content record or a folder listing describes it.
struct FileMetaData {
    /// Below the folder that it was listed in.
    std::string path;
    /// MD5; empty when the lister was not asked for it.
    std::string hash;
    /// Bytes, and seconds since 1970 in UTC; -1 when the lister was not asked.
    std::int64_t filesize = 0;
    std::int64_t filetime = 0;

    std::int64_t Filesize() const { return filesize; }
    std::int64_t Filetime() const { return filetime; }
    /// The path in lower case with forward slashes: what files are matched by and installed as.
    std::string Key() const;
    /// In local time.
    platform::DateTime DateChanged() const;
    std::string ToString() const;
    bool operator==(const FileMetaData&) const = default;

    static void Describe(platform::TypeBuilder<FileMetaData>& type);
};

using FileList = std::vector<FileMetaData>;
using FileMetaDataArrayArgumentEvent = Event<FileList>;

/// For log lines: the number of files, or "null" for none.
std::string CountText(const FileList& files);

}
