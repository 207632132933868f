/*
 * Puts the rendering types into the registry that the caller passes in. The work is split into one
 * function per subject, each a plain list of `Add` calls, and `RegisterRenderingTypes` runs them
 * in turn after the UI types. No state is kept here: whatever is registered lives in the registry.
 * A new type needs its header included above and a line in one of the lists; leaving out the line
 * still compiles, but then this code does not register it.
 */
#include "rendering/RenderingTypes.h"

#include "platform/reflect/TypeRegistry.h"
#include "rendering/antialiasing/AmortizedAA.h"
#include "rendering/antialiasing/AmortizedAAProjectionFeed.h"
#include "rendering/antialiasing/MipBiasSettings.h"
#include "rendering/antialiasing/PreviousState.h"
#include "rendering/antialiasing/VelocityManager.h"
#include "rendering/capture/RecorderVideoCapture.h"
#include "rendering/capture/ScreenshotTaker.h"
#include "rendering/capture/ScreenshotTakerListeners.h"
#include "rendering/capture/ScreenshotTakerProxy.h"
#include "rendering/capture/ScreenshotTakerRTT.h"
#include "rendering/capture/ScreenshotTakerRTTAccumulation.h"
#include "rendering/capture/ScreenshotTakerRTTSingle.h"
#include "rendering/capture/ScreenshotTakerRenderScreenSpaceUI.h"
#include "rendering/capture/ScreenshotTakerScreenCapture.h"
#include "rendering/crossfade/BlendRenderTextureManager.h"
#include "rendering/crossfade/BlendRenderTextureShader.h"
#include "rendering/effects/BackgroundTexture.h"
#include "rendering/effects/Blit.h"
#include "rendering/effects/ReflectiveFloorCamera.h"
#include "rendering/effects/RenderTextureFromResolution.h"
#include "rendering/effects/RotateTransform.h"
#include "rendering/highlight/HighlightClickActions.h"
#include "rendering/highlight/HighlightObjects.h"
#include "rendering/highlight/HighlightObjectsCreaseOutline.h"
#include "rendering/highlight/HighlightObjectsInterface.h"
#include "rendering/highlight/HighlightObjectsNormalOutline.h"
#include "rendering/material/ConvertMaterial.h"
#include "rendering/material/MaterialConverters.h"
#include "rendering/material/MaterialFloatSetter.h"
#include "rendering/material/MaterialSelecter.h"
#include "rendering/material/MaterialSetProperty.h"
#include "rendering/material/SOMaterialMatch.h"
#include "rendering/material/SOMaterialPropertiesCopy.h"
#include "rendering/picking/DepthCameraInterface.h"
#include "rendering/picking/DepthFlipNormals.h"
#include "rendering/picking/DepthRenderShader.h"
#include "rendering/picking/ObjectIDCamera.h"
#include "rendering/picking/ObjectIDManager.h"
#include "rendering/picking/ObjectIDShader.h"
#include "rendering/picking/ObjectIDTagHierarchy.h"
#include "rendering/timeline/ObjectVisibility2Track.h"
#include "rendering/timeline/VideoPlayerAsset.h"
#include "rendering/video/UIVideoPlayer.h"
#include "rendering/video/UIVideoPlayerControl.h"
#include "rendering/video/VideoArchive.h"
#include "rendering/video/VideoEventWrappers.h"
#include "rendering/video/VideoPlayerControl.h"
#include "rendering/video/Videoplayer.h"
#include "rendering/visibility/MaterialPropertySetterFloatSetup.h"
#include "rendering/visibility/ObjectVisibility.h"
#include "rendering/visibility/ObjectVisibility2.h"
#include "rendering/visibility/ObjectVisibilityConsumerMaterials.h"
#include "ui/UiTypes.h"

