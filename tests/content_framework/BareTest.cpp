#include "content_framework/FrameworkTest.h"
#include "support/Bare.h"

namespace orvanta {
namespace {

using BareTest = FrameworkTest;

TEST_F(BareTest, AFrameworkComponentWithNothingSetNeverThrows) {
    OperateEachBare(*this, {"CheckIntegratedDedicatedGPUs",
                            "BlockThread",
                            "FrametimeCounter",
                            "TargetFramerate",
                            "ShowInExplorer",
                            "Texture2DDiskWriter",
                            "LocalisationLanguageSet",
                            "LocalisationManagerInterface",
                            "UILocalisedSprite",
                            "UILocalisedText",
                            "UILocalisedRichText",
                            "LocalisationLoader",
                            "LocalisationLoaderLocalDirectoryJSON",
                            "LocalisationLoaderLocalDirectoryXML",
                            "LocalisationLoaderManager",
                            "LocalisationLoaderResourcesJSON",
                            "LocalisationLoaderResourcesXML",
                            "LocalisationLoaderWebRequestXML",
                            "NotificationMessageManager",
                            "UIPanelMessages",
                            "UIPanelMessagesButtonBind",
                            "UIPanelMessagesItem",
                            "PreferenceSettingGraphics",
                            "FullscreenNativeResolution",
                            "PreferenceSettingLocalisation",
                            "PreferenceManagerInterface",
                            "PreferenceSettingCameras",
                            "Slideshow",
                            "SlideshowControl",
                            "SlideshowControlProxy",
                            "ESlideshowControlStateArgumentEventWrapper",
                            "SlideshowArgumentEventWrapper",
                            "SlideshowItemArgumentEventWrapper",
                            "AnimationFloatValuePoll",
                            "BinaryState",
                            "BinaryStateChangeHandlerSetToggle",
                            "BinaryStateGroup",
                            "BinaryStateInitialize",
                            "BinaryStateArgumentEventWrapper",
                            "BinaryStateChangeHandlerSetActiveSceneObject",
                            "FloatCalculator",
                            "FloatCalculatorModuleStatic",
                            "FloatCalculatorModuleCameraAngle",
                            "FloatCalculatorModuleCameraDistance",
                            "LifecycleEvent",
                            "LifecycleEventLite",
                            "SmoothFloat",
                            "FloatState",
                            "IntState",
                            "BoolState",
                            "Tool",
                            "ToolCamera",
                            "ToolClickHandler",
                            "ToolDragnDrop",
                            "ToolRotateCarrousel",
                            "TimelineUpdateInEditor",
                            "TimeSpanArgumentEventWrapper",
                            "ToTimeSpanConverter"});
}

}
}
