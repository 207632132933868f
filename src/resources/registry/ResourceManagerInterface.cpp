/*
 * Runs verifications for a scene and turns each report into log entries and an event. Verify
 * counts a run and starts a routine that spreads it over frames; if the object is or becomes
 * inactive, FinishNow does the work at once instead. Both ways end in Conclude, which lowers the
 * count and raises the closing event.
 */
#include "resources/registry/ResourceManagerInterface.h"

#include "platform/base/Log.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneObject.h"
#include "resources/registry/ResourceManager.h"

namespace orvanta {
namespace {

/// Answers whether everything that is required passed.
bool LogReport(const ResourceVerifyReport& report) {
    bool passed = true;
    std::string failures;
    std::string all;
    for (const auto& item : report.Items) {
        const bool failed = item.Result != ResourceVerifyResult::Success;
        const std::string line =
            fmt::format("[{}] [{}] id: {}", failed ? ' ' : 'x',
                        item.SourceObject ? item.SourceObject->ID() : "null", item.ID);
        all += line + "\n";
        if (failed) {
            // A failed optional item is listed but leaves the answer true: one missing optional
            // file leads to a warning, one missing required file to an error.
            passed &= item.Importance != ResourceVerifyImportance::Required;
            failures += fmt::format("{} languageID: {} type: {} importance: {} result: {}\n", line,
                                    item.LanguageID.value_or("null"), EnumName(item.Type),
                                    EnumName(item.Importance), EnumName(item.Result));
        }
    }
    const std::string heading = "[ResourceManagerInterface.Verify]\n";
    if (!failures.empty()) {
        Log::Write(passed ? LogType::Warning : LogType::Error, heading + failures);
    }
    Log::Info(heading + all);
    return passed;
}

}

void ResourceManagerInterface::AddResources() {
    if (ResourceManager* manager = ResourceManager::Instance()) {
        for (const ResourceSourceDefinition& definition : ResourceObjectHelper::GetResourceList()) {
            manager->AddSource(definition);
        }
    }
}

void ResourceManagerInterface::Clear() {
    if (ResourceManager* manager = ResourceManager::InstanceQuery()) {
        manager->Clear();
    }
}

void ResourceManagerInterface::Verify() {
    Owner().SetActive(true);
    // Counted before the routine starts, so that a deactivation at any later point finds the run.
    ++_verifying;
    if (Owner().IsActiveInHierarchy()) {
        StartRoutine(RunVerification());
    } else {
        // Under an object that is switched off, no routine runs.
        VerifyIntialized.Raise();
        FinishNow();
    }
}

void ResourceManagerInterface::Deactivated() {
    FinishNow();
}

void ResourceManagerInterface::FinishNow() {
    // Concludes one run per pass and checks the state anew each time, because handlers of the
    // raised events may switch the object on again or start another run. While the object is
    // active, the runs are left to their routines.
    while (_verifying > 0 && !Owner().IsActiveInHierarchy()) {
        ResourceManager* manager = ResourceManager::Instance();
        const auto report = manager ? std::make_shared<ResourceVerifyReport>() : nullptr;
        if (manager) {
            manager->VerifyResourcesNow(*report);
        }
        Conclude(report);
    }
}

Routine ResourceManagerInterface::RunVerification() {
    VerifyIntialized.Raise();
    co_await NextFrame();
    ResourceManager* manager = ResourceManager::Instance();
    const auto report = manager ? std::make_shared<ResourceVerifyReport>() : nullptr;
    if (manager) {
        co_await manager->VerifyResources(report);
    }
    Conclude(report);
}

void ResourceManagerInterface::Conclude(const std::shared_ptr<ResourceVerifyReport>& report) {
    // Lowered before any event is raised: a handler that switches the object off leads to
    // FinishNow, which would otherwise conclude this run a second time.
    _verifying = std::max(_verifying - 1, 0);
    // Without a manager there is no report, so handlers of VerifyFail must accept null.
    // _ignoreVerification makes no difference here.
    if (!report) {
        return VerifyFail.Raise(nullptr);
    }
    const bool passed = LogReport(*report);
    if (!passed && _ignoreVerification) {
        Log::Warning("[ResourceManagerInterface.Verify] Verification failed");
    }
    (passed || _ignoreVerification ? VerifySuccess : VerifyFail).Raise(report);
}

void ResourceManagerInterface::Describe(platform::TypeBuilder<ResourceManagerInterface>& type) {
    using Self = ResourceManagerInterface;
    type.Field("_ignoreVerification", &Self::_ignoreVerification)
        .Field("VerifyIntialized", &Self::VerifyIntialized)
        .Field("VerifySuccess", &Self::VerifySuccess)
        .Field("VerifyPartialSuccess", &Self::VerifyPartialSuccess)
        .Field("VerifyFail", &Self::VerifyFail)
        .Handler("AddResources", &Self::AddResources)
        .Handler("Clear", &Self::Clear)
        .Handler("Verify", &Self::Verify);
}

}