namespace orvanta {

namespace {

// Each type is an explicit template argument, so a misspelled or removed class stops the build
// here rather than failing at run time. A base class gains no entry through its derived classes in
// this list; it needs a line of its own.
void RegisterMaterialTypes(platform::TypeRegistry& types) {
    types.Add<MaterialSelecter>();
    types.Add<MaterialSelecterSceneObject>();
    types.Add<MaterialSelecterIncludeExclude>();
    types.Add<MaterialSelecterProjectReference>();
    types.Add<MaterialSelecterSceneReference>();
    types.Add<SOMaterialMatchAny>();
    types.Add<SOMaterialMatchMaterial>();
    types.Add<SOMaterialMatchShader>();
    types.Add<SOMaterialMatchStandardShader>();
    types.Add<SOMaterialPropertiesCopyStandardShaderMode>();
    types.Add<ConvertMaterial>();
    types.Add<ConvertMaterialSimple>();
    types.Add<ConvertMaterialPassThrough>();
    types.Add<ConvertMaterialMaterialRemap>();
    types.Add<ConvertMaterialShaderRemap>();
    types.Add<ConvertMaterialStandardShaderRemap>();
    types.Add<ConvertMaterialStatic>();
    types.Add<ConvertMaterialMultiple>();
    types.Add<MaterialSetProperty>();
    // These two pass their name as text. The compiler does not compare that text with the class,
    // so renaming the class leaves the old text in place until it is changed by hand.
    types.Add<SOMaterialFloatSetterDefault>("SOMaterialFloatSetterDefault");
    types.Add<SOMaterialFloatToColorPropertySetter>("SOMaterialFloatToColorPropertySetter");
}

// `ObjectVisibility` and `ObjectVisibility2` are separate classes, and both are registered.
// Replacing one by the other in this list would drop a type.
void RegisterVisibilityTypes(platform::TypeRegistry& types) {
    types.Add<ObjectVisibility>();
    types.Add<ObjectVisibility2>();
    types.Add<ObjectVisibilityConsumerSceneObjectActive>();
    types.Add<ObjectVisibilityConsumerMaterials>();
    types.Add<MaterialPropertySetterFloatSetupMatchAny>();
    types.Add<MaterialPropertySetterFloatSetupMatchByShader>();
    types.Add<MaterialPropertySetterFloatSetupRenderOrder>();
    // The spelling has to match the class declaration exactly, so a change here alone would not
    // compile.
    types.Add<MaterialPropertySetterFloatSetupRenderTYype>();
    // The text repeats the class name letter for letter, as it does for the type after it. Keep
    // the two in step when either changes.
    types.Add<MaterialPropertySetterFloatSetupSetActiveSceneObject>(
        "MaterialPropertySetterFloatSetupSetActiveSceneObject");
    types.Add<MaterialPropertySetterFloatSetupSwapMaterial>(
        "MaterialPropertySetterFloatSetupSwapMaterial");
}

// The binding type at the end has a line of its own, because registering `ObjectIDManager` and
// `ObjectIDCamera` does not bring it in.
void RegisterPickingTypes(platform::TypeRegistry& types) {
    types.Add<DepthCameraInterface>();
    types.Add<DepthRenderShader>();
    types.Add<DepthFlipNormals>();
    types.Add<ObjectIDManager>();
    types.Add<ObjectIDCamera>();
    types.Add<ObjectIDShader>();
    types.Add<ObjectIDTagHierarchy>();
    types.Add<ObjectIDCameraObjectIDManagerBind>();
}

// Proxy and event types are listed next to the types they are named after, since one `Add` call
// names one class.
void RegisterHighlightTypes(platform::TypeRegistry& types) {
    types.Add<HighlightObjects>();
    types.Add<HighlightObjectsProxy>();
    types.Add<HighlightObjectsNormalOutline>();
    types.Add<HighlightObjectsCreaseOutline>();
    types.Add<HighlightObjectsInterface>();
    types.Add<HighlightObjectsEventInterface>();
    types.Add<ClickActionHighlight>();
    types.Add<ClickActionHighlightByObjectID>();
}

// This list gathers the antialiasing, crossfade and effects headers in one place. `AmortizedAA`
// describes `AmortizedImageEffectBase` as its base, and that base has no line here.
// `VelocityManager` matters to `AmortizedAA` as well, which asks it for a shader when it has none
// of its own.
void RegisterEffectTypes(platform::TypeRegistry& types) {
    types.Add<AmortizedAA>();
    types.Add<AmortizedAAProjectionFeed>();
    types.Add<MipBiasSettings>();
    types.Add<VelocityManager>();
    types.Add<MoveableDeclaration>();
    types.Add<PreviousTransform>();
    types.Add<PreviousMesh>();
    types.Add<BlendRenderTextureManager>();
    types.Add<BlendRenderTextureShader>();
    types.Add<BackgroundTexture>();
    types.Add<Blit>();
    types.Add<ReflectiveFloorCamera>();
    types.Add<ReflectiveFloorAddMaterials>();
    types.Add<RenderTextureFromResolution>();
    types.Add<RotateTransform>();
}

// The first two types pass their names as text and the other three do not, so a new line should
// follow the form that its own type needs.
void RegisterTimelineClipTypes(platform::TypeRegistry& types) {
    types.Add<ObjectVisibility2Asset>("ObjectVisibility2Asset");
    types.Add<ObjectVisibility2Track>("ObjectVisibility2Track");
    types.Add<VideoPlayerAsset>();
    types.Add<VideoPlayerUrlPathModify>();
    types.Add<VideoPlayerUrls>();
}

// The calls are chained on what `Add` returns and run from left to right, so the types are added
// in the order written. `Videoplayer` differs from `platform::VideoPlayer` in the case of one
// letter and is another class; that one is added by `RegisterVideoTypes`.
void RegisterVideoControlTypes(platform::TypeRegistry& types) {
    types.Add<VideoPlayerControl>()
        .Add<UIVideoPlayerControl>()
        .Add<VideoPlayerStateArgumentEventWrapper>()
        .Add<VideoPlayerArgumentEventWrapper>()
        .Add<Videoplayer>()
        .Add<UIVideoPlayer>()
        .Add<VideoArchive>();
}

// The screenshot types and the video recorder share this list. `ScreenshotTakerRTTSplit` and
// `ScreenshotTakerCameraSetup` are types of their own, although no included header carries their
// names.
void RegisterCaptureTypes(platform::TypeRegistry& types) {
    types.Add<ScreenshotTaker>();
    types.Add<ScreenshotTakerProxy>();
    types.Add<ScreenshotTakerRTTSingle>();
    types.Add<ScreenshotTakerRTTSplit>();
    types.Add<ScreenshotTakerRTTAccumulation>();
    types.Add<ScreenshotTakerScreenCapture>();
    types.Add<ScreenshotTakerCameraSetup>();
    types.Add<ScreenshotTakerEventDataArgumentsEventWrapper>();
    types.Add<ScreenshotTakerRenderScreenSpaceUI>();
    types.Add<RecorderVideoCapture>();
}

}

// The way in from outside, as the helpers above are local to this source. A new helper has no
// effect until it is called from here.
void RegisterRenderingTypes(platform::TypeRegistry& types) {
    // The UI types come from another module and are added by this call too, so a caller that wants
    // both needs just this function.
    RegisterUiTypes(types);
    RegisterMaterialTypes(types);
    RegisterVisibilityTypes(types);
    RegisterPickingTypes(types);
    RegisterHighlightTypes(types);
    RegisterEffectTypes(types);
    // The calls need not follow the order in which the helpers are defined: capture comes last
    // above, yet runs before the timeline and video lists.
    RegisterCaptureTypes(types);
    RegisterTimelineClipTypes(types);
    RegisterVideoControlTypes(types);
}

}
