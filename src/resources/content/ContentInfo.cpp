/*
 * Keeps the version, app version and file list of the installed content as JSON below the resource
 * root. Each GetContentInfo reads the file anew and PutContentInfo replaces the whole record, so a
 * caller that changes one field has to read the record, change it and put it back.
 */
#include "resources/content/ContentInfo.h"

#include "core/io/FileIOHelper.h"
#include "platform/base/Files.h"
#include "resources/content/JsonHelper.h"
#include "resources/content/PersistentDataIO.h"
#include "resources/content/UpdateHelper.h"
#include "resources/registry/ResourceManager.h"

namespace orvanta {
namespace {

constexpr const char* kRecordFile = "content.json";
constexpr const char* kNeverWritten = "0.0_0";

}

bool ContentInfo::AppVersionMatching() const {
    return appVersion != UpdateHelper::AppVersion();
}

std::string ContentInfo::ToString() const {
    return fmt::format("hash: {} appVersion: {} files: {}", hash, appVersion, CountText(files));
}

void ContentInfo::Describe(platform::TypeBuilder<ContentInfo>& type) {
    type.Field("hash", &ContentInfo::hash)
        .Field("appVersion", &ContentInfo::appVersion)
        .Field("files", &ContentInfo::files);
}

std::string ApplicationDataHelper::GetApplicationDataPath(std::string_view fileName) {
    return FileIOHelper::PathCombine(
        FileIOHelper::PathCombine(ResourceManager::GetRootPath(), "db"), fileName);
}

ContentInfo ApplicationDataHelper::GetContentInfo() {
    const std::string text = platform::ReadFile(GetApplicationDataPath(kRecordFile)).value_or("");
    // A missing record and one that cannot be parsed both end here. The result has no hash and no
    // files, so ResourceCheck::HasResources turns it down.
    return JsonHelper::Deserialize<ContentInfo>(text).value_or(
        ContentInfo{.appVersion = kNeverWritten});
}

bool ApplicationDataHelper::PutContentInfo(const ContentInfo& contentInfo) {
    Log::Info("[ApplicationDataHelper.PutContentInfo] contentInfo: {}", contentInfo.ToString());
    return PersistentDataIO::WriteFile(GetApplicationDataPath(kRecordFile),
                                       JsonHelper::Serialize(contentInfo));
}

}
