#pragma once

#include "platform/scene/Component.h"
#include "update/check/UpdateCheckResponse.h"
#include "update/install/UpdateProcessData.h"
#include "update/install/UpdateStrategy.h"

namespace orvanta {

/// What the last check has left to install.
struct UpdateClient3Data {
    bool IsValid() const;

    std::string URL;
    /// The content version on offer.
    std::string ContentHashAvailable;
    std::shared_ptr<const ChangeList> Changelist;
    FileList FilesLocal;
    FileList FilesRemote;
    /// The folder of the server's files, relative to the update URL's.
    std::string FilePathPrefix;
};

/// Installs what a check has found, one command at a time; its object must stay active meanwhile.
///
/// The install counts from the moment the content record is written, which is as soon as the new
/// files are in place. A failure or an abort before that restores the old files; after it, an
/// abort is ignored and a failure only logged.
class UpdateClientBase : public platform::Component {
public:
    virtual void HandleUpdateCheckDone(const CheckResponse& response) = 0;
    /// Does nothing while an install runs.
    virtual void RequestUpdate() = 0;
    void RequestAbort();
    void RequestUpdateOrAbort();
    bool IsRunning() const { return _process != nullptr; }

    /// The recorded files or, with `syncWithLocalFiles`, the unrecorded files on disk followed by
    /// the recorded ones that verify.
    static FileList GetLocalFileList(bool syncWithLocalFiles);
    static int CountCommands(const std::vector<UpdateQueue>& queues);
    /// Progress is counted in commands, not bytes.
    static std::int64_t CountDownloadSize(const ChangeList&) { return 0; }
    static WebProxy Proxy();
    static HttpCredentials HttpAuth();

    UpdateProcessDataArgumentEvent& UpdateProcessDataChanged() { return _updateProcessDataChanged; }
    UpdateOperationDataArgumentEvent& UpdateOperationProgressed() {
        return _updateOperationProgressed;
    }
    UpdateOperationDataArgumentEvent& UpdateOperationDone() { return _updateOperationDone; }
    void HandleUpdateOperationProgressed(const UpdateCommand& command) {
        _updateOperationProgressed.Raise(command);
    }
    void HandleUpdateOperationDone(const UpdateCommand& command) {
        _updateOperationDone.Raise(command);
    }

    /// The operation that carries the command out; downloads stop when the token is set.
    Routine GetMethod(const UpdateCommand& command, const CancellationToken& token);

    /// Its routines end when its object is switched off or removed, and so does an install: as
    /// an abort that puts the old files back, or, once the new ones count, as done.
    void Deactivated() override;
    void Removed() override { EndCutShort(); }

    static void Describe(platform::TypeBuilder<UpdateClientBase>& type);

protected:
    void Hold(const UpdateCheckResponse& response);
    const UpdateClient3Data& Held() const { return _held; }
    void StartInstall();
    /// Ends at once, as a success unless the offered version cannot be recorded.
    void EndWithNothingToInstall();

    /// Fills in how the server is reached.
    virtual Routine Connect(std::string url, UpdateConnection& connection,
                            CancellationToken token) = 0;
    virtual void Progressed(const UpdateProcessProgressData&) {}

    UpdateProcessDataArgumentEvent _updateProcessDataChanged;
    UpdateOperationDataArgumentEvent _updateOperationProgressed;
    UpdateOperationDataArgumentEvent _updateOperationDone;

private:
    Routine RunUpdate(std::string filePathPrefix);
    Routine RunPasses(std::vector<UpdateQueue> queues);
    Routine Revert();
    void EndCutShort();
    Routine Execute(UpdateCommand command);
    bool WriteRecord();
    void ExitUpdateRoutine(int returnCode);

    /// The retries that a download starts with: from 5 up it is tried once, with 0 six times.
    int _downloadRetryCount = 5;
    UpdateClient3Data _held;
    UpdateStrategyMultiPass _strategy;
    std::shared_ptr<UpdateProcessData> _process;
    CancellationToken _token;
    RoutineHandle _routine;
};

}
