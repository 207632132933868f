#include "input_camera/InputCameraTypes.h"

#include "core/CoreTypes.h"
#include "input_camera/click/CameraClickActions.h"
#include "input_camera/controller/CameraManagerInterface.h"
#include "input_camera/controller/NullCameraController.h"
#include "input_camera/diagnostics/CameraOrbitTargetVisualisation.h"
#include "input_camera/diagnostics/CameraStateHolder.h"
#include "input_camera/diagnostics/ConsoleWindow.h"
#include "input_camera/diagnostics/InputProcessorKeyUI.h"
#include "input_camera/free/CamFly.h"
#include "input_camera/free/CameraFly.h"
#include "input_camera/free/NavMeshAgentCompanions.h"
#include "input_camera/input/InputIdle.h"
#include "input_camera/input/InputProcessor.h"
#include "input_camera/input/InputProcessorInterface.h"
#include "input_camera/input/InputProcessorSceneEvents.h"
#include "input_camera/input/InputSourceListener.h"
#include "input_camera/orbit/CameraOrbit.h"
#include "input_camera/staging/CameraIdle.h"
#include "input_camera/staging/CameraProjectionOffsetDriver.h"
#include "input_camera/staging/MainCameraFollowers.h"
#include "input_camera/staging/PostEffectsResetProjectionInterface.h"
#include "input_camera/staging/SetCameraControllerTransitioned.h"
#include "input_camera/staging/SetCameraOrbitPresetTransitioned.h"
#include "platform/reflect/TypeRegistry.h"

namespace orvanta {

void RegisterInputCameraTypes(platform::TypeRegistry& types) {
    RegisterCoreTypes(types);
    types.Add<PostEffectsResetProjectionInterface>();
    types.Add<InputIdle>()
        .Add<InputIdleUICheck>()
        .Add<InputProcessor>()
        .Add<InputProcessorInterface>()
        .Add<InputProcessorKeySceneEvents>("InputProcessorKeySceneEvents")
        .Add<InputProcessorKeySceneEventsItem>()
        .Add<InputProcessorPointerSceneEvents>("InputProcessorPointerSceneEvents")
        .Add<InputSourceListener>();
    types.Add<CameraController>()
        .Add<CameraManagerInterface>()
        .Add<EventCameraControllerBoolToBool>()
        .Add<EventCameraControllerToIndex>()
        .Add<NullCameraController>()
        .Add<CameraOrbit>()
        .Add<CameraOrbitPreset>();
    types.Add<CameraBackgroundQuad>()
        .Add<CameraIdle>()
        .Add<CameraIdleAzimut>()
        .Add<CameraIdleTimer>()
        .Add<CameraProjectionOffsetDriver>()
        .Add<CustomProjectionMatrixResolutionChangeHandler>()
        .Add<SetCameraControllerTransitioned>()
        .Add<SetCameraOrbitPresetTransitioned>();
    types.Add<ClickAction>()
        .Add<ClickActionCameraControllerLookAt>()
        .Add<ClickActionNavMeshAgentSetTarget>()
        .Add<ClickActionNavMeshAgentSetTargetDepth>();
    types.Add<CameraFly>()
        .Add<CamFly>()
        .Add<CameraIdleTimerNMAC>()
        .Add<NavMeshAgentCollider>()
        .Add<NavMeshAgentController>()
        .Add<NavMeshAgentTarget>();
    types.Add<CameraOrbitTargetVisualisation>()
        .Add<CameraStateHolder>()
        .Add<ConsoleWindow>()
        .Add<InputProcessorKeyUI>();
}

}
