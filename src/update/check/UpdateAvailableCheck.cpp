#include "update/check/UpdateAvailableCheck.h"

#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneObject.h"

namespace orvanta {

void UpdateAvailableCheck::HandleUpdateCheckDone(const CheckResponse& response) {
    const bool succeeded = response && response->Succeeded();
    AppUpdateAvailable.Raise(succeeded && response->NewAppAvailable());
    ContentUpdateAvailable.Raise(succeeded && response->NewContentAvailable());
}

void UpdateAvailableCheck::Describe(platform::TypeBuilder<UpdateAvailableCheck>& type) {
    type.Field("AppUpdateAvailable", &UpdateAvailableCheck::AppUpdateAvailable)
        .Field("ContentUpdateAvailable", &UpdateAvailableCheck::ContentUpdateAvailable)
        .Handler("HandleUpdateCheckDone", &UpdateAvailableCheck::HandleUpdateCheckDone);
}

void UpdateAvailableCheckInterface::HandleUpdateCheckDoneNoUpdate() {
    if (auto* check = platform::FindComponent<UpdateAvailableCheck>()) {
        check->HandleUpdateCheckDone(nullptr);
    }
}

void UpdateAvailableCheckInterface::Describe(
    platform::TypeBuilder<UpdateAvailableCheckInterface>& type) {
    type.Handler("HandleUpdateCheckDoneNoUpdate", &HandleUpdateCheckDoneNoUpdate);
}

}
