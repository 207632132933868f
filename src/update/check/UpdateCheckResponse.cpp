#include "update/check/UpdateCheckResponse.h"

#include "platform/services/Strings.h"
#include "resources/content/UpdateHelper.h"

#include <fmt/format.h>

namespace orvanta {

bool UpdateCheckResponse::NewAppAvailable() const {
    return UpdateHelper::VersionCompare(AppVersionCurrent, AppVersionAvailable) == 1;
}

std::string UpdateCheckResponse::ToString() const {
    return fmt::format(
        "ReturnCode: {}\nAppVersionCurrent: {}\nAppVersionAvailable: {}\nContentVersionCurrent: "
        "{}\n"
        "ContentVersionAvailable: {}\nURL: {}\nArchive: {}\nFiles: {}\nFilesPathPrefix: "
        "{}\nAborted: {}",
        ReturnCode, AppVersionCurrent, AppVersionAvailable, ContentVersionCurrent,
        ContentVersionAvailable, URL, Archive, CountText(Files), FilesPathPrefix,
        platform::Strings::FromBool(Aborted));
}

}
