/*
 * Drives sliders, a colour picker, dropdowns, tooltips, rich text and the log with simulated
 * pointers, keys and frames, and checks what a user would see or a listener would hear. The tests
 * load a small scene from JSON, fetch a component by its path, act on it and let frames pass
 * before they compare. Pointer coordinates and expected corners rely on a screen of 1280 by 720
 * pixels with its origin at the bottom left. A Recorder keeps the values of an event in order, so
 * it is attached before the input.
 */
#include "content_framework/state/LifecycleEventLite.h"
#include "platform/ui/controls/InputField.h"
#include "ui/UiTest.h"
#include "ui/controls/SliderValueChangedOnInput.h"
#include "ui/controls/UIColorPickerHSV.h"
#include "ui/controls/UIDropDownExtended.h"
#include "ui/controls/UISlider2D.h"
#include "ui/panels/UILog.h"
#include "ui/text/RichTextLinkHandler.h"
#include "ui/text/UICharacterSpacing.h"
#include "ui/tooltip/UIToolTipRenderer.h"

namespace orvanta {
namespace {

using WidgetsTest = UiTest;

TEST_F(WidgetsTest, TheInputSliderTellsTheUserFromCode) {
    LoadUi(R"({"name": "S", "rect": {"Anchor": "BottomLeft", "Size": [100, 40]},
        "components": {"Image": {}, "SliderValueChangedOnInput": {"MaxValue": 100, "Step": 10}}})");
    auto& slider = Ui<SliderValueChangedOnInput>("S");
    Recorder begins(slider.OnValueInputEditBegin());
    Recorder inputs(slider.OnValueChangedOnInput());
    Recorder ups(slider.OnValueChangedOnInputUp());
    Recorder ends(slider.OnValueInputEditEnd());
    // A value set from code raises none of the four events; the first 20 recorded is the value at
    // the start of the drag.
    slider.SetValue(20);
    Drag({20, 20}, {70, 20}, 1);
    // The slider is 100 pixels wide for a range of 100, so x equals the value. This tap lands on
    // the present value 70: the edit begins and ends, but neither change event is raised.
    TapAt({70, 20});
    EXPECT_THAT(begins.values, ElementsAre(20, 70));
    EXPECT_THAT(inputs.values, ElementsAre(70));
    EXPECT_THAT(ups.values, ElementsAre(70));
    EXPECT_THAT(ends.values, ElementsAre(70, 70));
}

TEST_F(WidgetsTest, TheColourPickerIgnoresItsOwnEchoAndFollowsTheField) {
    LoadUi(R"({"name": "Hue", "components": {"Slider": {"MaxValue": 360}}},
        {"name": "Field", "rect": {"Anchor": "BottomLeft", "Size": [100, 100]}, "children": [{"name": "Thumb", "rect": {"Size": [2, 2]}}],
         "components": {"Image": {}, "UISlider2D": {"_uiRectTransformThumb": "Thumb"},
                        "UIColorPickerHSV": {"_uiSlider2DSaturationValue": ".", "_uiSliderHue": "Hue"}}})");
    auto& picker = Ui<UIColorPickerHSV>("Field");
    Recorder colors(picker.OnColorChanged());
    picker.SetColor({0, 1, 0, 0.5f});
    EXPECT_EQ(picker.GetColor(), Color(0, 1, 0, 0.5f));
    EXPECT_EQ(colors.Count(), 1);

    // The drag leaves the field, so x is held at its edge: saturation 1, brightness 50 / 100 =
    // 0.5. Hue 120 stays from the green set before, which gives (0, 0.5, 0), and alpha goes from
    // 0.5 to 1.
    Drag({50, 50}, {300, 50});
    EXPECT_EQ(picker.GetColor(), Color(0, 0.5f, 0, 1));
    EXPECT_EQ(Area("Thumb").Center(), Vector2(100, 50));

    // A hue listener that throws while the picker writes the widgets leaves it listening.
    Ui<Slider>("Hue").ValueChanged().Add(nullptr, [] { throw std::runtime_error("fault"); });
    EXPECT_ANY_THROW(picker.SetColor(Color(1, 0, 0, 1)));
    // Here x gives saturation 0.5 and y brightness 1. With the red hue set before the throw, green
    // and blue become 1 - 0.5 = 0.5. A picker still deaf to its widgets would miss this drag.
    Drag({50, 50}, {50, 100});
    EXPECT_EQ(picker.GetColor(), Color(1, 0.5f, 0.5f, 1));
}

// A slider in the scene is pointed at through the camera that the app shows, whichever camera the
// platform would take for the canvas.
TEST_F(WidgetsTest, ASliderInTheSceneIsPointedAtThroughTheCurrentCamera) {
    // The camera tagged MainCamera stands 5 metres aside. Pointing through it would add 5 / 10 to
    // x, giving 1.25, past the end of the field.
    LoadUi("", kFixedCamera + std::string(R"(,
        {"name": "Other", "tag": "MainCamera", "position": [5, 0, 0], "components": {"Camera": {"FieldOfView": 90}}},
        {"name": "Board", "position": [0, 0, 10], "rect": {"Size": [10, 10]}, "components": {"Canvas": {"Mode": "World"}},
         "children": [{"name": "Field", "rect": {"Size": [10, 10]}, "components": {"Image": {}, "UISlider2D": {}}}]})"));
    Step(2);
    auto& slider = Get<UISlider2D>("Board/Field");
    // 36 pixels a metre at the board: a quarter of the field up and to the right of its centre.
    slider.SetSlider({730, 450});
    // 90 pixels off the screen centre (640, 360) are 90 / 36 = 2.5 metres, and 0.5 + 2.5 / 10 =
    // 0.75 on both axes.
    EXPECT_NEAR(slider.Value().x, 0.75f, 1e-4f);
    EXPECT_NEAR(slider.Value().y, 0.75f, 1e-4f);
}

TEST_F(WidgetsTest, TheExtendedDropdownSortsStepsBlocksAndClosesAtOnce) {
    LoadUi(
        R"({"name": "Next", "rect": {"Anchor": "Left", "Size": [50, 50]}, "components": {"Image": {}, "Button": {}}},
        {"name": "D", "template": "templates/ui/dropdown", "with": {"sorting": "Descending"}, "rect": {"Width": 200},
         "components": {"UIDropDownExtended": {"_uiBtnNext": "Next"}}})");
    auto& dropdown = Ui<UIDropDownExtended>("D");
    dropdown.AddOptionsExtended(std::vector<std::string>{"b", "a", "c"});
    // Descending order makes the list c, b, a. Two steps from c reach a, the last option, where
    // the Next button is switched off.
    Tap("Next");
    Tap("Next");
    EXPECT_EQ(Ui<Text>("D/Label").Content(), "a");
    EXPECT_FALSE(Ui<Button>("Next").Interactable());

    Tap("D");
    EXPECT_TRUE(UIRaycaster::IsPointerBlocked({1200, 700}));
    // The open list must go with its dropdown within one frame; Next and D are the two children
    // that remain.
    Find("Ui/D").SetActive(false);
    Step();
    EXPECT_EQ(Find("Ui").GetTransform().ChildCount(), 2);
}

TEST_F(WidgetsTest, TheExtendedDropdownStepsFromAValueFarPastEitherEndToTheNearestOption) {
    // The value is stored as the scene gives it; the toolkit limits it on the next change.
    for (const auto& [value, button, expected] :
         {std::tuple{"2147483647", "Next", 1}, {"-2147483648", "Prev", 0}}) {
        SCOPED_TRACE(value);
        LoadUi(
            R"({"name": "Next", "rect": {"Anchor": "Left", "Size": [50, 50]}, "components": {"Image": {}, "Button": {}}},
            {"name": "Prev", "rect": {"Anchor": "Right", "Size": [50, 50]}, "components": {"Image": {}, "Button": {}}},
            {"name": "D", "template": "templates/ui/dropdown", "with": {"options": [{"Text": "a"}, {"Text": "b"}]},
             "rect": {"Width": 200}, "components": {"UIDropDownExtended": {"_uiBtnNext": "Next", "_uiBtnPrev": "Prev", "Value": )" +
            std::string(value) + "}}}");
        // The values are the limits of a 32-bit int, so adding or subtracting 1 directly would
        // overflow. With options 0 and 1, Next has to end on 1 and Prev on 0.
        Ui<Button>(button).Clicked().Raise();
        EXPECT_EQ(Ui<UIDropDownExtended>("D").Value(), expected);
    }
}

TEST_F(WidgetsTest, ADropdownWhoseListClosesItAsItOpensLeavesNothingOnScreen) {
    // Calls Hide as soon as the object that carries it becomes active, while the opening is still
    // under way. It starts with a comma because it is pasted behind another component.
    const std::string hook =
        R"(, "LifecycleEvent": {"_onActivate": [{"to": "/Ui/Choice", "call": "Hide"}]})";
    for (const bool onTheRow : {false, true}) {
        SCOPED_TRACE(onTheRow ? "the row closes it" : "the list closes it");
        LoadUi(
            R"({"name": "Choice", "rect": {"Anchor": "BottomLeft", "Size": [100, 40]},
            "components": {"Image": {}, "Dropdown": {"Options": [{"Text": "a"}, {"Text": "b"}], "ListTemplate": "Rows"}},
            "children": [{"name": "Rows", "active": false, "components": {"Column": {})" +
            (onTheRow ? "" : hook) +
            R"(}, "children": [{"rect": {"Height": 30}, "components": {"Image": {}, "DropdownItem": {})" +
            (onTheRow ? hook : "") + "}}]}]}");
        // Counted before the list opens, so that an equal number afterwards shows that nothing was
        // left in the canvas.
        const int objects = Find("Ui").GetTransform().ChildCount();
        Tap("Choice");
        Run(0.3f);
        EXPECT_FALSE(Ui<Dropdown>("Choice").IsOpen());
        EXPECT_EQ(Find("Ui").GetTransform().ChildCount(), objects);
    }
}

TEST_F(WidgetsTest, ATooltipComesLateStaysOnScreenAndGoesByItself) {
    SetUpLanguages();
    LoadUi(
        R"({"components": {"Image": {}, "UIToolTip": {"_sTextID": "C"}}})",
        R"({"components": {"UIToolTipRenderer": {"_templateToolTipDisplay": {"template": "templates/ui/tooltip"}}}})");
    UIToolTipDisplay& display = *UIToolTipRenderer::Instance()->Tooltip();
    // So close to the lower right corner a tooltip beside the pointer would not fit. The delay
    // before it shows lies between 0.4 and 0.6 seconds.
    Hover({1275, 3});
    Run(0.4f);
    EXPECT_FALSE(display.Visible());
    Run(0.2f);
    EXPECT_TRUE(display.Visible());
    EXPECT_EQ(display.Text(), "Sonne");
    EXPECT_NEAR(glm::distance(display.GetRectTransform().WorldCorners()[3], Vector3(1280, 0, 0)), 0,
                0.01f);
    Run(2);
    EXPECT_FALSE(display.Visible());
}

TEST_F(WidgetsTest, ATooltipAppearsAtThePointerAndWhollyOnScreen) {
    LoadUi(
        R"({"rect": {"Size": [400, 400]}, "components": {"Image": {}, "UIToolTip": {"_sText": "Sun"}}},
        {"rect": {"Anchor": "Right", "Size": [400, 400]}, "components": {"Image": {}, "UIToolTip": {"_sText": "A text much longer than the one before"}}})",
        R"({"components": {"UIToolTipRenderer": {"_templateToolTipDisplay": {"template": "templates/ui/tooltip",
               "components": {"LifecycleEventLite": {"_method": "OnActivate"}}}}}})");
    UIToolTipDisplay& display = *UIToolTipRenderer::Instance()->Tooltip();
    std::vector<Vector2> shownAt;
    // The position is read at the moment of activation, so a tooltip that appeared first and moved
    // afterwards would be caught.
    display.Owner().GetComponent<LifecycleEventLite>()->EventInvoked().Add(
        nullptr, [&] { shownAt.push_back(display.Position()); });
    Hover({600, 360});
    Run(0.2f);
    // The mouse moves on within the element while the tooltip waits.
    Hover({700, 360});
    ASSERT_TRUE(RunUntil([&] { return display.Visible(); }));
    // This is (700, 360) moved 12 to the right and 12 down: the latest pointer position counts,
    // not the one where the wait began.
    EXPECT_THAT(shownAt, ElementsAre(Vector2(712, 348)));

    // The box of the longer text is laid out only once shown; it must fit in that frame already.
    Hover({1000, 360});
    Hover({1275, 360});
    ASSERT_TRUE(RunUntil([&] { return display.Visible(); }));
    // 1275 + 12 is past 1280, so the box has to move left. Placing it by the width of the shorter
    // text would leave it over the edge.
    EXPECT_NEAR(display.GetRectTransform().WorldCorners()[2].x, 1280, 0.01f);
}

TEST_F(WidgetsTest, ATooltipWhoseElementOrRendererIsSwitchedOffGoesAndComesBackOnRequest) {
    for (const char* switched : {"Ui/Element", "Tips"}) {
        // 0.2 seconds falls within the delay and 1.0 after it, so each switch meets both a waiting
        // and a shown tooltip.
        for (const float after : {0.2f, 1.0f}) {
            SCOPED_TRACE(std::string(switched) + " after " + std::to_string(after));
            LoadUi(
                R"({"name": "Element", "rect": {"Size": [200, 200]}, "components": {"Image": {}, "UIToolTip": {"_sText": "Sun"}}})",
                R"({"name": "Tips", "components": {"UIToolTipRenderer": {"_templateToolTipDisplay": {"template": "templates/ui/tooltip"}}}})");
            UIToolTipDisplay& display = *UIToolTipRenderer::Instance()->Tooltip();
            Hover({640, 360});
            Run(after);
            Find(switched).SetActive(false);
            Run(1);
            EXPECT_FALSE(display.Visible());

            // The pointer leaves before the object comes back, so that the return is a fresh entry
            // and starts a new delay.
            Hover({5, 5});
            Find(switched).SetActive(true);
            Hover({640, 360});
            Run(0.6f);
            EXPECT_TRUE(display.Visible());
        }
    }
}

TEST_F(WidgetsTest, ARendererWhoseDisplayCannotBeCopiedWarnsAndRemovesItself) {
    LoadUi(
        R"({"name": "Element", "components": {"Image": {}, "UIToolTip": {"_sText": "Sun"}}})",
        R"({"name": "Display", "rect": {}, "components": {"UIToolTipDisplay": {}}, "children": [{"name": "Inner", "rect": {}, "components": {"Canvas": {}}}]},
           {"name": "Tips", "components": {"UIToolTipRenderer": {"_templateToolTipDisplay": "Display", "_tooltipCanvas": "Display/Inner"}}})");
    Step();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr("[Instantiate] Display")));
    EXPECT_THAT(
        log.Warnings(),
        ElementsAre(testing::HasSubstr("[UIToolTipRenderer.SpawnCanvas]: No tooltip display")));
    EXPECT_EQ(UIToolTipRenderer::Instance(), nullptr);
    EXPECT_EQ(FindObject("CanvasToolTip"), nullptr);
}

