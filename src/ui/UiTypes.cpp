/*
 * Enters the UI classes in the type registry, after those of the content framework. The registry
 * is passed in and handed on, and nothing is kept here between calls. What a class exposes is
 * written in the class itself, as in the static Describe of UIBillboard; this code settles which
 * classes are entered at all. The includes and the groups of calls follow the same folders, so a
 * new class usually touches both places.
 */
#include "ui/UiTypes.h"

#include "content_framework/ContentFrameworkTypes.h"
#include "platform/reflect/TypeRegistry.h"
#include "ui/anchored/UIAlphaCalculator.h"
#include "ui/anchored/UIBillboard.h"
#include "ui/anchored/UICanvasCameraSwitcher.h"
#include "ui/anchored/UIDepthSort.h"
#include "ui/anchored/UILink2DToTransform.h"
#include "ui/anchored/UILink3DToTransform.h"
#include "ui/anchored/UIOverlapFade.h"
#include "ui/anchored/UIScaleCalculator.h"
#include "ui/blocking/OnUIOutsideClick.h"
#include "ui/blocking/UIBlockable.h"
#include "ui/blocking/UIGraphicsHitCheck.h"
#include "ui/blocking/UIRaycasterInputPorcessorRegister.h"
#include "ui/buttons/BinaryStateChangeHandlerSetMultiStateButton.h"
#include "ui/buttons/UIButtonExtendTransition.h"
#include "ui/buttons/UIMultiColorTransition.h"
#include "ui/buttons/UIMultiStateButton.h"
#include "ui/buttons/UIMultiStateTransition.h"
#include "ui/color/ColorSchemeAssets.h"
#include "ui/color/ColorSchemeManager.h"
#include "ui/color/ColorSchemedMultiStateTransition.h"
#include "ui/color/ColorSchemedObject.h"
#include "ui/color/UIColorScheme.h"
#include "ui/controls/SliderValueChangedOnInput.h"
#include "ui/controls/UIColorPickerHSV.h"
#include "ui/controls/UIDropDownExtended.h"
#include "ui/controls/UISlider2D.h"
#include "ui/layout/CalculateViewPadding.h"
#include "ui/layout/UIPlatformDependantReferenceResolution.h"
#include "ui/panels/LinedPanel.h"
#include "ui/panels/UIItemGeneral.h"
#include "ui/panels/UILog.h"
#include "ui/panels/UIPanelOpenable.h"
#include "ui/pickers/ItemSelection.h"
#include "ui/pickers/VerticalSelectionWidget.h"
#include "ui/pickers/VerticalSelectionWidgetValueInterpreter.h"
#include "ui/preferences/UIPanelPreferencesCamera.h"
#include "ui/preferences/UIPanelPreferencesGraphics.h"
#include "ui/preferences/UIPanelPreferencesLanguage.h"
#include "ui/preferences/UIPanelPreferencesLanguageDropdown.h"
#include "ui/preferences/UIPanelPreferencesLanguageItem.h"
#include "ui/preferences/UISettingsNoProfile.h"
#include "ui/selection/SelectionWidgetModel.h"
#include "ui/selection/SelectionWidgetModelView.h"
#include "ui/selection/UISelectionWidgetDropdown.h"
#include "ui/selection/UISelectionWidgetScrollbarHandler.h"
#include "ui/text/CrispyText.h"
#include "ui/text/RichTextLinkHandler.h"
#include "ui/text/UICharacterSpacing.h"
#include "ui/tooltip/UIToolTip.h"
#include "ui/tooltip/UIToolTipDisplay.h"
#include "ui/tooltip/UIToolTipRenderer.h"

