#pragma once

#include "resources/content/FileMetaData.h"

#include <memory>

namespace orvanta {

/// What an update check has found out. A text that is not known is empty.
struct UpdateCheckResponse {
    static constexpr int kCodeCancelled = 1;
    static constexpr int kCodeCheckFailed = -2;
    static constexpr int kCodeFileListFailed = -3;

    bool Succeeded() const { return ReturnCode >= 0 && !Aborted; }
    bool NewAppAvailable() const;
    /// Content that is missing or does not verify is outdated as soon as any is offered.
    bool NewContentAvailable() const {
        return !ContentVersionAvailable.empty() && ContentVersionAvailable != ContentVersionCurrent;
    }
    std::string ToString() const;

    bool Aborted = false;
    int ReturnCode = 0;
    std::string AppVersionCurrent;
    std::string AppVersionAvailable;
    std::string ContentVersionCurrent;
    std::string ContentVersionAvailable;
    /// Without the query.
    std::string URL;
    std::string Archive;
    /// Only fetched when new content is offered.
    FileList Files;
    /// Where the files lie, from the folder of the URL.
    std::string FilesPathPrefix;
};

using CheckResponse = std::shared_ptr<const UpdateCheckResponse>;
using UpdateCheckResponseArgumentEvent = Event<CheckResponse>;

}