TEST_F(WidgetsTest, ALinkLightsUpUnderTheMouseAndReportsItsId) {
    // Characters 0 and 1 belong to link one, 2 and 3 to no link, 4 and 5 to link two; the tags
    // take no index. An id may stand with or without quotes.
    LoadUi(R"({"name": "T", "rect": {"Anchor": "BottomLeft", "Size": [600, 52]}, "components": {
        "Text": {"Size": 40, "Content": "<link=one>WW</link>WW<link=\"two\">WW</link>"}, "RichTextLinkHandler": {"_hoverColor": "#ff0000"}}})");
    Text& text = Ui<Text>("T");
    Recorder clicks(Ui<RichTextLinkHandler>("T").LinkClicked());
    Hover({30, 26});
    Hover({190, 26});
    EXPECT_EQ(text.CharacterColor(0), Graphic::kInk);
    EXPECT_EQ(text.CharacterColor(5), Color(1, 0, 0, 1));
    TapAt({110, 26});
    TapAt({190, 26});
    EXPECT_THAT(clicks.values, ElementsAre("two"));
}

TEST_F(WidgetsTest, ALinkLightsOnlyItsGlyphsAndGoesBackToTheTextsPresentColour) {
    LoadUi(R"({"name": "T", "rect": {"Anchor": "BottomLeft", "Size": [600, 52]}, "components": {
        "Text": {"Size": 40, "Content": "<link=one>W W</link>"}, "RichTextLinkHandler": {"_hoverColor": "#ff0000"}}})");
    Text& text = Ui<Text>("T");
    Hover({20, 26});
    EXPECT_EQ(text.CharacterColor(0), Color(1, 0, 0, 1));
    EXPECT_EQ(text.CharacterColor(1), Graphic::kInk) << "the blank has nothing to colour";
    // The colour changes while the link is lit. Restoring a colour remembered from the moment of
    // entry would bring back the old ink.
    text.SetColor(Color(0, 0, 1, 1));
    Hover({590, 26});
    EXPECT_EQ(text.CharacterColor(0), Color(0, 0, 1, 1));
}

