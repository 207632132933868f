#pragma once

#include "resources/content/FileMetaData.h"

#include <memory>
#include <unordered_set>

namespace orvanta {

/// How the local files differ from the server's. Obsolete holds local entries, the others the
/// server's. An empty server list makes nothing obsolete.
struct ChangeList {
    using Paths = std::unordered_set<std::string>;

    ChangeList(const FileList& local, const FileList& server);

    bool HasChanges() const { return !Outdated.empty() || !New.empty() || !Obsolete.empty(); }
    /// Whether one of the four lists names a path twice.
    bool HasDuplicates() const;
    static bool HasDuplicates(const FileList& files);
    /// The files whose key is in `existing`; the keys of the others are added to it.
    static FileList GetDuplicates(Paths& existing, const FileList& files);
    /// Whether every path stays inside the folder that it is joined to.
    bool IsConfined() const;
    std::string ToString() const;

    FileList UpToDate;
    FileList Outdated;
    FileList New;
    FileList Obsolete;
};

using ChangeListArgumentEvent = Event<std::shared_ptr<const ChangeList>>;

}
