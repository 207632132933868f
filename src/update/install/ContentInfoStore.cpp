#include "update/install/ContentInfoStore.h"

#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/base/RuntimeLocal.h"
#include "platform/reflect/TypeBuilder.h"
#include "resources/content/ChangeList.h"
#include "resources/content/ContentInfo.h"
#include "resources/content/InstallRecovery.h"
#include "resources/content/UpdateHelper.h"

namespace orvanta {

void ContentInfoStore::HandleUpdateCheckDone(const CheckResponse& response) {
    if (response && !response->NewContentAvailable()) {
        Store({}, {});
    }
}

void ContentInfoStore::RestoreInterruptedInstall() {
    struct Start {
        bool isRestored = false;
    };
    if (!std::exchange(platform::RuntimeLocal<Start>().isRestored, true)) {
        InstallRecovery::RestoreRecordedFiles();
    }
}

void ContentInfoStore::HandleUpdateDoneSuccess(const UpdateProcess& process) {
    if (process) {
        Log::Info("[ContentInfoStore.HandleUpdateDoneSuccess] updateProcessData: {}",
                  process->ToString());
        Store(process->ContentHash, process->FilesRemote);
    }
}

bool ContentInfoStore::Store(const std::string& contentHash, const FileList& files) {
    // The record's files are the local side of every later change list: one that an install would
    // refuse would refuse every later install.
    if (ChangeList::HasDuplicates(files) ||
        !std::ranges::all_of(files, platform::IsConfinedPath, &FileMetaData::Key)) {
        Log::Error(
            "[ContentInfoStore.Store] Not recorded: the files of content {} name one file "
            "twice or a path outside the content folder",
            contentHash);
        return false;
    }
    const ContentInfo before = ApplicationDataHelper::GetContentInfo();
    ContentInfo record = before;
    record.appVersion = UpdateHelper::AppVersion();
    if (!contentHash.empty()) {
        // Nothing to install of the installed content gives no files: they are still the recorded
        // ones. Another content's files are not.
        record.files = files.empty() && contentHash == before.hash ? before.files : files;
        record.hash = contentHash;
    }

    const bool isModified = record != before;
    Log::Info("[ContentInfoStore.Store]\ncurrent: contentInfo: {}\n{}{}isModified: {}\n",
              before.ToString(),
              record.appVersion != before.appVersion ? "App version modified\n" : "",
              record.hash != before.hash || record.files != before.files
                  ? "content hash + files modified\n"
                  : "",
              isModified ? "True\nchanged: " + record.ToString() : "False");
    return !isModified || ApplicationDataHelper::PutContentInfo(record);
}

void ContentInfoStore::Describe(platform::TypeBuilder<ContentInfoStore>& type) {
    type.Handler("HandleUpdateCheckDone", &ContentInfoStore::HandleUpdateCheckDone)
        .Handler("RestoreInterruptedInstall", &ContentInfoStore::RestoreInterruptedInstall)
        .Handler("HandleUpdateDoneSuccess", &ContentInfoStore::HandleUpdateDoneSuccess);
}

}
