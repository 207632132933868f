/*
 * Drives the UI controls the way a user would: a test loads a small scene from JSON, sends it
 * taps, drags, keys or wheel turns, and checks what the events reported and where things ended up.
 * LoadUi puts the given objects under a root named Ui, and Ui<T>(name) fetches a component there
 * by the name of its object. Input pushed into InputQueue takes effect when a frame runs, so it
 * needs a Step, or a helper that runs frames, before its result can be checked. Points are in
 * pixels from the bottom left of a 1280 x 720 screen, so {640, 360} is its centre.
 */
#include "platform/ui/canvas/Appear.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/controls/Dropdown.h"
#include "platform/ui/controls/InputField.h"
#include "platform/ui/controls/ScrollView.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/controls/Toggle.h"
#include "platform/ui/events/UiEventSystem.h"
#include "platform/ui/text/Text.h"
#include "support/Operated.h"

namespace orvanta::platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using ControlsTest = Operated<>;

// The button sits in the centre, from 540 to 740 across and 310 to 410 up. Face lies over it with
// an image but no Button, so a tap on Face has to travel up to find one.
constexpr char kButton[] = R"({"name": "Group", "components": {"CanvasGroup": {}}, "children": [
    {"name": "Button", "rect": {"Size": [200, 100]}, "components": {"Image": {}, "Button": {}},
     "children": [{"name": "Face", "components": {"Image": {}}}]}]})";

// List shows 200 of the 600 pixels of Content, which leaves 400 to scroll. Content hangs from the
// top edge and reaches from y 460 down to -140, while List spans 260 to 460. Content is a Button
// too, so that a drag has a click to compete with.
constexpr char kList[] = R"({"name": "List", "rect": {"Size": [200, 200], "Clip": true},
    "components": {"Image": {}, "ScrollView": {"Content": "Content"}}, "children": [
    {"name": "Content", "rect": {"Anchor": "Top", "Height": 600}, "components": {"Image": {}, "Button": {}}}]})";

TEST_F(ControlsTest, ARayCastListsEveryHitTopmostFirstAndStopsAtClips) {
    LoadUi(
        kList,
        R"({"name": "Top", "rect": {}, "components": {"Canvas": {"SortOrder": 1}, "Image": {}}})");
    // Top has a canvas of its own with the higher SortOrder and therefore leads. Within one canvas
    // the child comes before the parent that it covers.
    EXPECT_THAT(UiEventSystem::Raycast({640, 360}),
                ElementsAre(&Find("Top"), &Find("Ui/List/Content"), &Find("Ui/List")));
    // Content's rectangle still contains y 200, but List ends at 260 and its clip takes Content
    // out of the result.
    EXPECT_THAT(UiEventSystem::Raycast({640, 200}), ElementsAre(&Find("Top")));
}

TEST_F(ControlsTest, ASmallControlReaches48PixelsButNotIntoItsNeighbourOrThroughACover) {
    // Both buttons are 30 high and reach 9 pixels further up and down to make 48. Upper fills 345
    // to 375 and reaches 336 to 384; Lower fills 313 to 343 and reaches 304 to 352. Cover lies
    // over the right part of Upper, from 670 to 690 across.
    LoadUi(R"({"name": "Card", "components": {"Image": {}}},
        {"name": "Lower", "rect": {"Size": [100, 30], "Offset": [0, -32]}, "components": {"Image": {}, "Button": {}}},
        {"name": "Upper", "rect": {"Size": [100, 30]}, "components": {"Image": {}, "Button": {}}},
        {"name": "Cover", "rect": {"Size": [20, 100], "Offset": [40, 0]}, "components": {"Image": {}}})");
    // At 383 the point is within Upper's reach, at 385 just past it. 341 is in reach of both
    // buttons but inside Lower's own rectangle, which wins. At {680, 383} Cover is in front, and
    // an enlarged reach does not pass through it. At x 588 Upper, which starts at 590, gains
    // nothing, as its width of 100 already exceeds 48.
    const std::pair<Vector2, std::string> cases[] = {{{640, 383}, "Upper"}, {{640, 385}, "Card"},
                                                     {{640, 341}, "Lower"}, {{640, 305}, "Lower"},
                                                     {{680, 383}, "Cover"}, {{588, 360}, "Card"}};
    for (const auto& [point, name] : cases) {
        EXPECT_EQ(UiEventSystem::Raycast(point).front()->Name(), name) << point.x << " " << point.y;
    }
}

