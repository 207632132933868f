/*
 * Checks how framework components behave at the edges of what a scene may say: placed with nothing
 * set, or named by a base type that cannot be placed at all. The first test passes its fixture and
 * a list of type names to OperateEachBare. The second loads one faulty scene after another and
 * reads the error that each one logs.
 */
#include "content_framework/FrameworkTest.h"
#include "support/Bare.h"

namespace orvanta {
namespace {

using BareTest = FrameworkTest;

TEST_F(BareTest, AFrameworkComponentWithNothingSetNeverThrows) {
    // The list is kept by hand and not drawn from the registered types, so a new component is
    // covered only once its name is added here. The names are plain strings, so the compiler does
    // not notice when a type is renamed.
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
                            "ToolCamera",
                            "ToolClickHandler",
                            "ToolDragnDrop",
                            "ToolRotateCarrousel",
                            "TimelineUpdateInEditor",
                            "TimeSpanArgumentEventWrapper",
                            "ToTimeSpanConverter"});
}

TEST_F(BareTest, ABaseTypeOnItsOwnIsRefusedAtLoadWithOneError) {
    // Loaded first as a witness: the refused scenes that follow must leave this object in place.
    Load(R"([{"name": "Running"}])");
    for (const char* type : {"Tool", "LocalisationLoader", "LocalisedText"}) {
        // Doubled braces come out as single ones, and only the quoted pair takes the type. For
        // Tool the scene reads [{"name": "X", "components": {"Tool": {}}}].
        Load(fmt::format(R"([{{"name": "X", "components": {{"{}": {{}}}}}}])", type));
        // ElementsAre with one matcher asks for exactly one error, so a follow-up error from the
        // same load fails too. Taking the errors on each pass keeps them out of the next type's
        // count.
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr(fmt::format(
                                          "X: {} is not a component that can be placed", type))));
        EXPECT_NO_THROW(Find("Running")) << type;
    }
}

}
}
