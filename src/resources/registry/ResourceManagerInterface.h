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

    static void Describe(platform::TypeBuilder<ResourceManagerInterface>& type);

    Event<> VerifyIntialized;
    /// Also when only optional references failed; VerifyPartialSuccess is never raised.
    ResourceVerifyReportArgumentEvent VerifySuccess;
    ResourceVerifyReportArgumentEvent VerifyPartialSuccess;
    ResourceVerifyReportArgumentEvent VerifyFail;

private:
    Routine RunVerification();

    bool _ignoreVerification = false;
};

}