TEST_F(ControlsTest, AClickBubblesUpButNotAfterADragOrInADeafGroup) {
    LoadUi(kButton);
    Recorder clicks(Ui<Button>("Button").Clicked());
    Tap("Face");
    // Four pixels of movement still count as a click, as a finger rarely holds quite still.
    Drag({640, 360}, {644, 360});
    EXPECT_EQ(clicks.Count(), 2);

    // Both ends of this drag lie on the button, so it is the distance of 80 pixels that cancels
    // the click, not leaving the control.
    Drag({600, 360}, {680, 360});
    Ui<CanvasGroup>("Group").SetInteractable(false);
    Tap("Face");
    EXPECT_EQ(clicks.Count(), 2);

    // A group that is not interactable still stops the pointer; one that does not block it
    // vanishes from the ray cast, together with its children.
    Ui<CanvasGroup>("Group").SetBlocksPointer(false);
    EXPECT_THAT(UiEventSystem::Raycast({640, 360}), IsEmpty());
}

TEST_F(ControlsTest, TheTintFollowsTheMouseAndNoHighlightOutlastsATouch) {
    LoadUi(kButton);
    const StateColors colors;
    const auto settledTint = [&] {
        // Tints fade, so the colour is read after 0.2 seconds, when the fade is over.
        Run(0.2f);
        return Ui<Graphic>("Button").Tint();
    };
    Hover({640, 360});
    EXPECT_EQ(settledTint(), colors.highlighted);
    MouseButton(true);
    EXPECT_EQ(settledTint(), colors.pressed);
    MouseButton(false);
    // The mouse still rests on the button at this point. The tap must leave the normal colour
    // behind, not the highlight.
    Tap("Button");
    EXPECT_EQ(settledTint(), colors.normal);
    Ui<Button>("Button").SetInteractable(false);
    EXPECT_EQ(settledTint(), colors.disabled);
}

TEST_F(ControlsTest, AButtonMayDestroyItself) {
    LoadUi(kButton);
    // The listener destroys the whole branch while the button is still reporting its click, so
    // nothing after that call may touch the button.
    Ui<Button>("Button").Clicked().Add(nullptr, [this] { DestroyNow(&Find("Ui/Group")); });
    Tap("Button");
    // The second tap lands where the button was, and the selection must not keep hold of the
    // destroyed object.
    TapAt({640, 360});
    EXPECT_EQ(UiEventSystem::Instance().Selected(), nullptr);
}

TEST_F(ControlsTest, OneToggleOfAGroupStaysOn) {
    LoadUi(R"({"components": {"Row": {}, "ToggleGroup": {}}, "children": [
        {"name": "A", "rect": {"Grow": 1}, "components": {"Image": {}, "Toggle": {"Group": "..", "IsOn": true}}},
        {"name": "B", "rect": {"Grow": 1}, "components": {"Image": {}, "Toggle": {"Group": ".."}}}]})");
    Recorder a(Ui<Toggle>("A").ValueChanged());
    Recorder b(Ui<Toggle>("B").ValueChanged());
    Tap("B");
    // B is already on, and the group does not let its last toggle go off, so this tap reports
    // nothing.
    Tap("B");
    // Switching A on in code switches B off as well, and both report it, just as after a tap.
    Ui<Toggle>("A").SetIsOn(true);
    EXPECT_THAT(a.values, ElementsAre(false, true));
    EXPECT_THAT(b.values, ElementsAre(true, false));
}

