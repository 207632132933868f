/*
 * Adds the content framework's types to the registry, after those of the input and camera folder.
 * Each group is one chain, in which the result of an Add takes the next Add. A type becomes known
 * through its own entry, so a new component of this folder needs a line in one of the chains as
 * well as its include.
 */
#include "content_framework/ContentFrameworkTypes.h"

#include "content_framework/diagnostics/CheckIntegratedDedicatedGPUs.h"
#include "content_framework/diagnostics/FrameRateTools.h"
#include "content_framework/diagnostics/ShowInExplorer.h"
#include "content_framework/diagnostics/Texture2DDiskWriter.h"
#include "content_framework/localisation/LocalisationLanguageSet.h"
#include "content_framework/localisation/LocalisationManagerInterface.h"
#include "content_framework/localisation/UILocalisedSprite.h"
#include "content_framework/localisation/UILocalisedText.h"
#include "content_framework/localisation/UILocalisedTextBase.h"
#include "content_framework/localisation/loading/LocalisationLoader.h"
#include "content_framework/localisation/loading/LocalisationLoaderLocalDirectory.h"
#include "content_framework/localisation/loading/LocalisationLoaderManager.h"
#include "content_framework/localisation/loading/LocalisationLoaderResources.h"
#include "content_framework/localisation/loading/LocalisationLoaderWebRequestXML.h"
#include "content_framework/notifications/NotificationMessageManager.h"
#include "content_framework/notifications/UIPanelMessages.h"
#include "content_framework/notifications/UIPanelMessagesButtonBind.h"
#include "content_framework/notifications/UIPanelMessagesItem.h"
#include "content_framework/preferences/GraphicsPreference.h"
#include "content_framework/preferences/LocalisationPreference.h"
#include "content_framework/preferences/PreferenceManagerInterface.h"
#include "content_framework/preferences/PreferenceSetting.h"
#include "content_framework/preferences/PreferenceSettingCameras.h"
#include "content_framework/slideshow/Slideshow.h"
#include "content_framework/slideshow/SlideshowControl.h"
#include "content_framework/slideshow/SlideshowControlProxy.h"
#include "content_framework/slideshow/SlideshowEventWrappers.h"
#include "content_framework/state/AnimationFloatValuePoll.h"
#include "content_framework/state/BinaryState.h"
#include "content_framework/state/BinaryStateChangeHandlerSetToggle.h"
#include "content_framework/state/BinaryStateGroup.h"
#include "content_framework/state/BinaryStateHandlers.h"
#include "content_framework/state/FloatCalculator.h"
#include "content_framework/state/FloatCalculatorModules.h"
#include "content_framework/state/LifecycleEvent.h"
#include "content_framework/state/LifecycleEventLite.h"
#include "content_framework/state/SmoothFloat.h"
#include "content_framework/state/ValueStates.h"
#include "content_framework/timeline/StateTracks.h"
#include "content_framework/timeline/TimeSpanAdaptors.h"
#include "content_framework/tools/Tool.h"
#include "content_framework/tools/ToolCamera.h"
#include "content_framework/tools/ToolClickHandler.h"
#include "content_framework/tools/ToolDragnDrop.h"
#include "content_framework/tools/ToolRotateCarrousel.h"
#include "input_camera/InputCameraTypes.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/reflect/TypeRegistry.h"

