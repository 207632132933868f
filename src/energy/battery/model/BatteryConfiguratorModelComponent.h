#pragma once

#include "content_framework/model/GenericModelComponent.h"
#include "energy/battery/model/BatteryConfiguratorModel.h"

namespace orvanta {

class ChapterBatteryConfigurator;

/// Makes the scene's model from the resource; without one, all its values are 0.
class BatteryConfiguratorModelComponent final
    : public GenericModelComponent<BatteryConfiguratorModel> {
public:
    /// The smallest system, and the one a new model starts with.
    static constexpr int kFewestRows = 2;
    static constexpr int kFewestColumns = 1;

    static void Describe(platform::TypeBuilder<BatteryConfiguratorModelComponent>& type);

private:
    std::unique_ptr<BatteryConfiguratorModel> CreateModel() override;

    Ref<ChapterBatteryConfigurator> _chapterBatteryConfigurator;
};

}
