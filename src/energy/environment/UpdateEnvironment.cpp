/*
 * Requests only set a due time; the refresh itself happens in Update, so several requests before
 * it cost one refresh. The static method refreshes directly and leaves both the due time and the
 * time of the last refresh alone.
 */
#include "energy/environment/UpdateEnvironment.h"

#include "platform/reflect/TypeBuilder.h"
#include "platform/render/lighting/Environment.h"
#include "platform/scene/Time.h"

namespace orvanta {

void UpdateEnvironment::RequestUpdate() {
    const double now = platform::Time::UnscaledNow();
    // Each request moves the due time on. With a delay of 0.3, requests at 1.0 and 1.2 give one
    // refresh, in the first Update after 1.5.
    if (_updateMode == UpdateMode::PerRequest) {
        // Here the last refresh decides. With one at 1.0 and a delay of 0.3, a request at 1.2 is
        // dropped and one at 1.4 is due at once.
        _timeNextUpdate = now + _updateDelaySeconds;
    } else if (_updateMode == UpdateMode::Continous &&
               _timeLastUpdate < now - _updateDelaySeconds) {
        _timeNextUpdate = now;
    }
}

void UpdateEnvironment::UpdateEnvironmentMethod() {
    if (platform::Environment* environment = platform::Environment::Current()) {
        environment->Refresh();
    }
}

void UpdateEnvironment::Update() {
    const double now = platform::Time::UnscaledNow();
    if (_timeNextUpdate && now > *_timeNextUpdate) {
        UpdateEnvironmentMethod();
        // Clearing the due time keeps one request from refreshing again in every later Update.
        _timeNextUpdate.reset();
        _timeLastUpdate = now;
    }
}

void UpdateEnvironment::Describe(platform::TypeBuilder<UpdateEnvironment>& type) {
    type.Field("_updateMode", &UpdateEnvironment::_updateMode)
        .Field("_updateDelaySeconds", &UpdateEnvironment::_updateDelaySeconds)
        .Handler("RequestUpdate", &UpdateEnvironment::RequestUpdate)
        .Handler("UpdateEnvironmentMethod", &UpdateEnvironment::UpdateEnvironmentMethod)
        .Handler("SetUpdateModePerRequest", &UpdateEnvironment::SetUpdateModePerRequest)
        .Handler("SetUpdateModeContinous", &UpdateEnvironment::SetUpdateModeContinous);
}

}
