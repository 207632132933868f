#include "platform/reflect/Type.h"
#include "platform/reflect/TypeRegistry.h"
#include "ui/UiTest.h"

namespace orvanta {
namespace {

using BareTest = UiTest;

/// A value of its type as it is constructed: zero, empty, or a handle to nothing.
class DefaultValue {
public:
    explicit DefaultValue(const Type& type) : _type(type), _bytes(type.size) {
        type.construct(_bytes.data());
    }
    ~DefaultValue() { _type.destruct(_bytes.data()); }
    DefaultValue(const DefaultValue&) = delete;
    DefaultValue& operator=(const DefaultValue&) = delete;

    void* Address() { return _bytes.data(); }

private:
    const Type& _type;
    std::vector<std::byte> _bytes;
};

bool Constructible(TypeGetter type) {
    return type().construct && type().destruct;
}

/// Calls each handler with default arguments, and writes each property with what it reads.
void Exercise(Component& component) {
    const Type& type = TypeRegistry::Instance().Of(component);
    for (const Method& handler : type.handlers) {
        if (!std::ranges::all_of(handler.parameters, Constructible)) {
            continue;
        }
        std::vector<std::unique_ptr<DefaultValue>> values;
        std::vector<const void*> arguments;
        for (const TypeGetter parameter : handler.parameters) {
            arguments.push_back(values.emplace_back(new DefaultValue(parameter()))->Address());
        }
        EXPECT_NO_THROW(handler.Call(&component, arguments.data())) << handler.name;
    }
    for (const Member& member : type.members) {
        if (member.IsField() || !member.getter || !member.setter || !Constructible(member.type)) {
            continue;
        }
        DefaultValue value(member.type());
        const void* arguments[] = {value.Address()};
        EXPECT_NO_THROW(member.getter.Call(&component, nullptr, value.Address())) << member.name;
        EXPECT_NO_THROW(member.setter.Call(&component, arguments)) << member.name;
    }
}

// Scene data may leave any reference unset; a component then does nothing, or removes itself.
TEST_F(BareTest, AComponentWithNothingSetNeverThrows) {
    for (const char* name : {"UIOverlapFade",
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
                             "UIToolTipDisplay"}) {
        SCOPED_TRACE(name);
        EXPECT_NO_THROW({
            LoadUi(std::string(R"({"name": "Bare", "components": {")") + name + R"(": {}}})");
            Step(2);
            TapAt({640, 360});
            if (Transform* bare = Find("Ui").GetTransform().Find("Bare")) {
                for (Component* component : bare->Owner().GetComponents<Component>()) {
                    Exercise(*component);
                }
            }
            Find("Ui").SetActive(false);
            Step();
            Find("Ui").SetActive(true);
            Step();
            DestroyNow(&Find("Ui"));
            Step();
        });
        // The model views say that they found no model; nothing else may be reported.
        for (const std::string& error : log.TakeErrors()) {
            EXPECT_THAT(error, testing::HasSubstr("SelectionWidgetModelComponent not found"));
        }
    }
}

}
}
