#pragma once

#include "platform/scene/Component.h"
#include "update/check/UpdateCheckResponse.h"
#include "update/install/UpdateProcessData.h"

namespace orvanta {

/// Keeps the content record up to date.
class ContentInfoStore final : public platform::Component {
public:
    /// Any check that offers no new content, a failed one too, confirms the installed content for
    /// this app version: a new app must not lock a stand without a network out.
    void HandleUpdateCheckDone(const CheckResponse& response);
    /// Puts back the recorded files of an install that a kill cut short. It belongs at start,
    /// before anything reads the content, and later calls do nothing: while an install runs, its
    /// backups are not to be moved back.
    static void RestoreInterruptedInstall();
    /// The update clients write the record themselves, before they tidy up, so that a kill from
    /// then on leaves the new content. The app's scenes therefore leave this unbound.
    void HandleUpdateDoneSuccess(const UpdateProcess& process);

    /// Stamps the record with the app's version, and takes over the hash and the files where they
    /// are given. False when it had to be written and could not be.
    static bool Store(const std::string& contentHash, const FileList& files);

    static void Describe(platform::TypeBuilder<ContentInfoStore>& type);
};

}
