/*
 * Enters the types of the two configurators into the type registry, so one call covers them all.
 * RegisterEnergyTypes calls it as one of its steps. The battery side comes in two chains, the
 * model with its displays and then the matrix types, and the module side follows in a third. A
 * type that is added to none of them is not registered by this function.
 */
#include "energy/ConfiguratorTypes.h"

#include "energy/battery/model/BatteryConfiguratorCalculation.h"
#include "energy/battery/model/BatteryConfiguratorModelComponent.h"
#include "energy/battery/model/BatteryInputValuesControl.h"
#include "energy/battery/model/BatteryOutputValuesControl.h"
#include "energy/battery/model/ChapterBatteryConfigurator.h"
#include "energy/battery/panels/BatteryConfiguratorHintText.h"
#include "energy/battery/panels/BatteryConfiguratorValueDisplay.h"
#include "energy/battery/panels/BatteryInputValuesDisplay.h"
#include "energy/battery/stack/BatteryMatrixControl.h"
#include "energy/battery/stack/BatteryMatrixQV7.h"
#include "energy/battery/stack/BatteryMatrixUIHandle.h"
#include "energy/battery/stack/QV7AnimationKlappe.h"
#include "energy/modules/ChapterModuleConfigurator.h"
#include "energy/modules/ModuleConfiguratorHandleUI.h"
#include "energy/modules/ModuleMatrix.h"
#include "energy/modules/NxMMatrixConfigurator.h"
#include "energy/modules/UIModuleConfiguratorSpecs.h"
#include "platform/reflect/TypeRegistry.h"

namespace orvanta {

void RegisterConfiguratorTypes(platform::TypeRegistry& types) {
    types.Add<UIHandle>();

    // UIBatteryConfiguratorSpecs has no include of its own name here; its declaration arrives
    // through one of the other headers, so take care when dropping an include that seems unused.
    types.Add<ChapterBatteryConfigurator>()
        .Add<BatteryConfiguratorModelComponent>()
        .Add<BatteryInputValuesControl>()
        .Add<BatteryOutputValuesControl>()
        .Add<BatteryConfiguratorCalculation>()
        .Add<BatteryConfiguratorHintText>()
        .Add<BatteryConfiguratorValueDisplay>()
        .Add<BatteryInputValuesDisplay>()
        .Add<UIBatteryConfiguratorSpecs>();
    types.Add<BatteryMatrixControl>()
        .Add<BatteryMatrixQV7Base>()
        .Add<BatteryMatrixQV7Packs>()
        .Add<BatteryMatrixQV7Top>()
        .Add<BatteryMatrixUIHandle>()
        .Add<QV7AnimationKlappe>();

    // NxMMatrixConfiguratorConfigure likewise depends on a header that is named after another
    // type.
    types.Add<ChapterModuleConfigurator>()
        .Add<NxMMatrixConfigurator>()
        .Add<NxMMatrixConfiguratorConfigure>()
        .Add<ModuleMatrix>()
        .Add<ModuleConfiguratorHandleUI>()
        .Add<UIModuleConfiguratorSpecs>();
}

}
