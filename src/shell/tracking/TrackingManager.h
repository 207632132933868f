#pragma once

#include "platform/scene/Component.h"
#include "shell/tracking/EventData.h"

#include <memory>
#include <string>

namespace orvanta {

class PageViewModel;

/// Sets usage tracking up on its own object, which then outlasts scene loads. That happens once in
/// a process: a later manager removes itself instead.
class TrackingManager final : public platform::Component {
public:
    void Initialize();

    /// The one way by which an event leaves. Without consent to the installed content's agreement
    /// it is dropped. `debug` marks the device and the location.
    static void SendEvent(const std::string& name, EventParameters parameters, bool debug);

    void FirstUpdate() override { Initialize(); }

    static void Describe(platform::TypeBuilder<TrackingManager>& type);

private:
    bool _initialised = false;
    bool _debug = false;
    std::shared_ptr<PageViewModel> _pageView;
};

}