namespace orvanta {

void RegisterContentFrameworkTypes(platform::TypeRegistry& types) {
    // The lower folder registers itself through its own function, so a caller gets both sets of
    // types with one call and this list does not repeat them.
    RegisterInputCameraTypes(types);

    // CheckIntegratedDedicatedGPUs declares no Describe of its own, while the three types from
    // FrameRateTools.h do to expose their fields; Add takes both kinds.
    types.Add<CheckIntegratedDedicatedGPUs>()
        .Add<BlockThread>()
        .Add<FrametimeCounter>()
        .Add<TargetFramerate>()
        .Add<ShowInExplorer>()
        .Add<Texture2DDiskWriter>();

    // LocalisedText has its own entry beside the more specific texts. It is also the type through
    // which Elements reads and writes text IDs.
    types.Add<LocalisationLanguageSet>()
        .Add<LocalisationManagerInterface>()
        .Add<UILocalisedSprite>()
        .Add<UILocalisedText>()
        .Add<UILocalisedRichText>()
        .Add<LocalisedText>();

    // Source and format together make a type: the local directory and the resources each have a
    // JSON and an XML loader, the web request only an XML one. Another format for a source would
    // be another entry.
    types.Add<LocalisationLoader>()
        .Add<LocalisationLoaderLocalDirectoryJSON>()
        .Add<LocalisationLoaderLocalDirectoryXML>()
        .Add<LocalisationLoaderManager>()
        .Add<LocalisationLoaderResourcesJSON>()
        .Add<LocalisationLoaderResourcesXML>()
        .Add<LocalisationLoaderWebRequestXML>();

    // Application and CheckIntegratedDedicatedGPUs look for the NotificationMessageManager
    // instance and post nothing when there is none, so their messages depend on a scene that holds
    // this type.
    types.Add<NotificationMessageManager>()
        .Add<UIPanelMessages>()
        .Add<UIPanelMessagesButtonBind>()
        .Add<UIPanelMessagesItem>();

    // PreferenceSetting has an entry of its own, and the settings for graphics, localisation and
    // cameras are still added one by one.
    types.Add<PreferenceSettingGraphics>()
        .Add<FullscreenNativeResolution>()
        .Add<PreferenceSettingLocalisation>()
        .Add<PreferenceManagerInterface>()
        .Add<PreferenceSetting>()
        .Add<PreferenceSettingCameras>();

    // The three event wrappers are registered as types in their own right, next to the slideshow
    // and its controls.
    types.Add<Slideshow>()
        .Add<SlideshowControl>()
        .Add<SlideshowControlProxy>()
        .Add<ESlideshowControlStateArgumentEventWrapper>()
        .Add<SlideshowArgumentEventWrapper>()
        .Add<SlideshowItemArgumentEventWrapper>();

    // The modules of FloatCalculator are separate entries, and so are the states for float, int
    // and bool; a further module or value type has to be added here too.
    types.Add<AnimationFloatValuePoll>()
        .Add<BinaryState>()
        .Add<BinaryStateChangeHandlerSetToggle>()
        .Add<BinaryStateGroup>()
        .Add<BinaryStateInitialize>()
        .Add<BinaryStateArgumentEventWrapper>()
        .Add<BinaryStateChangeHandlerSetActiveSceneObject>()
        .Add<FloatCalculator>()
        .Add<FloatCalculatorModuleStatic>()
        .Add<FloatCalculatorModuleCameraAngle>()
        .Add<FloatCalculatorModuleCameraDistance>()
        .Add<LifecycleEvent>()
        .Add<LifecycleEventLite>()
        .Add<SmoothFloat>()
        .Add<FloatState>()
        .Add<IntState>()
        .Add<BoolState>();

    types.Add<Tool>()
        .Add<ToolCamera>()
        .Add<ToolClickHandler>()
        .Add<ToolDragnDrop>()
        .Add<ToolRotateCarrousel>();
    // Five entries pass their name as text, the other four leave it out. The compiler does not tie
    // such a text to its class, so renaming the class leaves the registered name as it was until
    // the text is changed as well.
    types.Add<FloatStateAsset>("FloatStateAsset")
        .Add<FloatStateTrack>("FloatStateTrack")
        .Add<IntStateAsset>("IntStateAsset")
        .Add<IntStateTrack>("IntStateTrack")
        .Add<TimelineClipIDAsset>("TimelineClipIDAsset")
        .Add<TimelineClipIDTrack>()
        .Add<TimelineUpdateInEditor>()
        .Add<TimeSpanArgumentEventWrapper>()
        .Add<ToTimeSpanConverter>();
}

}
