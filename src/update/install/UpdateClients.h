#pragma once

#include "update/install/UpdateClientBase.h"

namespace orvanta {

/// The client that the update flow drives. It must hear of a finished check before the flow does.
class UpdateClient3 final : public UpdateClientBase {
public:
    /// A failed or cancelled check leaves the held result as it is.
    void HandleUpdateCheckDone(const CheckResponse& response) override;
    void RequestUpdate() override;

    UpdateProcessProgressDataArgumentEvent& ProgressChanged() { return _progressChanged; }

    static void Describe(platform::TypeBuilder<UpdateClient3>& type);

protected:
    Routine Connect(std::string url, UpdateConnection& connection,
                    CancellationToken token) override;
    void Progressed(const UpdateProcessProgressData& progress) override {
        _progressChanged.Raise(progress);
    }

private:
    UpdateProcessProgressDataArgumentEvent _progressChanged;
};

/// The older client, which feeds the file list. Its install does not probe, and no scene starts it.
class UpdateClient2 final : public UpdateClientBase {
public:
    void HandleUpdateCheckDone(const CheckResponse& response) override;
    void RequestUpdate() override;
    void RequestLocalFilesList() { LocalFileListUpdated.Raise(GetLocalFileList(true)); }

    static void Describe(platform::TypeBuilder<UpdateClient2>& type);

    ChangeListArgumentEvent ChangelistReceived;
    FileMetaDataArrayArgumentEvent LocalFileListUpdated;

protected:
    Routine Connect(std::string url, UpdateConnection& connection,
                    CancellationToken token) override;
};

}