TEST_F(ControlsTest, ASliderStepsAndReportsOnlyRealChanges) {
    LoadUi(R"({"name": "Slider", "rect": {"Anchor": "BottomLeft", "Size": [100, 40]},
        "components": {"Image": {}, "Slider": {"MaxValue": 10, "Step": 2, "Fill": "Fill"}}, "children": [{"name": "Fill"}]})");
    Slider& slider = Ui<Slider>("Slider");
    Recorder values(slider.ValueChanged());
    // The press at 38 of 100 pixels means 3.8 of 10, which rounds to the step 4. The end of the
    // drag is far outside and clamps to 10.
    Drag({38, 20}, {500, 300}, 1);
    // 99 clamps to 10, the value it already has, and NAN is ignored, so neither is reported. 6.4
    // rounds to 6, which fills 60 of the 100 pixels.
    slider.SetValue(99);
    slider.SetValue(NAN);
    slider.SetValue(6.4f);
    EXPECT_THAT(values.values, ElementsAre(4, 10, 6));
    EXPECT_THAT(Area("Fill"), IsRect(0, 0, 60, 40));
}

TEST_F(ControlsTest, AScrollViewTakesTheDragFromAButtonCoastsAndSpringsBack) {
    LoadUi(kList);
    ScrollView& view = Ui<ScrollView>("List");
    Recorder clicks(Ui<Button>("Content").Clicked());
    // Position 1 is the top and 0 the bottom. Dragging up by 100 of the 400 scrollable pixels
    // brings it down to about 0.75, and the speed at release carries it on by more than another
    // 0.1.
    Drag({640, 300}, {640, 400});
    const float atRelease = view.NormalizedPosition();
    Run(3);
    EXPECT_EQ(clicks.Count(), 0);
    EXPECT_LT(atRelease, 0.8f);
    EXPECT_LT(view.NormalizedPosition(), atRelease - 0.1f);

    view.SetNormalizedPosition(1);
    // Pulling down from the top goes past the end, above 1, and a second later the view is back at
    // exactly 1.
    Drag({640, 400}, {640, 280});
    EXPECT_GT(view.NormalizedPosition(), 1);
    Run(1);
    EXPECT_EQ(view.NormalizedPosition(), 1);

    // One notch of the wheel moves 60 of the 400 pixels, which is 0.15.
    InputQueue::Wheel({0, -1});
    Hover({640, 360});
    EXPECT_FLOAT_EQ(view.NormalizedPosition(), 0.85f);
}

TEST_F(ControlsTest, AWrittenScrollPositionHoldsThroughLayout) {
    LoadUi(kList);
    Ui<ScrollView>("List").SetNormalizedPosition(0);
    // The room to scroll grows from 400 to 700 pixels. The position is kept as a fraction, so the
    // view stays at the bottom rather than at the old pixel offset.
    Ui<RectTransform>("Content").SetHeight(900);
    Step();
    EXPECT_EQ(Ui<ScrollView>("List").NormalizedPosition(), 0);
    EXPECT_FLOAT_EQ(Area("Content").y, Area("List").y);
}

TEST_F(ControlsTest, ADropdownOpensUpwardsWhenItMustAndKeepsItsValueWhenCleared) {
    LoadUi(R"({"name": "Choice", "rect": {"Anchor": "BottomLeft", "Size": [100, 40]},
        "components": {"Image": {}, "Dropdown": {"Options": [{"Text": "a"}, {"Text": "b"}], "Caption": "Caption", "ListTemplate": "Rows"}},
        "children": [{"name": "Caption", "components": {"Text": {}}},
          {"name": "Rows", "active": false, "components": {"Column": {}},
           "children": [{"rect": {"Height": 30}, "components": {"Image": {}, "DropdownItem": {}}}]}]})");
    Dropdown& dropdown = Ui<Dropdown>("Choice");
    Recorder values(dropdown.ValueChanged());
    Tap("Choice");
    // A tap outside the open list closes it without choosing; the wait lets the closing finish.
    TapAt({600, 600});
    Run(0.3f);
    EXPECT_FALSE(dropdown.IsOpen());

    Tap("Choice");
    // There is no room below the control, so the two rows of 30 stand on top of it: b from 40 to
    // 70 and a from 70 to 100. A tap at y 60 picks b, whose index is 1.
    TapAt({50, 60});
    EXPECT_THAT(values.values, ElementsAre(1));
    EXPECT_EQ(Ui<Text>("Caption").Content(), "b");

    dropdown.ClearOptions();
    // With no options left there is no index to accept, so the old value stays.
    dropdown.SetValue(0);
    EXPECT_EQ(dropdown.Value(), 1);
}

