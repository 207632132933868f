/*
 * Enters the component types of the shell in the platform's type registry, after those of the
 * resources. The one function here consists of chained Add calls, one chain for each shell
 * subfolder whose headers are included, from chapter to tracking. An entry names a class as a
 * template argument, and classes such as SetTextID and GalleryManager list their own fields and
 * handlers in a static Describe. A new component therefore needs its header among the includes, an
 * entry in the chain of its folder and a description of its own.
 */
#include "shell/ShellTypes.h"

#include "platform/reflect/TypeBuilder.h"
#include "platform/reflect/TypeRegistry.h"
#include "resources/ResourcesTypes.h"
#include "shell/chapter/ChapterAdaptors.h"
#include "shell/chapter/ChapterMainResources.h"
#include "shell/chapter/GalleryManager.h"
#include "shell/chapter/HighlightCircles.h"
#include "shell/chapter/LMLabel.h"
#include "shell/chapter/PointerDragObserver.h"
#include "shell/chapter/SetOrbitPresetByScreenRatio.h"
#include "shell/consent/EULACheck.h"
#include "shell/consent/EULADialog.h"
#include "shell/fair/AnimationFairMode.h"
#include "shell/fair/FairMode.h"
#include "shell/fair/FairModeInterface.h"
#include "shell/fair/FairModePreference.h"
#include "shell/fair/FairModeTime.h"
#include "shell/fair/OperatorGestures.h"
#include "shell/fair/UpdateFairModeBlock.h"
#include "shell/navigation/MenuBar.h"
#include "shell/navigation/MenuBarControls.h"
#include "shell/navigation/Openers.h"
#include "shell/navigation/ProductClickActions.h"
#include "shell/navigation/ProductSelecter.h"
#include "shell/navigation/SceneStackInterface.h"
#include "shell/performance/PerformanceAppliers.h"
#include "shell/performance/PerformancePreference.h"
#include "shell/performance/PerformanceSettings.h"
#include "shell/performance/ScreenStayAwake.h"
#include "shell/performance/ScreenshotUtility.h"
#include "shell/performance/SetPostEffectsProfile.h"
#include "shell/performance/ToggleQualityOptions.h"
#include "shell/product/ArgumentManager.h"
#include "shell/product/CarrouselButton.h"
#include "shell/product/ChapterProductResources.h"
#include "shell/product/ChapterProductTier1Resources.h"
#include "shell/product/ChapterProductTier2Resources.h"
#include "shell/product/CreateObjectCarrousel.h"
#include "shell/product/LoadProductScene.h"
#include "shell/product/ProductCanvas.h"
#include "shell/product/SOProductTiers.h"
#include "shell/rating/Apprating.h"
#include "shell/rating/MainResources.h"
#include "shell/rating/RatingFairModeBlock.h"
#include "shell/rating/RatingPreference.h"
#include "shell/regions/LanguageCommands.h"
#include "shell/regions/RegionManagerInterface.h"
#include "shell/regions/RegionPreference.h"
#include "shell/regions/RegionSet.h"
#include "shell/regions/RegionsLoader.h"
#include "shell/regions/UIPanelPreferencesRegion.h"
#include "shell/regions/UIPanelPreferencesRegionDropdown.h"
#include "shell/start/ChapterStartResources.h"
#include "shell/start/OptionModule.h"
#include "shell/start/ProgressSteps.h"
#include "shell/start/SceneLoadSteps.h"
#include "shell/start/ScreenSteps.h"
#include "shell/start/StartScreenFlow.h"
#include "shell/start/StartScreenPanels.h"
#include "shell/tracking/ButtonClickListener.h"
#include "shell/tracking/EventSenders.h"
#include "shell/tracking/ModelListeners.h"
#include "shell/tracking/PageViewListener.h"
#include "shell/tracking/TrackingData.h"
#include "shell/tracking/TrackingManager.h"

