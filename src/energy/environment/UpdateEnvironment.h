#pragma once

#include "platform/scene/Component.h"

namespace orvanta {

/// Takes the ambient light and the reflections from the sky when asked to, but not too often.
class UpdateEnvironment final : public platform::Component {
public:
    enum class UpdateMode {
        /// Once, the delay after the last request of a burst.
        PerRequest = 0,
        /// At once; requests within the delay after that are dropped.
        Continous = 1,
    };

    void RequestUpdate();
    /// Refreshes now.
    static void UpdateEnvironmentMethod();
    void SetUpdateModePerRequest() { _updateMode = UpdateMode::PerRequest; }
    void SetUpdateModeContinous() { _updateMode = UpdateMode::Continous; }

    void Update() override;

    static void Describe(platform::TypeBuilder<UpdateEnvironment>& type);

private:
    UpdateMode _updateMode = UpdateMode::PerRequest;
    float _updateDelaySeconds = 0.3f;
    std::optional<double> _timeNextUpdate;
    double _timeLastUpdate = 0;
};

}
