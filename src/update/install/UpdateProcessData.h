#pragma once

#include "resources/content/ChangeList.h"
#include "update/install/UpdateOperationData.h"

namespace orvanta {

enum class UpdateProcessState { Started = 0, Running = 1, Done = 2 };

/// One install: what it is to do, and how far it has come.
struct UpdateProcessData {
    /// Besides these, ReturnCode is 0 for installed or the code of the command that failed.
    static constexpr int kCodeAborted = 1;
    static constexpr int kCodeNothingToInstall = 100;
    static constexpr int kCodeUnusable = -1;

    std::string ToString() const;

    std::string URL;
    /// The content version that is being installed.
    std::string ContentHash;
    std::shared_ptr<const ChangeList> Changelist;
    FileList FilesLocal;
    FileList FilesRemote;

    /// The one that is running or ran last.
    UpdateCommand CommandCurrent;
    bool Abort = false;
    /// Set once the content record names the new files. From then on an abort is ignored.
    bool Installed = false;
    int ReturnCode = 0;
    UpdateProcessState State = UpdateProcessState::Started;
};

struct UpdateProcessProgressData {
    /// Retries count as commands done, so it can pass 1.
    float Progress() const {
        return static_cast<float>(CommandsDoneCount) /
               static_cast<float>(std::max(CommandCount, 1));
    }

    int CommandCount = 0;
    int CommandsDoneCount = 0;
    /// Always 0.
    std::int64_t TotalDownloadSize = 0;
};

using UpdateProcess = std::shared_ptr<const UpdateProcessData>;
using UpdateProcessDataArgumentEvent = Event<UpdateProcess>;
using UpdateProcessProgressDataArgumentEvent = Event<UpdateProcessProgressData>;

}
