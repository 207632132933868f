#pragma once

#include "resources/content/ChangeList.h"
#include "update/install/UpdateOperationData.h"

#include <deque>

namespace orvanta {

/// The commands of one pass.
struct UpdateQueue {
    /// Null when none is left.
    UpdateCommand Dequeue();
    /// Puts a command that was taken out at the end again.
    void Requeue(const UpdateCommand& command);

    int ID = 0;
    std::deque<UpdateCommand> Queue;
    std::vector<UpdateCommand> Processed;
    /// After this pass the new content is in place, and later ones only tidy up.
    bool CompletesInstall = false;
};

/// Turns a change list into passes of commands.
class UpdateStrategyBuilder {
public:
    virtual ~UpdateStrategyBuilder() = default;

    virtual std::vector<UpdateQueue> Build(const ChangeList& changelist) const = 0;
    /// What undoes an install that has not been completed.
    virtual std::vector<UpdateQueue> BuildRevert(const ChangeList& changelist) const = 0;

    /// The folder that the server's paths are relative to.
    std::string URL;
    UpdateConnection Connection;
    /// The retries that a download counts as having used up from the start.
    int DownloadRetryCount = 0;
};

/// Five passes: download, back up what is replaced or removed, move the downloads in, delete the
/// backups of removed files, delete the working folders. Finished downloads are not repeated.
class UpdateStrategyMultiPass final : public UpdateStrategyBuilder {
public:
    std::vector<UpdateQueue> Build(const ChangeList& changelist) const override;
    std::vector<UpdateQueue> BuildRevert(const ChangeList& changelist) const override;

private:
    std::deque<UpdateCommand> Downloads(const FileList& wanted) const;
};

}
