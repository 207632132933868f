#pragma once

#include "platform/scene/Component.h"
#include "resources/objects/ROBatteryConfigurator.h"

namespace orvanta {

/// Holds the battery configurator's resource for its scene.
class ChapterBatteryConfigurator final : public platform::Component {
public:
    /// Fetched on first use; null while the content has none.
    const ROBatteryConfigurator* Resource();
    void GetResource();

    void FirstUpdate() override { Resource(); }

    static void Describe(platform::TypeBuilder<ChapterBatteryConfigurator>& type);

private:
    std::shared_ptr<const ROBatteryConfigurator> _resource;
};

}
