/*
 * Decides whether the installed content can be used and reports it through one of two events. The
 * content record is tested first, and then, if asked, UpdateHelper compares the recorded files
 * with its cached listing of the content folder.
 */
#include "resources/content/ResourceCheck.h"

#include "platform/base/Log.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/services/Strings.h"
#include "resources/content/ContentInfo.h"
#include "resources/content/UpdateHelper.h"

namespace orvanta {

using platform::Strings;

void ResourceCheck::CheckResources() {
    (HasResources(true) ? ResourcesAvailable : ResourcesUnavailable).Raise();
}

bool ResourceCheck::HasResources(bool validateFiles) {
    const ContentInfo record = ApplicationDataHelper::GetContentInfo();
    const bool hasHash = !record.hash.empty();
    const bool matching = record.appVersion == UpdateHelper::AppVersion();
    Log::Info("[ResourceCheck.HasResources] hasContentHash: {} hasMatchingAppVersion: {}",
              Strings::FromBool(hasHash), Strings::FromBool(matching));
    // These tests need the record alone, so they come before the validation, which may have to
    // hash the whole content folder.
    if (!hasHash || !matching) {
        return false;
    }
    const bool valid = !validateFiles || ValidateLocalFiles(record.files);
    Log::Info("[ResourceCheck.HasResources] localFilesValid: {}", Strings::FromBool(valid));
    return valid;
}

bool ResourceCheck::ValidateLocalFiles(const FileList& files) {
    using enum FileCompareFlags;
    // An entry is selected at most once, so equal sizes mean that all passed: of 3 files with one
    // changed hash, 2 are selected and the check fails.
    return !files.empty() &&
           UpdateHelper::FileMetaDataSelect(files, UpdateHelper::GetCachedFileList(), RequireEqual,
                                            RequireEqual)
                   .size() == files.size();
}

void ResourceCheck::Describe(platform::TypeBuilder<ResourceCheck>& type) {
    type.Field("ResourcesAvailable", &ResourceCheck::ResourcesAvailable)
        .Field("ResourcesUnavailable", &ResourceCheck::ResourcesUnavailable)
        .Handler("CheckResources", &ResourceCheck::CheckResources);
}

}
