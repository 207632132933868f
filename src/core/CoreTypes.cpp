/*
 * Enters the core component types into the registry that the caller supplies, after the platform's
 * own types. Each chained Add works on the same registry, so the grouping only follows the source
 * folders.
 */
#include "core/CoreTypes.h"

#include "core/application/ApplicationMethods.h"
#include "core/application/BrowserComponents.h"
#include "core/application/CustomDependantEvent.h"
#include "core/application/PlatformDependantEvent.h"
#include "core/application/WindowHelper.h"
#include "core/components/CopyComponents.h"
#include "core/components/EngineObjectMethods.h"
#include "core/components/SceneManagementMethods.h"
#include "core/event/ArgumentEventAdaptors.h"
#include "core/event/ArgumentEventOnValue.h"
#include "core/graphics/CameraMatrixStore.h"
#include "core/lifecycle/HelperComponent.h"
#include "core/lifecycle/ScreenManager.h"
#include "platform/PlatformTypes.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/SceneObject.h"

namespace orvanta {

void RegisterCoreTypes(platform::TypeRegistry& types) {
    // Core types can refer to platform ones, as WebGLCanvasScale does with its CanvasScaler field,
    // so the platform's come first.
    RegisterPlatformTypes(types);
    types.Add<CameraMatrixStore>();
    types.Add<BoolArgumentEventFlip>()
        .Add<BoolArgumentEventOnValue>()
        .Add<BoolArgumentEventWrapper>()
        .Add<FloatArgumentEventOffset>()
        .Add<FloatArgumentEventOnValue>()
        .Add<FloatArgumentEventWrapper>()
        .Add<IntArgumentEventOffset>()
        .Add<IntArgumentEventOnFlagValue>()
        .Add<IntArgumentEventOnValue>()
        .Add<IntArgumentEventWrapper>()
        .Add<StringArgumentEventOnValue>()
        .Add<StringArgumentEventWrapper>();
    types.Add<CopyComponents>()
        .Add<EngineObjectMethods>()
        .Add<SceneManagementLoadInfoArgumentEventWrapper>()
        .Add<SceneManagementMethods>();
    // CustomDependantEventTrigger has pure virtual methods, so its entry describes a base and
    // can't be created itself. The nested item classes have a Describe too but get no entry here.
    types.Add<ApplicationMethods>()
        .Add<CustomDependantEvent>()
        .Add<CustomDependantEventTrigger>()
        .Add<PlatformDependantEvent>()
        .Add<WindowHelper>();
    types.Add<HelperComponent>().Add<ScreenManager>();
    // Added without a platform check, so these types are registered outside a browser as well.
    types.Add<WebGLCanvasScale>().Add<WebGLNotifyBrowser>();
}

}
