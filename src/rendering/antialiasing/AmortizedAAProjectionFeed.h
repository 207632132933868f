#pragma once

#include "platform/render/Quality.h"
#include "rendering/antialiasing/AmortizedAA.h"

namespace orvanta {

/// Hands the projection that a camera controller has left on the camera to the anti-aliasing beside
/// it, which would otherwise reset it. A quality level without anti-aliasing switches it off.
class AmortizedAAProjectionFeed final : public platform::Component {
public:
    /// After whatever else may change the projection.
    static constexpr int kExecutionOrder = 1000;

    void AfterUpdate() override {
        const auto* camera = Owner().GetComponent<platform::Camera>();
        auto* antiAliasing = Owner().GetComponent<AmortizedAA>();
        if (camera && antiAliasing) {
            antiAliasing->SetProjectionMatrix(camera->ProjectionMatrix());
            antiAliasing->SetEnabled(platform::Quality::Settings().antiAliasing > 0);
        }
    }
};

}