TEST_F(ControlsTest, ADropdownWhoseListTemplateIsItsOwnRowShowsNoListAndSaysSoOnce) {
    LoadUi(R"({"name": "Choice", "rect": {"Anchor": "BottomLeft", "Size": [100, 40]},
        "components": {"Image": {}, "Dropdown": {"Options": [{"Text": "a"}, {"Text": "b"}], "ListTemplate": "Rows"}},
        "children": [{"name": "Rows", "active": false, "rect": {"Height": 30}, "components": {"Image": {}, "DropdownItem": {}}}]})");
    // The number of children under Ui shows later whether a failed opening left a list or a
    // blocker behind.
    const int objects = Find("Ui").GetTransform().ChildCount();
    Tap("Choice");
    Tap("Choice");
    EXPECT_THAT(
        log.TakeErrors(),
        ElementsAre(testing::HasSubstr(
            "[Dropdown] Ui/Choice: ListTemplate names Ui/Choice/Rows, whose root is its row")));
    EXPECT_FALSE(Ui<Dropdown>("Choice").IsOpen());
    EXPECT_EQ(Find("Ui").GetTransform().ChildCount(), objects);
    // A blocker left over would cover the screen and show up at this point.
    EXPECT_THAT(UiEventSystem::Raycast({600, 600}), IsEmpty());
}

TEST_F(ControlsTest, AFadeOutThatASwitchOffCutsShortStillHidesItsObject) {
    LoadUi(R"({"name": "Parent", "children": [{"name": "Card", "rect": {"Size": [100, 100]},
        "components": {"Image": {}, "Appear": {"From": [0, -40]}}}]})");
    // The object first has to finish appearing, or home would be a rectangle from the middle of
    // the movement.
    Run(0.5f);
    const Rect home = Area("Card");
    Ui<Appear>("Card").SetShown(false);
    Step();
    // Switching the parent off interrupts the fade one frame in. The card's own flag must be off
    // by the time the parent returns, or the card would come back half faded.
    Find("Ui/Parent").SetActive(false);
    Find("Ui/Parent").SetActive(true);
    EXPECT_FALSE(Find("Ui/Parent/Card").Active());

    Ui<Appear>("Card").SetShown(true);
    Run(0.5f);
    EXPECT_TRUE(Find("Ui/Parent/Card").Active());
    EXPECT_EQ(Area("Card"), home);
}

TEST_F(ControlsTest, TheTextAndKeysOfOneFrameEditAFieldInTheirOrderUntilTheEditEnds) {
    LoadUi(R"({"name": "Field", "rect": {"Size": [300, 40]},
        "components": {"Image": {}, "InputField": {"Label": "Label"}},
        "children": [{"name": "Label", "components": {"Text": {}}}]})");
    Tap("Field");
    // All five events fall into one frame. Left puts the caret between a and b, so c lands there
    // and gives "acb"; Return ends the edit, and d goes nowhere.
    InputQueue::Text("ab");
    InputQueue::Key(KeyCode::Left, true);
    InputQueue::Text("c");
    InputQueue::Key(KeyCode::Return, true);
    InputQueue::Text("d");
    Step();
    EXPECT_EQ(Ui<InputField>("Field").Content(), "acb");
    EXPECT_FALSE(InputField::IsAnyEditing());
}

