/*
 * Sorts the files of a local and a server list into up to date, outdated, new and obsolete by
 * comparing keys and hashes. The constructor does all the sorting; the other methods only check or
 * describe the four lists.
 */
#include "resources/content/ChangeList.h"

#include "platform/base/Files.h"

#include <fmt/format.h>

#include <algorithm>
#include <string_view>
#include <unordered_map>

namespace orvanta {
namespace {

std::vector<std::string> Keys(const FileList& files) {
    std::vector<std::string> keys;
    keys.reserve(files.size());
    for (const FileMetaData& file : files) {
        keys.push_back(file.Key());
    }
    return keys;
}

}

// With a, b and c here and a, a changed b and d on the server, a is up to date, b outdated, d new
// and c obsolete. The first three lists take the server's entries, Obsolete the local ones.
ChangeList::ChangeList(const FileList& local, const FileList& server) {
    if (server.empty()) {
        // An empty server list counts as no news, so nothing local becomes obsolete.
        UpToDate = local;
        return;
    }
    // Each path is keyed once and each list walked once, so large contents stay fast. An empty key
    // matches nothing, and of a path named twice the first entry is the one compared with.
    const std::vector<std::string> localKeys = Keys(local);
    const std::vector<std::string> serverKeys = Keys(server);
    // The map and the set below hold views into the key vectors, which must therefore outlive them
    // and stay unchanged.
    std::unordered_map<std::string_view, const FileMetaData*> localByKey(local.size());
    for (std::size_t index = 0; index < local.size(); ++index) {
        localByKey.emplace(localKeys[index], &local[index]);
    }
    // Without its empty key, a server entry with one always ends up in New, and a local one in
    // Obsolete.
    localByKey.erase("");
    std::unordered_set<std::string_view> serverPaths(serverKeys.begin(), serverKeys.end());
    serverPaths.erase("");

    for (std::size_t index = 0; index < server.size(); ++index) {
        const auto match = localByKey.find(serverKeys[index]);
        if (match == localByKey.end()) {
            New.push_back(server[index]);
        } else {
            (match->second->hash == server[index].hash ? UpToDate : Outdated)
                .push_back(server[index]);
        }
    }
    for (std::size_t index = 0; index < local.size(); ++index) {
        if (!serverPaths.contains(localKeys[index])) {
            Obsolete.push_back(local[index]);
        }
    }
}

bool ChangeList::HasDuplicates() const {
    // A path named twice can also be up to date with one hash and outdated with another.
    Paths onServer;
    // The first two lists share one set of seen paths, so a path that is in both counts as a
    // duplicate.
    return !GetDuplicates(onServer, UpToDate).empty() ||
           !GetDuplicates(onServer, Outdated).empty() || HasDuplicates(New) ||
           HasDuplicates(Obsolete);
}

bool ChangeList::HasDuplicates(const FileList& files) {
    Paths seen;
    return !GetDuplicates(seen, files).empty();
}

// Adds the keys to `existing`, so successive calls with the same set also find repeats across
// lists. The first occurrence is not returned.
FileList ChangeList::GetDuplicates(Paths& existing, const FileList& files) {
    FileList duplicates;
    for (const FileMetaData& file : files) {
        if (!existing.insert(file.Key()).second) {
            duplicates.push_back(file);
        }
    }
    return duplicates;
}

// One unconfined key in any of the four lists is enough for false; empty lists pass.
bool ChangeList::IsConfined() const {
    return std::ranges::all_of(
        std::array{&UpToDate, &Outdated, &New, &Obsolete}, [](const FileList* files) {
            return std::ranges::all_of(*files, platform::IsConfinedPath, &FileMetaData::Key);
        });
}

std::string ChangeList::ToString() const {
    return fmt::format("UpToDate: {} Outdated: {} New: {} Obsolete: {}", UpToDate.size(),
                       Outdated.size(), New.size(), Obsolete.size());
}

}
