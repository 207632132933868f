#include "shell/ShellTypes.h"

#include "platform/reflect/TypeBuilder.h"
#include "platform/reflect/TypeRegistry.h"
#include "resources/ResourcesTypes.h"
#include "shell/fair/FairMode.h"
#include "shell/fair/FairModeInterface.h"
#include "shell/fair/FairModePreference.h"
#include "shell/fair/FairModeTime.h"
#include "shell/fair/OperatorGestures.h"
#include "shell/navigation/MenuBar.h"
#include "shell/navigation/MenuBarControls.h"
#include "shell/navigation/ProductClickActions.h"
#include "shell/navigation/ProductSelecter.h"
#include "shell/navigation/SceneStackInterface.h"
#include "shell/performance/PerformanceAppliers.h"
#include "shell/performance/PerformancePreference.h"
#include "shell/performance/PerformanceSettings.h"
#include "shell/performance/ScreenStayAwake.h"
#include "shell/regions/RegionManagerInterface.h"
#include "shell/regions/RegionPreference.h"
#include "shell/regions/RegionSet.h"
#include "shell/regions/UIPanelPreferencesRegionDropdown.h"
#include "shell/start/OptionModule.h"
#include "shell/start/ProgressSteps.h"
#include "shell/start/SceneLoadSteps.h"
#include "shell/start/ScreenSteps.h"
#include "shell/start/StartScreenFlow.h"
#include "shell/start/StartScreenPanels.h"

namespace orvanta {

void RegisterShellTypes(platform::TypeRegistry& types) {
    RegisterResourcesTypes(types);

    types.Add<FairMode>()
        .Add<FairModeInterface>()
        .Add<PreferenceSettingFairmode>()
        .Add<FairModeTime>()
        .Add<FiveFingerTap>()
        .Add<MouseLeftDownRightCount>();

    types.Add<MenuBar>()
        .Add<MenuBarAdd>()
        .Add<MenuBarControls>()
        .Add<MenuBarControlsInterface>()
        .Add<MenuBarControlsFromSceneStack>()
        .Add<ProductSelecter>()
        .Add<LoadProductSceneInfo>()
        .Add<ClickActionSelecter>("ClickActionSelecter")
        .Add<ClickActionSelecterTundrel>("ClickActionSelecterTundrel")
        .Add<SceneStackInterface>();

    types.Add<PSLODScale>()
        .Add<PSPostAO>()
        .Add<PreferenceSettingPerformance>()
        .Add<PerformanceSettingsInterface>()
        .Add<ScreenStayAwake>();

    types.Add<RegionManagerInterface>().Add<PreferenceSettingRegion>().Add<RegionSet>();
    types.Add<UIPanelPreferencesRegionDropdown>();

    types.Add<OptionModule>()
        .Add<OptionModuleProgress>()
        .Add<OptionModuleProgressBar>()
        .Add<OptionModuleSceneLoad>()
        .Add<OptionModuleSceneActivate>()
        .Add<StartScreenSceneLoader>()
        .Add<OptionModuleWaitTimer>()
        .Add<OptionModuleDisplaySelect>()
        .Add<OptionModuleScreenFade>()
        .Add<OptionModuleCleanup>()
        .Add<StartScreenFlow>()
        .Add<UIPanelFader>()
        .Add<UIPanelDisplaySelect>()
        .Add<UIPanelVersion>()
        .Add<EventOnAppstart>();
}

}
