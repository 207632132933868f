#pragma once

#include "platform/scene/Component.h"
#include "resources/registry/ResourceVerifyReport.h"

namespace orvanta {

/// A scene's handle on the resource manager. A reload is Clear, AddResources, Verify.
class ResourceManagerInterface final : public platform::Component {
public:
    void AddResources();
    void Clear();
    /// Reads and checks the files over the next frames, and ends in VerifySuccess or VerifyFail.
    void Verify();
    /// A verification that its object takes with it is finished at once.
    void Deactivated() override;

    static void Describe(platform::TypeBuilder<ResourceManagerInterface>& type);

    Event<> VerifyIntialized;
    /// Also when only optional references failed; VerifyPartialSuccess is never raised.
    ResourceVerifyReportArgumentEvent VerifySuccess;
    ResourceVerifyReportArgumentEvent VerifyPartialSuccess;
    ResourceVerifyReportArgumentEvent VerifyFail;

private:
    Routine RunVerification();
    /// What runs while its object is switched off.
    void FinishNow();
    void Conclude(const std::shared_ptr<ResourceVerifyReport>& report);

    bool _ignoreVerification = false;
    /// How many verifications run.
    int _verifying = 0;
};

}
