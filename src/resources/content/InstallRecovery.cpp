/*
 * Puts the recorded files back from the temp folder after an unfinished install. Each backup is
 * checked against its recorded hash, the way to its place is cleared, and it is moved there.
 */
#include "resources/content/InstallRecovery.h"

#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "resources/content/ContentInfo.h"
#include "resources/content/PersistentDataIO.h"
#include "resources/content/UpdateHelper.h"

namespace orvanta {
namespace {

/// The install may have put a folder where the recorded file was, or a file where its folder was.
void ClearWayFor(const std::string& key) {
    // For a/b/c.bin this looks at a and then a/b; a file at either would keep the folders from
    // being created.
    for (auto slash = key.find('/'); slash != key.npos; slash = key.find('/', slash + 1)) {
        const std::string above = PersistentDataIO::GetContentPath(key.substr(0, slash));
        if (PersistentDataIO::IsFile(above)) {
            PersistentDataIO::DeleteFile(above);
        }
    }
    if (const std::string target = PersistentDataIO::GetContentPath(key);
        !PersistentDataIO::IsFile(target)) {
        PersistentDataIO::DeleteFileOrDirectory(target);
    }
}

}

void InstallRecovery::RestoreRecordedFiles() {
    const std::string temp = PersistentDataIO::GetTemporaryPath();
    if (std::error_code error; !std::filesystem::exists(temp, error)) {
        return;
    }
    bool allRestored = true;
    for (const FileMetaData& file : ApplicationDataHelper::GetContentInfo().files) {
        const std::string key = file.Key();
        const std::string backup = PersistentDataIO::GetTemporaryPath(key);
        if (platform::IsConfinedPath(key) && PersistentDataIO::IsFile(backup) &&
            MD5Hashing().GetHashString(backup) == file.hash) {
            Log::Info("[InstallRecovery.RestoreRecordedFiles] {}", key);
            ClearWayFor(key);
            // The move runs even after an earlier one has failed, so one failure does not stop the
            // rest.
            allRestored &=
                PersistentDataIO::MoveAndReplaceFile(backup, PersistentDataIO::GetContentPath(key));
            UpdateHelper::ClearCachedFileList();
        }
    }
    // A recorded file without a matching backup does not count as a failure. After a failed move
    // temp stays, so a later call can try again.
    if (allRestored) {
        PersistentDataIO::DeleteFileOrDirectory(temp);
    }
}

}
