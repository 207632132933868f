#pragma once

#include "platform/scene/Component.h"
#include "resources/objects/ROModuleConfigurator.h"

namespace orvanta {

class FloatItemSelection;
class UILocalisedText;
class UIModuleConfiguratorSpecs;

/// Fills the module configurator's pickers, unit labels and specs panel from its resource. The
/// pickers' choices reach the panel by scene wiring.
class ChapterModuleConfigurator final : public platform::Component {
public:
    void GetResource();

    void FirstUpdate() override;

    static void Describe(platform::TypeBuilder<ChapterModuleConfigurator>& type);

private:
    std::shared_ptr<const ROModuleConfigurator> _resource;
    Ref<UIModuleConfiguratorSpecs> _uiModuleConfiguratorSpecs;
    Ref<FloatItemSelection> _floatItemSelectionPowerPerModule;
    Ref<FloatItemSelection> _floatItemSelectionInsolation;
    Ref<UILocalisedText> _powerPerModuleUnit;
    Ref<UILocalisedText> _insolationUnit;
    Ref<UILocalisedText> _dimensionsXUnit;
    Ref<UILocalisedText> _dimensionsYUnit;
};

}
