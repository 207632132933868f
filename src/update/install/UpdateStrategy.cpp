#include "update/install/UpdateStrategy.h"

#include "core/io/FileIOHelper.h"
#include "platform/services/TextEncoding.h"
#include "resources/content/PersistentDataIO.h"
#include "resources/content/UpdateHelper.h"

namespace orvanta {
namespace {

using enum PathType;

std::deque<UpdateCommand> Moves(const FileList& files, PathType from, PathType to) {
    std::deque<UpdateCommand> commands;
    for (const FileMetaData& file : files) {
        commands.push_back(std::make_shared<UpdateOperationData>(
            UpdateOperationCommand::Move, PersistentDataIO::GetPath(from, file.Key()),
            PersistentDataIO::GetPath(to, file.Key())));
    }
    return commands;
}

UpdateCommand Deletion(PathType folder, std::string_view path = {}) {
    return std::make_shared<UpdateOperationData>(UpdateOperationCommand::Delete,
                                                 PersistentDataIO::GetPath(folder, path));
}

FileList BackedUp(const ChangeList& changelist) {
    return UpdateHelper::MergeArray(changelist.Outdated, changelist.Obsolete);
}

}

UpdateCommand UpdateQueue::Dequeue() {
    if (Queue.empty()) {
        return nullptr;
    }
    Processed.push_back(Queue.front());
    Queue.pop_front();
    return Processed.back();
}

void UpdateQueue::Requeue(const UpdateCommand& command) {
    if (command) {
        std::erase(Processed, command);
        Queue.push_back(command);
    }
}

std::vector<UpdateQueue> UpdateStrategyMultiPass::Build(const ChangeList& changelist) const {
    const FileList incoming = UpdateHelper::MergeArray(changelist.New, changelist.Outdated);
    std::deque<UpdateCommand> removals;
    for (const FileMetaData& file : changelist.Obsolete) {
        removals.push_back(Deletion(Temporary, file.Key()));
    }
    return {{0, Downloads(incoming)},
            {1, Moves(BackedUp(changelist), Content, Temporary)},
            {.ID = 2, .Queue = Moves(incoming, Download, Content), .CompletesInstall = true},
            {3, removals},
            {4, {Deletion(Download), Deletion(Temporary)}}};
}

std::vector<UpdateQueue> UpdateStrategyMultiPass::BuildRevert(const ChangeList& changelist) const {
    UpdateQueue revert{0, Moves(BackedUp(changelist), Temporary, Content)};
    revert.Queue.push_back(Deletion(Temporary));
    return {revert};
}

std::deque<UpdateCommand> UpdateStrategyMultiPass::Downloads(const FileList& wanted) const {
    const MD5Hashing hashing;
    const auto downloaded = PersistentDataIO::GetLocalFileList(PersistentDataIO::GetDownloadPath(),
                                                               FileMetaDataFlags::All, &hashing);
    const ChangeList missing(downloaded.value_or(FileList()), wanted);

    std::deque<UpdateCommand> commands;
    for (const FileMetaData& file : UpdateHelper::MergeArray(missing.New, missing.Outdated)) {
        const std::string path =
            platform::TextEncoding::ToPercent(PersistentDataIO::NormalizePath(file.path), "/");
        const auto command = std::make_shared<UpdateOperationDataAcquire>(
            Connection, FileIOHelper::PathCombine(URL, path),
            PersistentDataIO::GetDownloadPath(file.Key()));
        command->ExpectedHash = file.hash;
        command->RetryCount = DownloadRetryCount;
        commands.push_back(command);
    }
    return commands;
}

}