TEST_F(ControlsTest, ADropdownThatTheObjectBoundsRefuseShowsWhatItCouldCopyAndGoesOn) {
    // Room for no list, for a list without the blocker behind it, and for one of its two rows.
    for (const std::size_t room : {0u, 1u, 2u, 4u}) {
        LoadUi(R"({"name": "Choice", "rect": {"Size": [100, 40]},
            "components": {"Image": {}, "Dropdown": {"Options": [{"Text": "a"}, {"Text": "b"}], "ListTemplate": "Rows"}},
            "children": [{"name": "Rows", "active": false, "components": {"Column": {}},
               "children": [{"rect": {"Height": 30}, "components": {"Image": {}, "DropdownItem": {}}}]}]})");
        // The scene has to be loaded before the filler takes the remaining room, and the filler
        // has to go before the next round loads again.
        SceneObject& filler = FillObjectsUpTo(room);
        Dropdown& dropdown = Ui<Dropdown>("Choice");
        dropdown.Show();
        Step();
        // Only with room for four does the list open, with one row. In the smaller cases it stays
        // closed and no row remains, and each case logs a single error.
        EXPECT_EQ(dropdown.IsOpen(), room == 4) << room;
        EXPECT_EQ(FindComponents<DropdownItem>().size(), room == 4 ? 1u : 0u) << room;
        EXPECT_THAT(log.TakeErrors(),
                    ElementsAre(HasSubstr("as it would make more than 100000 objects alive")))
            << room;
        DestroyNow(&filler);
    }
}

TEST_F(ControlsTest, AKeyThatEndsAnEditIsTypedUntilItIsUpAndWhatFollowsItEditsNothing) {
    LoadUi(R"({"name": "Field", "rect": {"Size": [300, 40]},
        "components": {"Image": {}, "InputField": {"Label": "Label"}},
        "children": [{"name": "Label", "components": {"Text": {}}}]})");
    Recorder ends(Ui<InputField>("Field").EditEnded());
    for (const KeyCode ending : {KeyCode::Return, KeyCode::Tab, KeyCode::Escape}) {
        Tap("Field");
        InputQueue::Text("ab");
        InputQueue::Key(ending, true);
        // Backspace arrives in the same frame, after the key that ended the edit, and must not
        // delete the b.
        InputQueue::Key(KeyCode::Backspace, true);
        Step();
        EXPECT_FALSE(InputField::IsAnyEditing());
        // Typing outlasts editing: it holds while the ending key and then Backspace are down, and
        // still in the frame in which Backspace goes up. This keeps the rest of the app from
        // taking those keys as commands.
        std::vector<bool> typing{InputField::IsAnyTyping()};
        Step();
        typing.push_back(InputField::IsAnyTyping());
        InputQueue::Key(ending, false);
        Step();
        typing.push_back(InputField::IsAnyTyping());
        InputQueue::Key(KeyCode::Backspace, false);
        Step();
        typing.push_back(InputField::IsAnyTyping());
        Step();
        // Pressed again away from any field, it is a command.
        InputQueue::Key(KeyCode::Backspace, true);
        Step();
        typing.push_back(InputField::IsAnyTyping());
        InputQueue::Key(KeyCode::Backspace, false);
        Step(2);
        typing.push_back(InputField::IsAnyTyping());
        EXPECT_THAT(typing, ElementsAre(true, true, true, true, false, false)) << int(ending);
    }
    // The field keeps its text between rounds, so each adds another "ab". Escape ends the edit
    // like the others and does not restore the old text.
    EXPECT_THAT(ends.values, ElementsAre("ab", "abab", "ababab"));
    EXPECT_EQ(Ui<Text>("Label").Content(), "ababab");
}

TEST_F(ControlsTest, AnInputFieldEditsCharactersNotBytesAndMasksThem) {
    LoadUi(R"({"name": "Field", "rect": {"Size": [300, 40]},
        "components": {"Image": {}, "InputField": {"Label": "Label", "Masked": true, "MaxLength": 5}},
        "children": [{"name": "Label", "components": {"Text": {}}}]})");
    Recorder ends(Ui<InputField>("Field").EditEnded());
    // No field has the focus yet, so this text is lost.
    InputQueue::Text("unheard");
    Tap("Field");
    // MaxLength 5 keeps "Größe". Left moves the caret before the final e, and Backspace removes
    // the whole ß, two bytes in UTF-8, which leaves "Gröe" and four bullets.
    InputQueue::Text("Größere");
    Step();
    Stroke(KeyCode::Left);
    Stroke(KeyCode::Backspace);
    EXPECT_TRUE(InputField::IsAnyEditing());
    TapAt({5, 5});
    EXPECT_THAT(ends.values, ElementsAre("Gröe"));
    EXPECT_EQ(Ui<Text>("Label").Content(), "••••");
}

}
}
