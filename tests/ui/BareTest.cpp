/*
 * Hands a list of UI component names to one shared helper, along with the single log text that is
 * allowed to appear while they run with nothing set. The components are named as strings, so no
 * class header is needed here, and the compiler does not notice an entry that is misspelt or whose
 * class was renamed. The list decides what the test covers, so a new component has to be added to
 * it by hand.
 */
#include "support/Bare.h"
#include "ui/UiTest.h"

namespace orvanta {
namespace {

using BareTest = UiTest;

// Scene data may leave any reference unset; a component then does nothing, or removes itself.
TEST_F(BareTest, AComponentWithNothingSetNeverThrows) {
    // The fixture itself is passed on, which gives the helper the scene and the log of this test.
    // Each name has to be spelt as the type is, oddities included:
    // UIRaycasterInputPorcessorRegister is also the spelling of the class and of its header, so
    // tidying it here alone would ask for another type. The text in the last argument serves the
    // whole list, so a component that newly reports something when nothing is set makes this test
    // fail unless its message contains that text.
    OperateEachBare(*this,
                    {"UIOverlapFade",
                     "UIAlphaCalculator",
                     "UIAlphaCalculatorCanvasGroupBind",
                     "UIBillboard",
                     "UICanvasCameraSwitcher",
                     "UIDepthSort2DCanvas",
                     "UIDepthSort3DCanvas",
                     "UILink2DToTransform",
                     "UILink3DToTransform",
                     "UIScaleCalculator",
                     "UIScaleConstantScreenSpace",
                     "OnUIOutsideClick",
                     "UIBlockable",
                     "UIBlockableMultiple",
                     "UIGraphicsHitCheck",
                     "UIRaycasterInputPorcessorRegister",
                     "UIButtonExtendTransition",
                     "UIMultiColorTransition",
                     "UIMultiStateButton",
                     "BinaryStateChangeHandlerSetMultiStateButton",
                     "UIMultiStateButtonEnableOnState",
                     "UIMultiStateTransition",
                     "UIMultiStateButtonMultiStateTransitionFix",
                     "ColorSchemeManager",
                     "ColorSchemedMultiStateTransition",
                     "ColorSchemedGraphic",
                     "ColorSchemedShadow",
                     "ColorSchemedSelectable",
                     "UIColorScheme",
                     "SliderValueChangedOnInput",
                     "UIColorPickerHSV",
                     "UIDropDownExtended",
                     "UISlider2D",
                     "CalculateViewPadding",
                     "CalculateViewPaddingInterface",
                     "UIPlatformDependantReferenceResolution",
                     "LinedPanel",
                     "LocalisedLinedPanel",
                     "UIItemGeneral",
                     "UIPanelOpenable",
                     "UIPanelOpenableBind",
                     "FloatItemSelection",
                     "IntItemSelection",
                     "StringItemSelection",
                     "VerticalSelectionWidgetUIItem",
                     "VerticalSelectionWidget",
                     "VerticalSelectionWidgetValueInterpreter",
                     "UIPanelPreferencesCamera",
                     "UIPanelPreferencesGraphics",
                     "UIPanelPreferencesLanguage",
                     "UIPanelPreferencesLanguageDropdown",
                     "UIPanelPreferencesLanguageItemBtn",
                     "UISettingsNoProfile",
                     "SelectionWidgetModelComponent",
                     "SelectionWidgetModelControl",
                     "SelectionWidgetModelView",
                     "UISelectionWidgetDropdown",
                     "UISelectionWidgetScrollbarHandler",
                     "CrispyText",
                     "CrispyFont",
                     "RichTextLinkHandler",
                     "UICharacterSpacing",
                     "UIToolTip",
                     "UIToolTipDisplay"},
                    // The model views say that they found no model; nothing else may be reported.
                    "SelectionWidgetModelComponent not found");
}

}
}