namespace orvanta {

// Each class is named as a template argument, so the list is fixed when the program is built. A
// class that is left out still compiles and can be used from C++, but it does not reach the
// registry through this function.
void RegisterUiTypes(platform::TypeRegistry& types) {
    // A caller gets both sets from this one call, with the framework's types entered before the
    // first UI type.
    RegisterContentFrameworkTypes(types);

    types.Add<UIOverlapFade>();
    types.Add<UIAlphaCalculator>();
    // A helper class that lives in another class's header still needs a line of its own: this one
    // is declared in UIAlphaCalculator.h, beside the calculator it listens to.
    types.Add<UIAlphaCalculatorCanvasGroupBind>();
    types.Add<UIBillboard>();
    types.Add<UICanvasCameraSwitcher>();
    // Just the two concrete sorters are entered. Their common base UIDepthSort has no line here;
    // each of them names it in its own Describe through Base<UIDepthSort>().
    types.Add<UIDepthSort2DCanvas>();
    types.Add<UIDepthSort3DCanvas>();
    types.Add<UILink2DToTransform>();
    types.Add<UILink3DToTransform>();
    types.Add<UIScaleCalculator>();
    types.Add<UIScaleConstantScreenSpace>();

    types.Add<OnUIOutsideClick>();
    types.Add<UIBlockable>();
    types.Add<UIBlockableMultiple>();
    types.Add<UIGraphicsHitCheck>();
    types.Add<UIRaycasterInputPorcessorRegister>();

    types.Add<UIButtonExtendTransition>();
    types.Add<UIMultiColorTransition>();
    // A nested type, and the one call here that passes a name. The string carries the outer class
    // as well, which the bare DeactivatedEvent would not show. The outer
    // UIMultiColorTransitionItem itself is not entered here.
    types.Add<UIMultiColorTransitionItem::DeactivatedEvent>(
        "UIMultiColorTransitionItem.DeactivatedEvent");
    types.Add<UIMultiStateButton>();
    types.Add<BinaryStateChangeHandlerSetMultiStateButton>();
    types.Add<UIMultiStateButtonEnableOnState>();
    types.Add<UIMultiStateTransition>();
    types.Add<UIMultiStateButtonMultiStateTransitionFix>();

    types.Add<SOColorSchemeReference>();
    types.Add<SOUIColorScheme>();
    types.Add<SOUIColorCollection>();
    types.Add<ColorSchemeManager>();
    types.Add<ColorSchemedMultiStateTransition>();
    // The graphic, shadow and selectable kinds are separate classes, so each takes its own line,
    // although no include above bears any of their names.
    types.Add<ColorSchemedGraphic>();
    types.Add<ColorSchemedShadow>();
    types.Add<ColorSchemedSelectable>();
    types.Add<UIColorScheme>();

    types.Add<SliderValueChangedOnInput>();
    types.Add<UIColorPickerHSV>();
    types.Add<UIDropDownExtended>();
    types.Add<UISlider2D>();

    types.Add<CalculateViewPadding>();
    types.Add<CalculateViewPaddingInterface>();
    types.Add<UIPlatformDependantReferenceResolution>();

    types.Add<LinedPanel>();
    types.Add<LocalisedLinedPanel>();
    types.Add<UIItemGeneral>();
    types.Add<UILog>();
    types.Add<UIPanelOpenable>();
    types.Add<UIPanelOpenableBind>();

    // One line for each kind of value. A selection over a further kind would have to be added in
    // the same way, as no call covers them together.
    types.Add<FloatItemSelection>();
    types.Add<IntItemSelection>();
    types.Add<StringItemSelection>();
    types.Add<VerticalSelectionWidgetUIItem>();
    types.Add<VerticalSelectionWidget>();
    types.Add<VerticalSelectionWidgetValueInterpreter>();

    types.Add<UIPanelPreferencesCamera>();
    types.Add<UIPanelPreferencesGraphics>();
    types.Add<UIPanelPreferencesLanguage>();
    types.Add<UIPanelPreferencesLanguageDropdown>();
    // The class name ends in Btn, unlike that of the header UIPanelPreferencesLanguageItem.h; the
    // registration has to use the name of the class.
    types.Add<UIPanelPreferencesLanguageItemBtn>();
    types.Add<UISettingsNoProfile>();

    types.Add<SelectionWidgetModelComponent>();
    types.Add<SelectionWidgetModelControl>();
    types.Add<UISelectionWidgetItem>();
    types.Add<SelectionWidgetModelView>();
    types.Add<UISelectionWidgetDropdown>();
    types.Add<UISelectionWidgetScrollbarHandler>();

    types.Add<CrispyText>();
    // No include bears this name either: the class comes in with another header of the list, so
    // removing an include can break lines that do not seem to belong to it.
    types.Add<CrispyFont>();
    types.Add<RichTextLinkHandler>();
    types.Add<UICharacterSpacing>();

    types.Add<UIToolTip>();
    types.Add<UIToolTipDisplay>();
    types.Add<UIToolTipRenderer>();
}

}
