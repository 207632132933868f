/*
 * Adds the component types of the energy day and its surroundings to the registry it is handed.
 * There is one chain of calls for each folder that the headers come from: day, sun, environment,
 * chart, indicators and staging. A further type needs its header above and an Add in the chain of
 * its folder.
 */
#include "energy/day/DayTypes.h"

#include "energy/chart/GraphAdapter.h"
#include "energy/chart/GraphTimeline.h"
#include "energy/chart/ResolutionIdependentSVG.h"
#include "energy/chart/SVGGraphBuilder.h"
#include "energy/day/Chapter24hResources.h"
#include "energy/day/ConsumerCurveByTimeValueModel.h"
#include "energy/day/ConsumerState.h"
#include "energy/day/ConsumerViews.h"
#include "energy/day/ContinousTimer.h"
#include "energy/day/HouseConfiguration.h"
#include "energy/day/TimeOfDay.h"
#include "energy/day/TimeOfDayDisplay.h"
#include "energy/day/TimeOfDayPlayer.h"
#include "energy/day/TimeValueModel.h"
#include "energy/environment/EnvironmentByTime.h"
#include "energy/environment/EnvironmentMaterials.h"
#include "energy/environment/TerrainSettings.h"
#include "energy/environment/UpdateEnvironment.h"
#include "energy/indicators/AutarchyCalculation.h"
#include "energy/indicators/BatterySymbolControl.h"
#include "energy/indicators/FloatToFormatedString.h"
#include "energy/indicators/Machine_Animation_ScrollUVs.h"
#include "energy/indicators/PowerSwitchScript.h"
#include "energy/indicators/PumpTempControl.h"
#include "energy/indicators/TransAnimateWidth.h"
#include "energy/staging/AnimatorPlayReverse.h"
#include "energy/staging/CameraHandlers.h"
#include "energy/staging/FadeByCamera.h"
#include "energy/staging/FadeObjectsHelper.h"
#include "energy/staging/FreezeCameraFrame.h"
#include "energy/staging/RendererOverrides.h"
#include "energy/staging/SetProductTierLights.h"
#include "energy/staging/ViewportRectMod.h"
#include "energy/sun/SolarAngles.h"
#include "energy/sun/SolarAnglesInit.h"
#include "energy/sun/SunSystem.h"
#include "platform/reflect/TypeRegistry.h"

namespace orvanta {

void RegisterDayTypes(platform::TypeRegistry& types) {
    // ConsumerView has no Add of its own: its Show is pure virtual, so no instance can be made,
    // and ConsumerLight and ConsumerSwitchMaterial name it as their base in Describe. Some headers
    // bring two types, such as ContinousTimerControl with ContinousTimer, Chapter24hSequence with
    // HouseConfiguration, and MinutesToHourMinutesEvent with TimeOfDayDisplay, so the includes
    // alone do not tell what is registered.
    types.Add<Chapter24hResources>()
        .Add<ConsumerCurveByTimeValueModel>()
        .Add<ConsumerState>()
        .Add<ConsumerLight>()
        .Add<ConsumerSwitchMaterial>()
        .Add<ContinousTimer>()
        .Add<ContinousTimerControl>()
        .Add<HouseConfiguration>()
        .Add<Chapter24hSequence>()
        .Add<TimeOfDay>()
        .Add<TimeOfDayDisplay>()
        .Add<MinutesToHourMinutesEvent>()
        .Add<TimeOfDayPlayer>()
        .Add<TimeValueModel>();

    types.Add<SolarAngles>().Add<SolarAnglesInit>().Add<SunSystem>().Add<StarAnimation>();

    // UpdateEnvironment is the one type in this chain with an include of its own name. The others
    // come from headers named after a topic, so dropping one such include can break more than one
    // Add.
    types.Add<FogByTimeOfDay>()
        .Add<UpdateReflectionProbe>()
        .Add<UpdateLightingDelayed>()
        .Add<SetEnvironmentMaterial>()
        .Add<RealtimeGIObjectLight>()
        .Add<PSGrassDensity>()
        .Add<TerrainToggle>()
        .Add<UpdateEnvironment>();

    types.Add<GraphAdapter>()
        .Add<GraphTimeline>()
        .Add<ResolutionIdependentSVG>()
        .Add<SVGGraphBuilder>();

    types.Add<AutarchyCalculation>()
        .Add<BatterySymbolControl>()
        .Add<FloatToFormatedString>()
        .Add<Machine_Animation_ScrollUVs>()
        .Add<PowerSwitchScript>()
        .Add<PumpTempControl>()
        .Add<TransAnimateWidth>();

    // The names differ from the includes here too: the camera and fade helpers, for example, have
    // no header called after each of them.
    types.Add<AnimatorPlayReverse>()
        .Add<SwitchCameraOrbitPreset>()
        .Add<ToolCameraInterface>()
        .Add<FetchDepth>()
        .Add<FadeByCameraAngleHelper>()
        .Add<FadeByCameraDistanceHelper>()
        .Add<FadeObjectsHelper>()
        .Add<FreezeCameraFrame>()
        .Add<FadeMaterialsHelper>()
        .Add<TransparentOrder>()
        .Add<SetProductTierLights>()
        .Add<ViewportRectMod>();
}

}
