#include "update/install/UpdateClientBase.h"

#include "core/io/FileIOHelper.h"
#include "platform/base/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/TextEncoding.h"
#include "resources/content/ContentInfo.h"
#include "resources/content/InstallRecovery.h"
#include "resources/content/PersistentDataIO.h"
#include "resources/content/UpdateHelper.h"
#include "update/check/UpdateCheck.h"
#include "update/install/ContentInfoStore.h"
#include "update/install/UpdateOperation.h"
#include "update/proxy/ApplicationProxy.h"

#include <filesystem>
#include <unordered_set>

namespace orvanta {
namespace {

constexpr int kMostRetries = 5;

std::shared_ptr<UpdateProcessData> ProcessFor(const UpdateClient3Data& held) {
    auto process = std::make_shared<UpdateProcessData>();
    process->URL = held.URL;
    process->ContentHash = held.ContentHashAvailable;
    process->Changelist = held.Changelist;
    process->FilesLocal = held.FilesLocal;
    process->FilesRemote = held.FilesRemote;
    return process;
}

/// Whether every path of the list names one file of its own inside the content folder.
bool IsTidy(const ChangeList& changes) {
    return !changes.HasDuplicates() && changes.IsConfined();
}

bool IsUsable(const UpdateProcessData& process) {
    return !process.URL.empty() && !process.ContentHash.empty() && process.Changelist &&
           IsTidy(*process.Changelist);
}

/// Of the paths that the same file goes by, the first entry; the others would each be compared,
/// and removed, on their own.
FileList WithoutDuplicates(FileList files) {
    std::unordered_set<std::string> seen;
    std::erase_if(files, [&](const FileMetaData& file) { return !seen.insert(file.Key()).second; });
    return files;
}

std::string FilesURL(const std::string& updateURL, const std::string& prefix) {
    return FileIOHelper::PathCombine(
        UpdateHelper::StripDotMarkedFilename(updateURL),
        platform::TextEncoding::ToPercent(PersistentDataIO::NormalizePath(prefix), "/"));
}

bool IsChosenServer(const std::string& url) {
    const UpdateCheck* check = UpdateCheck::InstanceQuery();
    return check && check->URL == url;
}

bool HoldsFiles(const std::string& folder) {
    std::error_code error;
    return std::filesystem::is_directory(folder, error) &&
           !PersistentDataIO::IsDirectoryEmpty(folder);
}

/// A backup that could not be moved back is the only copy there is.
bool MayRevert(const UpdateOperationData& command) {
    return command.Command != UpdateOperationCommand::Delete || !HoldsFiles(command.Source);
}

/// Carries a revert's command out at once.
void RevertNow(const UpdateOperationData& command) {
    if (!MayRevert(command)) {
        return;
    }
    if (command.Command == UpdateOperationCommand::Move) {
        PersistentDataIO::MoveAndReplaceFile(command.Source, command.Target);
    } else if (command.Command == UpdateOperationCommand::Delete) {
        PersistentDataIO::DeleteFileOrDirectory(command.Source);
    }
}

}

bool UpdateClient3Data::IsValid() const {
    return !URL.empty() && !ContentHashAvailable.empty() && Changelist && Changelist->HasChanges();
}

void UpdateClientBase::RequestAbort() {
    if (!_process || _process->Installed) {
        return;
    }
    _process->Abort = true;
    if (_process->CommandCurrent) {
        _process->CommandCurrent->Abort = true;
    }
    _token->SetCancel(true);
    _updateProcessDataChanged.Raise(_process);
}

void UpdateClientBase::RequestUpdateOrAbort() {
    IsRunning() ? RequestAbort() : RequestUpdate();
}

FileList UpdateClientBase::GetLocalFileList(bool syncWithLocalFiles) {
    using enum FileCompareFlags;
    // A record that names a file twice, as an earlier version could write it, would make every
    // later change list unusable once the server drops that file.
    const FileList recorded = WithoutDuplicates(ApplicationDataHelper::GetContentInfo().files);
    if (!syncWithLocalFiles) {
        return recorded;
    }
    const FileList& onDisk = UpdateHelper::GetCachedFileList();
    return WithoutDuplicates(UpdateHelper::MergeArray(
        UpdateHelper::FileMetaDataSelect(onDisk, recorded, RequireNotEqual, Any),
        UpdateHelper::FileMetaDataSelect(recorded, onDisk, RequireEqual, RequireEqual)));
}

int UpdateClientBase::CountCommands(const std::vector<UpdateQueue>& queues) {
    int count = 0;
    for (const UpdateQueue& queue : queues) {
        count += static_cast<int>(queue.Queue.size());
    }
    return count;
}

WebProxy UpdateClientBase::Proxy() {
    const ApplicationProxy* proxies = ApplicationProxy::InstanceQuery();
    return proxies ? proxies->Proxy() : std::nullopt;
}

HttpCredentials UpdateClientBase::HttpAuth() {
    const UpdateCheck* check = UpdateCheck::InstanceQuery();
    return check ? check->HttpAuth : std::nullopt;
}

void UpdateClientBase::Deactivated() {
    // Only disabled, it goes on: its routines run.
    if (!Owner().IsActiveInHierarchy()) {
        EndCutShort();
    }
}

void UpdateClientBase::EndCutShort() {
    if (!IsRunning()) {
        return;
    }
    _routine.Stop();
    if (_token) {
        _token->SetCancel(true);
    }
    if (_process->Installed) {
        _held = {};
    } else {
        _process->Abort = true;
        if (_process->CommandCurrent) {
            _process->CommandCurrent->Abort = true;
        }
        if (_process->ReturnCode == 0) {
            _process->ReturnCode = UpdateProcessData::kCodeAborted;
        }
        // The revert's own commands would wait for frames that this object no longer has.
        if (_process->Changelist) {
            for (const UpdateQueue& queue : _strategy.BuildRevert(*_process->Changelist)) {
                for (const UpdateCommand& command : queue.Queue) {
                    RevertNow(*command);
                }
            }
        }
    }
    // Takes away the backups of files that the new record no longer names, too.
    InstallRecovery::RestoreRecordedFiles();
    UpdateHelper::ClearCachedFileList();
    ExitUpdateRoutine(_process->ReturnCode);
}

void UpdateClientBase::Hold(const UpdateCheckResponse& response) {
    _held.URL = response.URL;
    _held.ContentHashAvailable = response.ContentVersionAvailable;
    _held.FilesLocal = GetLocalFileList(true);
    _held.FilesRemote = response.Files;
    _held.Changelist = std::make_shared<ChangeList>(_held.FilesLocal, _held.FilesRemote);
    _held.FilePathPrefix = response.FilesPathPrefix;
}

void UpdateClientBase::StartInstall() {
    Owner().SetActive(true);
    if (!Owner().IsActiveInHierarchy()) {
        // No routine runs under an object that is switched off, so the request ends at once.
        Log::Error("[{}] No install starts while an object above it is switched off", ToString());
        _process = ProcessFor(_held);
        _process->Abort = true;
        return ExitUpdateRoutine(UpdateProcessData::kCodeAborted);
    }
    _routine = StartRoutine(RunUpdate(_held.FilePathPrefix));
}

void UpdateClientBase::EndWithNothingToInstall() {
    _process = ProcessFor(_held);
    if (_held.ContentHashAvailable.empty()) {
        return ExitUpdateRoutine(UpdateProcessData::kCodeNothingToInstall);
    }
    // Recorded, such a list would stop every later install, as an install refuses it.
    if (_held.Changelist && !IsTidy(*_held.Changelist)) {
        Log::Warning("[{}] The server's file list cannot be installed", ClassName());
        return ExitUpdateRoutine(UpdateProcessData::kCodeUnusable);
    }
    ExitUpdateRoutine(WriteRecord() ? UpdateProcessData::kCodeNothingToInstall
                                    : _process->ReturnCode);
}

Routine UpdateClientBase::RunUpdate(std::string filePathPrefix) {
    _process = ProcessFor(_held);
    _token = std::make_shared<AsyncTaskCancellation>();
    _updateProcessDataChanged.Raise(_process);
    co_await NextFrame();
    _process->State = UpdateProcessState::Running;
    _updateProcessDataChanged.Raise(_process);
    co_await NextFrame();

    if (!IsUsable(*_process)) {
        Log::Warning("[{}] The server's file list cannot be installed", ClassName());
        co_return ExitUpdateRoutine(UpdateProcessData::kCodeUnusable);
    }
    if (!_process->Abort) {
        co_await Connect(_process->URL, _strategy.Connection, _token);
    }
    if (_process->Abort) {
        co_return ExitUpdateRoutine(UpdateProcessData::kCodeAborted);
    }

    // The credentials of a server that was chosen after the check are not for this one.
    if (!IsChosenServer(_process->URL)) {
        _strategy.Connection.AuthUserPass.reset();
    }

    _strategy.URL = FilesURL(_process->URL, filePathPrefix);
    _strategy.DownloadRetryCount = _downloadRetryCount;
    Routine passes = RunPasses(_strategy.Build(*_process->Changelist));
    co_await std::move(passes);
    if (_process->Installed) {
        _held = {};
    } else {
        co_await Revert();
    }
    ExitUpdateRoutine(_process->ReturnCode);
}

Routine UpdateClientBase::RunPasses(std::vector<UpdateQueue> queues) {
    UpdateProcessProgressData progress{CountCommands(queues), 0,
                                       CountDownloadSize(*_process->Changelist)};
    for (UpdateQueue& queue : queues) {
        while (const UpdateCommand command = queue.Dequeue()) {
            co_await Execute(command);
            if (_process->Abort) {
                _process->ReturnCode = UpdateProcessData::kCodeAborted;
                co_return _updateProcessDataChanged.Raise(_process);
            }
            if (command->ReturnCode != 0) {
                Log::Warning("[{}] Failed: {} {}", ClassName(), command->ToString(),
                             command->Message);
                if (command->RetryCount < kMostRetries) {
                    ++command->RetryCount;
                    queue.Requeue(command);
                } else if (!_process->Installed) {
                    _process->ReturnCode = command->ReturnCode;
                    co_return;
                }
            }
            ++progress.CommandsDoneCount;
            Progressed(progress);
        }
        if (queue.CompletesInstall) {
            if (_process->Abort || !WriteRecord()) {
                co_return;
            }
            // Tells the screens that an abort is no longer taken.
            _process->Installed = true;
            _updateProcessDataChanged.Raise(_process);
        }
    }
}

Routine UpdateClientBase::Revert() {
    Log::Info("[{}] Reverting", ClassName());
    std::vector<UpdateQueue> queues = _strategy.BuildRevert(*_process->Changelist);
    for (UpdateQueue& queue : queues) {
        while (const UpdateCommand command = queue.Dequeue()) {
            if (MayRevert(*command)) {
                co_await Execute(command);
            }
        }
    }
    // New files or folders may stand where old ones belong. The restore that runs at start clears
    // them away, and moves back what the commands could not.
    InstallRecovery::RestoreRecordedFiles();
    UpdateHelper::ClearCachedFileList();
}

Routine UpdateClientBase::Execute(UpdateCommand command) {
    _process->CommandCurrent = command;
    return GetMethod(command, _token);
}

Routine UpdateClientBase::GetMethod(const UpdateCommand& command, const CancellationToken& token) {
    const UpdateOperation::Listener done(this, &UpdateClientBase::HandleUpdateOperationDone);
    const UpdateOperation::Listener progress(this,
                                             &UpdateClientBase::HandleUpdateOperationProgressed);
    switch (command->Command) {
        case UpdateOperationCommand::Acquire:
            return UpdateOperation::AcquireProxied(
                std::static_pointer_cast<UpdateOperationDataAcquire>(command), token, done,
                progress);
        case UpdateOperationCommand::Move:
            return UpdateOperation::Move(command, done, progress);
        case UpdateOperationCommand::Delete:
            return UpdateOperation::Delete(command, done, progress);
        case UpdateOperationCommand::Wait:
            break;
    }
    return UpdateOperation::Wait(command, done, progress);
}

bool UpdateClientBase::WriteRecord() {
    if (!ContentInfoStore::Store(_process->ContentHash, _process->FilesRemote)) {
        _process->ReturnCode = UpdateOperationData::kCodeFileOperationFailed;
        return false;
    }
    UpdateHelper::ClearCachedFileList();
    return true;
}

void UpdateClientBase::ExitUpdateRoutine(int returnCode) {
    const auto process = std::exchange(_process, nullptr);
    process->ReturnCode = returnCode;
    process->State = UpdateProcessState::Done;
    _updateProcessDataChanged.Raise(process);
}

void UpdateClientBase::Describe(platform::TypeBuilder<UpdateClientBase>& type) {
    using Self = UpdateClientBase;
    type.Field("_downloadRetryCount", &Self::_downloadRetryCount)
        .Range(-20, 100)
        .Property("IsRunning", &Self::IsRunning)
        .Handler("HandleUpdateCheckDone", &Self::HandleUpdateCheckDone)
        .Handler("RequestUpdate", &Self::RequestUpdate)
        .Handler("RequestAbort", &Self::RequestAbort)
        .Handler("RequestUpdateOrAbort", &Self::RequestUpdateOrAbort)
        .Handler("HandleUpdateOperationProgressed", &Self::HandleUpdateOperationProgressed)
        .Handler("HandleUpdateOperationDone", &Self::HandleUpdateOperationDone);
}

}
