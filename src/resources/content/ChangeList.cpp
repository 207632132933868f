#include "resources/content/ChangeList.h"

#include "platform/base/Files.h"
#include "resources/content/UpdateHelper.h"

#include <fmt/format.h>

#include <algorithm>

namespace orvanta {

ChangeList::ChangeList(const FileList& local, const FileList& server) {
    using enum FileCompareFlags;
    if (server.empty()) {
        UpToDate = local;
        return;
    }
    UpToDate = UpdateHelper::FileMetaDataSelect(server, local, RequireEqual, RequireEqual);
    Outdated = UpdateHelper::FileMetaDataSelect(server, local, RequireEqual, RequireNotEqual);
    New = UpdateHelper::FileMetaDataSelect(server, local, RequireNotEqual, Any);
    Obsolete = UpdateHelper::FileMetaDataSelect(local, server, RequireNotEqual, Any);
}

bool ChangeList::HasDuplicates() const {
    // A path named twice can also be up to date with one hash and outdated with another.
    return HasDuplicates(UpdateHelper::MergeArray(UpToDate, Outdated)) || HasDuplicates(New) ||
           HasDuplicates(Obsolete);
}

bool ChangeList::HasDuplicates(const FileList& files) {
    Paths seen;
    return !GetDuplicates(seen, files).empty();
}

FileList ChangeList::GetDuplicates(Paths& existing, const FileList& files) {
    FileList duplicates;
    for (const FileMetaData& file : files) {
        if (!existing.insert(file.Key()).second) {
            duplicates.push_back(file);
        }
    }
    return duplicates;
}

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
