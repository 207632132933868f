#pragma once

#include "platform/scene/Component.h"
#include "update/check/UpdateCheckResponse.h"

namespace orvanta {

/// Turns a finished check into two flags, as for a badge.
class UpdateAvailableCheck final : public platform::Component {
public:
    void HandleUpdateCheckDone(const CheckResponse& response);

    static void Describe(platform::TypeBuilder<UpdateAvailableCheck>& type);

    Event<bool> AppUpdateAvailable;
    Event<bool> ContentUpdateAvailable;
};

class UpdateAvailableCheckInterface final : public platform::Component {
public:
    /// Lowers the flags of the UpdateAvailableCheck of any loaded scene.
    static void HandleUpdateCheckDoneNoUpdate();

    static void Describe(platform::TypeBuilder<UpdateAvailableCheckInterface>& type);
};

}