TEST_F(WidgetsTest, CharacterSpacingWidensTheWholeTextWhereverItStands) {
    // Two lines of which the rectangle shows one: the gaps are counted in the whole text.
    const std::string text = R"("Text": {"Size": 30, "Ellipsis": true, "Content": "ab\nHello"})";
    const std::string spacing = R"("UICharacterSpacing": {"_fSpacing": 10})";
    const auto fitted = [](const std::string& name, const std::string& components) {
        return R"({"name": ")" + name +
               R"(", "rect": {"Anchor": "BottomLeft", "Fit": "Width", "Height": 40}, "components": {)" +
               components + "}}";
    };
    LoadUi(fitted("Plain", text) + "," + fitted("Before", spacing + "," + text) + "," +
           fitted("After", text + "," + spacing));
    const float plain = Area("Plain").width;
    // Spacing 10 at size 30 adds 3 pixels a gap. The eight characters, line break included, have 7
    // gaps, so 21 pixels are added whichever component comes first.
    EXPECT_FLOAT_EQ(Area("Before").width, plain + 7 * 3);
    EXPECT_FLOAT_EQ(Area("After").width, plain + 7 * 3);
}

TEST_F(WidgetsTest, CharacterSpacingSpreadsEachLineFromItsMiddle) {
    LoadUi(
        R"({"name": "T", "components": {"Text": {"Size": 30, "Align": "Center", "Content": "ab\nHello"}, "UICharacterSpacing": {}}})");
    const std::vector<UiVertex> before = Ui<Text>("T").UpdateMesh(1).vertices;
    Ui<UICharacterSpacing>("T").SetSpacing(10);
    std::vector<float> shifts;
    for (std::size_t i = 0; i < before.size(); i += UiMesh::kQuadVertices) {
        shifts.push_back(Ui<Text>("T").UpdateMesh(1).vertices[i].position.x - before[i].position.x);
    }
    // With gaps of 3 pixels a line of n characters starts 3 * (n - 1) / 2 further left: 1.5 for
    // "ab", 6 for "Hello". The 0 in third place is the line break, which has a quad too.
    EXPECT_THAT(shifts, testing::Pointwise(testing::FloatNear(1e-3f),
                                           {-1.5f, 1.5f, 0.f, -6.f, -3.f, 0.f, 3.f, 6.f}));
}