namespace orvanta {

// The registry belongs to the caller and is filled in place. The resources' types go into the same
// registry first, so a single call here covers both sets and the caller has no second function to
// remember.
void RegisterShellTypes(platform::TypeRegistry& types) {
    RegisterResourcesTypes(types);

    // One header may stand for several entries: the first five classes come from
    // ChapterAdaptors.h, and the highlight controller and its item both come from
    // HighlightCircles.h. Adding a class to such a header changes nothing here until it gets its
    // own entry.
    types.Add<SetTextID>()
        .Add<IntForwardEvent>()
        .Add<RuntimeOnlyEvent>()
        .Add<ToggleEnableGOs>()
        .Add<CopyToggleText>()
        .Add<ChapterMainResources>()
        .Add<GalleryManager>()
        .Add<HighlightCircleController>()
        .Add<HighlightCircleItem>()
        .Add<LMLabel>()
        .Add<PointerDragObserver>()
        .Add<SetOrbitPresetByScreenRatio>();

    types.Add<EULACheck>().Add<EULADialog>();

    // A class need not share its name with a header. No include is called FiveFingerTap or
    // MouseLeftDownRightCount, so look for the declaration by class name, not by file name.
    types.Add<AnimationFairMode>()
        .Add<FairMode>()
        .Add<FairModeInterface>()
        .Add<PreferenceSettingFairmode>()
        .Add<FairModeTime>()
        .Add<FiveFingerTap>()
        .Add<MouseLeftDownRightCount>()
        .Add<UpdateFairModeBlock>();

    // ClickActionSelecter and ClickActionSelecterTundrel pass a text along with the type, unlike
    // the other entries of this function. The text repeats the class name by hand, so renaming the
    // class in C++ leaves the text as it was.
    types.Add<MenuBar>()
        .Add<MenuBarAdd>()
        .Add<MenuBarControls>()
        .Add<MenuBarControlsInterface>()
        .Add<MenuBarControlsFromSceneStack>()
        .Add<OpenStorePage>()
        .Add<ProductSelecter>()
        .Add<LoadProductSceneInfo>()
        .Add<ClickActionSelecter>("ClickActionSelecter")
        .Add<ClickActionSelecterTundrel>("ClickActionSelecterTundrel")
        .Add<SceneStackInterface>();

    // The PreferenceSetting classes are not kept together. This chain holds the one for
    // performance, while those for fair mode, rating and region stand in the chains of their own
    // folders, so a change to all four touches four chains.
    types.Add<PSLODScale>()
        .Add<PSPostAO>()
        .Add<PreferenceSettingPerformance>()
        .Add<PerformanceSettingsInterface>()
        .Add<ScreenStayAwake>()
        .Add<ScreenshotSetting>()
        .Add<ScreenshotUtility>()
        .Add<SetPostEffectsProfile>()
        .Add<ToggleQualityOptions>();

    // LoadProductScene here and LoadProductSceneInfo in the navigation chain are two different
    // types, and both need their entry.
    types.Add<ArgumentButton>()
        .Add<ArgumentManager>()
        .Add<CarrouselButton>()
        .Add<ChapterProductResources>()
        .Add<ChapterProductTier1Resources>()
        .Add<ChapterProductTier2Resources>()
        .Add<CreateObjectCarrousel>()
        .Add<LoadProductScene>()
        .Add<ProductCanvas>()
        .Add<ProductCanvasAdd>()
        .Add<SOProductTiers>();

    // MainResources is not ChapterMainResources from the chapter chain: each has its own header
    // and its own entry.
    types.Add<Apprating>()
        .Add<MainResources>()
        .Add<RatingFairModeBlock>()
        .Add<PreferenceSettingRating>();

    types.Add<LanguageItemHideParent>()
        .Add<LocalisationReload>()
        .Add<LocalisationWriteToJSON>()
        .Add<RegionManagerInterface>()
        .Add<PreferenceSettingRegion>()
        .Add<RegionSet>()
        .Add<RegionsLoader>()
        .Add<UIPanelPreferencesRegion>()
        .Add<UIPanelPreferencesRegionDropdown>();

    // Listing OptionModule does not bring in the classes whose names begin with it, because Add is
    // given one type at a time. A further step for the start screen needs a line of its own.
    types.Add<ChapterStartResources>()
        .Add<OptionModule>()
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

    // The listeners for fair mode and language changes are entered here and not with the fair or
    // regions types, since the chains follow folders, not topics.
    types.Add<ButtonClickListener>()
        .Add<PageViewEventSender>()
        .Add<FairModeChangeEventSender>()
        .Add<ButtonClickEventSender>()
        .Add<FairModeChangeListener>()
        .Add<LanguageChangeListener>()
        .Add<TrackingId>()
        .Add<PageViewListener>()
        .Add<TrackingData>()
        .Add<TrackingManager>();
}

}