TEST_F(WidgetsTest, TheLogsKeyTypedIntoAFieldIsOnlyText) {
    LoadUi(R"({"name": "Field", "rect": {"Anchor": "BottomLeft", "Size": [100, 40]},
        "components": {"Image": {}, "InputField": {}}})",
           R"({"components": {"UILog": {}}})");
    TapAt({50, 20});
    // A key press arrives both as text and as a key. The field must take the text, and the log
    // must ignore the key until Escape has ended the typing.
    InputQueue::Text("`");
    Stroke(KeyCode::BackQuote);
    EXPECT_EQ(Ui<InputField>("Field").Content(), "`");
    EXPECT_FALSE(UILog::Instance()->ShowLog());
    Stroke(KeyCode::Escape);
    Stroke(KeyCode::BackQuote);
    EXPECT_TRUE(UILog::Instance()->ShowLog());
}

TEST_F(WidgetsTest, TheLogKeeps33LinesAndDropsOneOldLineAFrame) {
    Load(R"([{"components": {"UILog": {"_fLogDisplayTime": 1}}}])");
    UILog& lines = *UILog::Instance();
    for (int i = 1; i <= 40; ++i) {
        lines.Log(std::to_string(i));
    }
    // Of 40 lines the first 7 are dropped to keep 33, so the oldest is 8.
    EXPECT_EQ(lines.Entries().front()._sText, "8");
    Stroke(KeyCode::BackQuote);
    EXPECT_TRUE(lines.ShowLog());
    // At 0.3, 0.6 and 0.9 seconds no line is due. At 1.2 and 1.5 all are past their 1 second, yet
    // one goes in each frame: 33 - 2 = 31.
    Step(5, 0.3f);
    EXPECT_EQ(lines.Entries().size(), 31u);
}

}
}
