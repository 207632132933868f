/*
 * Checks that buttons with several states show the right look, and that panels, colour schemes and
 * transitions follow them. Most tests load a small scene whose components are wired to each other
 * by name, change a state by a tap or a call, and then read which objects are active or what
 * colour a graphic has. A graphic has two colours here, its own and a tint that transitions fade,
 * so tests that look at a fade let time run first. Several cases change the lists or states while
 * the component is still working through them, since wired calls can lead back to the component
 * that made them.
 */
#include "content_framework/state/BinaryState.h"
#include "platform/ui/graphics/Image.h"
#include "ui/UiTest.h"
#include "ui/buttons/UIMultiColorTransition.h"
#include "ui/buttons/UIMultiStateButton.h"
#include "ui/color/ColorSchemedMultiStateTransition.h"
#include "ui/color/ColorSchemedObject.h"
#include "ui/panels/LinedPanel.h"
#include "ui/panels/UIPanelOpenable.h"

namespace orvanta {
namespace {

using ButtonsTest = UiTest;

// Pure channels, so that a colour read back tells which entry of kScheme it came from: red is
// normal, green highlight, and blue pressed or ColorGraphic.
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
const std::string kScheme =
    R"({"ColorSelectableNormal": "#ff0000", "ColorSelectableHighlight": "#00ff00",
    "ColorSelectablePressed": "#0000ff", "ColorSelectableDisabled": "#000000", "ColorGraphic": "#0000ff"})";

// Builds a button with the states Off (0) and On (1), each showing the child of that name. The
// fields are placed directly before _states, so a text that is not empty has to end with a comma,
// as in "_iState": 0, or the scene text is malformed.
std::string StateButton(const std::string& name, const std::string& fields = "") {
    return R"({"name": ")" + name +
           R"(", "rect": {"Size": [100, 100]}, "children": [{"name": "Off"}, {"name": "On"}],
        "components": {"Image": {}, "Button": {}, "UIMultiStateButton": {)" +
           fields + R"("_states": [{"_transform": "Off"}, {"_transform": "On"}]}}})";
}

TEST_F(ButtonsTest, AnUnsetButtonShowsItsLastStateAndWrapsOnAClick) {
    LoadUi(
        StateButton("B") +
        R"(, {"name": "Lamp", "components": {"UIMultiStateButtonEnableOnState": {"_uiMultiStateButton": "B", "_iStatesEnabled": [0]}}})");
    // With no state given, the last of the two looks is shown, state 1. The tap moves on from
    // there and wraps to 0, the one state that Lamp is enabled for.
    EXPECT_TRUE(Find("Ui/B/On").Active());
    EXPECT_FALSE(Find("Ui/Lamp").Active());
    Tap("B");
    EXPECT_TRUE(Find("Ui/B/Off").Active() && !Find("Ui/B/On").Active());
    EXPECT_TRUE(Find("Ui/Lamp").Active());
}

TEST_F(ButtonsTest, ABoundButtonOnlyAsksAndANamedButtonIsNeverHooked) {
    LoadUi(StateButton("B", R"("_mode": "Bound",)"));
    Recorder requests(Ui<UIMultiStateButton>("B").OnStateChangeRequest());
    Tap("B");
    // In the bound mode a click only asks for the next state, here (1 + 1) % 2 = 0, and the state
    // stays 1 until someone else sets it.
    EXPECT_THAT(requests.values, ElementsAre(0));
    EXPECT_EQ(Ui<UIMultiStateButton>("B").State(), 1);

    // A button named in _uiButton, even the one on the same object, is not listened to, so the tap
    // changes nothing.
    LoadUi(StateButton("B", R"("_uiButton": ".",)"));
    Tap("B");
    EXPECT_EQ(Ui<UIMultiStateButton>("B").State(), 1);
}

// The looks are replaced in place, where the holder of replaced lists keeps only their memory.
TEST_F(ButtonsTest, AButtonShowsTheLookItHadWhenAnActivationHookReplacesItsLooks) {
    // Hook's _onActivate overwrites _states with one empty look while SetState is still switching
    // objects. In the first case Lamp comes after Hook in the same look, so it would stay hidden
    // if the list were read again; in the second, the look to be hidden is the one that vanishes.
    // Bell shows that the look's own event still fires after the replacement.
    const struct {
        const char* name;
        int from;
        int to;
        const char* looks;
        const char* shown;
        const char* hidden;
    } cases[] = {
        {"the hook is in the look shown", 0, 1,
         R"([{"_transform": "Off"}, {"_transform": "On", "_transforms": ["Hook", "Lamp"],
             "_onEnable": [{"to": "Bell", "call": "SetActive", "with": true}]}])",
         "Lamp", "Off"},
        {"the hook is in a look before the one hidden", 1, 0,
         R"([{"_transform": "Off", "_transforms": ["Hook"]}, {"_transform": "On", "_transforms": ["Lamp"],
             "_onDisable": [{"to": "Bell", "call": "SetActive", "with": true}]}])",
         "Off", "Lamp"},
    };
    // Both modes are run because they switch the objects in different ways, and the hook can
    // strike within either.
    for (const char* mode : {"SequentialSetActive", "DisableAllEnableActive"}) {
        for (const auto& [name, from, to, looks, shown, hidden] : cases) {
            SCOPED_TRACE(std::string(mode) + ", " + name);
            // The text goes through fmt, so braces that belong to the scene are doubled and the
            // single pairs take the state, the mode and the looks.
            LoadUi(fmt::format(
                R"({{"name": "B", "children": [{{"name": "Off"}}, {{"name": "On"}}, {{"name": "Lamp", "active": false}},
                {{"name": "Bell", "active": false}}, {{"name": "Hook", "active": false, "components": {{
                    "LifecycleEvent": {{"_onActivate": [{{"to": "..", "call": "_states", "with": [{{}}]}}]}}}}}}],
                "components": {{"UIMultiStateButton": {{"_iState": {}, "_setMode": "{}", "_states": {}}}}}}})",
                from, mode, looks));
            Ui<UIMultiStateButton>("B").SetState(to);
            EXPECT_TRUE(Find(std::string("Ui/B/") + shown).Active());
            EXPECT_FALSE(Find(std::string("Ui/B/") + hidden).Active());
            EXPECT_TRUE(Find("Ui/B/Bell").Active());
        }
    }
}

// The state is chosen before the coming change is told, whose listener may leave fewer looks.
TEST_F(ButtonsTest, AButtonWhoseLooksAreReplacedAsItsStateIsGoingToChangeShowsOneThatIsLeft) {
    // SetStateForce(2) finds three looks, but the listener leaves one or none. With one left, the
    // only state that has a look is 0, so that is stored and told. With none left there is nothing
    // to fit the state to, and 2 stays.
    const struct {
        const char* looks;
        int stored;
    } cases[] = {{"[{}]", 0}, {"[]", 2}};
    for (const auto& [looks, stored] : cases) {
        SCOPED_TRACE(looks);
        LoadUi(fmt::format(
            R"({{"name": "B", "children": [{{"name": "Off"}}, {{"name": "On"}}, {{"name": "Third"}}],
            "components": {{"UIMultiStateButton": {{"_iState": 0, "_setMode": "DisableAllEnableActive",
                "_eUIMultiStateButtonStartState": "DontSet",
                "_states": [{{"_transform": "Off"}}, {{"_transform": "On"}}, {{"_transform": "Third"}}],
                "_onStateIsGoingToChangeScene": [{{"to": ".", "call": "_states", "with": {}}}]}}}}}})",
            looks));
        auto& button = Ui<UIMultiStateButton>("B");
        std::vector<int> told;
        button.OnStateChanged().Add(nullptr,
                                    [&](platform::Object*, int state) { told.push_back(state); });
        button.SetStateForce(2);
        EXPECT_EQ(button.State(), stored);
        EXPECT_THAT(told, ElementsAre(stored));
        EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
        // The listener holds a reference to told, which ends with this pass of the loop, so it has
        // to be taken off before then. It was added with a null owner and is removed by the same.
        button.OnStateChanged().RemoveAll(nullptr);
    }
}

// Adding 1 to 2147483647 overflows an int, which is undefined behaviour in C++, so the next state
// has to be found without that sum. The bound button reduces first: 2147483647 leaves 1 when
// divided by the three states, and the next is 2. The self-driven button goes to 0. The bound one
// keeps its stored number, as it only asks.
TEST_F(ButtonsTest, AClickOnAButtonInTheLargestStateMovesOnWithoutOverflowing) {
    const struct {
        const char* mode;
        int state;
        int asked;
    } cases[] = {{"SelfDriven", 0, 2147483647}, {"Bound", 2147483647, 2}};
    for (const auto& [mode, state, asked] : cases) {
        SCOPED_TRACE(mode);
        LoadUi(fmt::format(
            R"({{"name": "B", "rect": {{"Size": [100, 100]}}, "children": [{{"name": "A"}}, {{"name": "B"}}, {{"name": "C"}}],
            "components": {{"Image": {{}}, "Button": {{}}, "UIMultiStateButton": {{"_mode": "{}", "_eUIMultiStateButtonStartState": "DontSet",
                "_iState": 2147483647, "_states": [{{"_transform": "A"}}, {{"_transform": "B"}}, {{"_transform": "C"}}]}}}}}})",
            mode));
        Recorder requests(Ui<UIMultiStateButton>("B").OnStateChangeRequest());
        Tap("B");
        EXPECT_EQ(Ui<UIMultiStateButton>("B").State(), state);
        // Only the bound case has its request compared; for the other the resulting state is what
        // counts.
        if (std::string_view(mode) == "Bound") {
            EXPECT_THAT(requests.values, ElementsAre(asked));
        }
    }
}

TEST_F(ButtonsTest, APanelFollowsItsButtonAndClosesItsRival) {
    LoadUi(StateButton("B", R"("_iState": 0,)") + R"(,
        {"name": "Rival", "components": {"Animator": {"Flags": ["Open"]}, "UIPanelOpenable": {"_animatorPanel": "."}}},
        {"name": "Panel", "components": {"Animator": {}, "UIPanelOpenable": {"_animatorPanel": "."},
            "UIPanelOpenableBind": {"_uiPanelOpenable": ".", "_uiMultiStateButton": "B", "_uiPanelOpenableBindClose": ["Rival"]}}})");
    // The tap takes B from 0 to 1, which opens Panel and through its bind closes Rival, whose
    // animator started with the Open flag.
    Tap("B");
    EXPECT_TRUE(Ui<UIPanelOpenable>("Panel").Open());
    EXPECT_FALSE(Ui<UIPanelOpenable>("Rival").Open());
    // The bind works both ways: closing the panel directly puts the button back to 0.
    Ui<UIPanelOpenable>("Panel").TogglePanel();
    EXPECT_EQ(Ui<UIMultiStateButton>("B").State(), 0);
}

TEST_F(ButtonsTest, BindsThatLeadBackToTheirPanelStopOnceAndKeepEachButtonWithItsPanel) {
    // Writes a button and its panel, with a bind that both opens and closes the next panel. Since
    // next can lead round to the panel itself, a change would run in a circle if the bind did not
    // stop it.
    const auto panel = [](const std::string& name, const std::string& next) {
        return StateButton("B" + name, R"("_iState": 0,)") + R"(, {"name": ")" + name +
               R"(", "components": {"Animator": {}, "UIPanelOpenable": {"_animatorPanel": "."},
               "UIPanelOpenableBind": {"_uiPanelOpenable": ".", "_uiMultiStateButton": "B)" +
               name + R"(", "_uiPanelOpenableBindOpen": [")" + next +
               R"("], "_uiPanelOpenableBindClose": [")" + next + R"("]}}})";
    };
    // The ring of one names itself through "."; the ring of three goes P to Q to R and back to P,
    // so the loop is met only after two other binds.
    for (const std::vector<std::string>& ring :
         {std::vector<std::string>{"P"}, std::vector<std::string>{"P", "Q", "R"}}) {
        std::string panels;
        for (std::size_t index = 0; index < ring.size(); ++index) {
            const std::string next = ring.size() == 1 ? "." : ring[(index + 1) % ring.size()];
            panels += (index == 0 ? "" : ", ") + panel(ring[index], next);
        }
        SCOPED_TRACE(panels);
        LoadUi(panels);
        // Loading already meets the loop once. The text stops short of Open or Close, so it fits
        // either list. Taking the errors here leaves only those of the toggle to be counted below.
        EXPECT_THAT(log.TakeErrors(),
                    ElementsAre(testing::HasSubstr(
                        "(UIPanelOpenableBind) is called again through _uiPanelOpenableBind")));
        Ui<UIPanelOpenable>("P").TogglePanel();
        Step();
        EXPECT_THAT(log.TakeErrors(), testing::SizeIs(1)) << "the toggle meets the loop again";
        for (const std::string& name : ring) {
            // Which panels end up open is left free; what must hold is that each button agrees
            // with its own panel.
            EXPECT_EQ(Ui<UIMultiStateButton>("B" + name).State(),
                      Ui<UIPanelOpenable>(name).Open() ? 1 : 0)
                << name;
        }
    }
}

TEST_F(ButtonsTest, MultiColourFollowsAPressOffAndBackAndLooksDisabledUntilEnabled) {
    LoadUi(
        R"({"name": "B", "rect": {"Size": [100, 100]}, "children": [{"name": "Face", "components": {"Image": {}}}],
        "components": {"Button": {}, "UIMultiColorTransition": {"_uiSelectableDriver": ".",
            "_items": [{"_uiGraphic": "Face", "_colorSchemeAsset": )" +
        kScheme + "}]}}}");
    // Lets the fade finish before reading, and multiplies the graphic's own colour by its tint,
    // because a transition may use either of them.
    const auto shown = [&] {
        Run(0.2f);
        return Ui<Image>("Face").GetColor() * Ui<Image>("Face").Tint();
    };
    Hover({640, 360});
    MouseButton(true);
    EXPECT_EQ(shown(), kBlue);
    // The pointer leaves with the button still held, which shows the highlight colour. Only the
    // release out there brings back the normal one.
    Hover({10, 10});
    EXPECT_EQ(shown(), kGreen);
    MouseButton(false);
    EXPECT_EQ(shown(), kRed);

    Ui<Button>("B").SetInteractable(false);
    Hover({640, 360});
    EXPECT_EQ(shown(), Color::Black());
    Find("Ui/B/Face").SetActive(false);
    Find("Ui/B/Face").SetActive(true);
    EXPECT_EQ(shown(), Color::Black()) << "hidden and shown again, it still looks disabled";
    Ui<Button>("B").SetInteractable(true);
    Hover({10, 10});
    EXPECT_EQ(shown(), kRed);

    // A fade that deactivation cuts short ends at its target, and the listener for that stays on
    // the graphic's object when the transition goes, which gives the first colour back.
    Hover({640, 360});
    // Read without running time first, so the fade to green has begun but is not over. Hiding the
    // object must then finish it at once.
    EXPECT_NE(Ui<Image>("Face").Tint(), kGreen);
    Find("Ui/B/Face").SetActive(false);
    EXPECT_EQ(Ui<Image>("Face").Tint(), kGreen);
    EXPECT_TRUE(Find("Ui/B/Face").GetComponent<UIMultiColorTransitionItem::DeactivatedEvent>());
    platform::DestroyNow(Find("Ui/B").GetComponent<UIMultiColorTransition>());
    // White is the neutral tint, so the graphic shows its own colour again once the transition is
    // gone.
    EXPECT_EQ(Ui<Image>("Face").Tint(), Color::White());
    EXPECT_TRUE(Find("Ui/B/Face").GetComponent<UIMultiColorTransitionItem::DeactivatedEvent>());
}

TEST_F(ButtonsTest, SchemesColourWhatNamesTheirKeyAndFollowTheButtonsState) {
    Load(
        R"({"assets": {"key": {"type": "SOColorSchemeReference"}, "other": {"type": "SOColorSchemeReference"}}, "objects": [
      {"name": "Ui", "rect": {}, "components": {"Canvas": {}, "ColorSchemeManager": {"_collection": {
          "_colors": [{"_key": "#key", "_value": "#00ff00"}], "_colorSchemes": [{"_key": "#key", "_value": )" +
        kScheme + R"(}]}}},
       "children": [
        {"name": "Known", "components": {"Text": {}, "ColorSchemedGraphic": {"_ID": "#key", "_graphic": "."}}},
        {"name": "Shaded", "components": {"Image": {}, "DropShadow": {}, "ColorSchemedShadow": {"_ID": "#key", "_effect": "."}}},
        {"name": "Unknown", "components": {"Text": {}, "ColorSchemedGraphic": {"_ID": "#other", "_graphic": "."}}},
        {"name": "Linked", "components": {"Text": {}, "UIColorScheme": {"colorSchemeLinks": [
            {"_uiBehaviour": ":Text", "_colorSchemeSet": "Normal", "_colorSchemeAsset": )" +
        kScheme + R"(}, {}]}}},
        {"name": "B", "components": {"Image": {}, "UIButtonExtendTransition": {},
            "ColorSchemedSelectable": {"_ID": "#key", "_selectable": ".", "_colorSchemeSet": "Pressed"},
            "ColorSchemedMultiStateTransition": {"_items": [{"_ID": "#key", "_graphic": "Known"}]},
            "UIMultiStateTransition": {"_transitions": [{"m_TargetGraphic": "Unknown", "m_Colors": {"Disabled": "#0000ff"}}]}}}]}]})");
    Step();
    // Known gets its own colour from the manager's _colors entry, and its tint from the transition
    // on B, whose normal colour in the scheme is red.
    EXPECT_EQ(Ui<Text>("Known").GetColor(), kGreen);
    EXPECT_EQ(Ui<Text>("Known").Tint(), kRed);
    EXPECT_EQ(Ui<DropShadow>("Shaded").GetColor(), kGreen);
    // No entry exists for the key other, so the text keeps its default colour.
    EXPECT_EQ(Ui<Text>("Unknown").GetColor(), Graphic::kInk);
    // Blue is the scheme's ColorGraphic; the selectable's normal colour would be red. The second,
    // empty link causes the one failure that is logged.
    EXPECT_EQ(Ui<Text>("Linked").GetColor(), kBlue);
    EXPECT_EQ(log.Count("apply color scheme failed on Linked"), 1);
    // The set Pressed touches only that colour of the button and leaves the normal one white.
    EXPECT_EQ(Ui<Button>("B").Colors().pressed, kBlue);
    EXPECT_EQ(Ui<Button>("B").Colors().normal, Color::White());

    Ui<Button>("B").SetInteractable(false);
    Run(0.2f);
    // One state change reaches both transitions: Known takes black from the scheme, Unknown the
    // blue written for it in m_Colors.
    EXPECT_EQ(Ui<Text>("Known").Tint(), Color::Black());
    EXPECT_EQ(Ui<Text>("Unknown").Tint(), kBlue);
}

TEST_F(ButtonsTest, ALinedPanelShowsOneCornerWithItsLocalisedText) {
    SetUpLanguages();
    LoadUi(
        R"({"name": "P", "children": [{"name": "L", "components": {"Text": {}}}, {"name": "R", "components": {"Text": {}}}],
        "components": {"LinedPanel": {"_goTopLeft": "L", "_goTopRight": "R", "_textsTop": ["R"], "_textsBottom": ["L"], "_quadrantInitial": "TopRight"},
                       "LocalisedLinedPanel": {"_reference": ".", "_sID": "A", "_setTop": true}}})");
    // TopRight is the initial corner, so the top left object is off. The localised text goes only
    // to the top texts, which leaves L empty.
    EXPECT_FALSE(Find("Ui/P/L").Active());
    EXPECT_EQ(Ui<Text>("R").Content(), "Dach");
    EXPECT_EQ(Ui<Text>("L").Content(), "");
}

TEST_F(ButtonsTest, ABinaryStateSwitchesAButtonWhoseNewLookTakesTheStatesColour) {
    LoadUi(
        R"({"name": "B", "children": [{"name": "Play", "components": {"Text": {}}}, {"name": "Pause", "components": {"Text": {}}}],
        "components": {"Image": {}, "UIButtonExtendTransition": {},
            "UIMultiStateButton": {"_states": [{"_transform": "Play"}, {"_transform": "Pause"}]},
            "UIMultiStateTransition": {"_transitions": [{"m_TargetGraphic": "Play", "m_Colors": {"Normal": "#0000ff"}}]},
            "UIMultiStateButtonMultiStateTransitionFix": {},
            "BinaryState": {"_onStateChanged": [{"call": "HandleBinaryStateChanged"}]},
            "BinaryStateChangeHandlerSetMultiStateButton": {"_uiButton": ".",
                "_binaryStateToButtonStateMappings": [{"_key": "NotActive", "_value": 0}]}}})");
    // Sets a tint without a fade that has to be replaced later. Play is hidden at this point, as a
    // button with no state given shows its last look, Pause.
    Ui<Text>("Play").CrossFadeTint(kRed, 0);
    // False is mapped through NotActive to button state 0, which shows Play, and the new look then
    // takes the normal blue instead of keeping its red.
    Ui<BinaryState>("B").SetState(false);
    Run(0.2f);
    EXPECT_TRUE(Find("Ui/B/Play").Active());
    EXPECT_EQ(Ui<Text>("Play").Tint(), kBlue);
}

TEST_F(ButtonsTest, AWatchedGraphicTakesTheStatesColourAfterTheItemsAreReplaced) {
    LoadUi(
        R"({"name": "B", "children": [{"name": "One", "components": {"Text": {}}}, {"name": "Two", "components": {"Text": {}}}],
        "components": {"Image": {}, "UIButtonExtendTransition": {}, "ColorSchemedMultiStateTransition": {"_monitorActiveChanged": true,
            "_items": [{"_graphic": "One", "ColorScheme": {"ColorSelectableNormal": "#ff0000"}},
                       {"_graphic": "Two", "ColorScheme": {"ColorSelectableNormal": "#ff0000"}}]}}})");
    auto& transition = Ui<ColorSchemedMultiStateTransition>("B");
    // The new list is built before the call, so the item is taken while the old list still stands.
    // Two moves from index 1 to index 0, the place that One had.
    transition.SetItems({transition.Items()[1]});
    for (const char* name : {"One", "Two"}) {
        Find(std::string("Ui/B/") + name).SetActive(false);
        Ui<Text>(name).SetTint(Color::White());
    }
    // One is no longer an item, so showing it must not colour the item that now has its old index.
    // Showing Two still has to.
    Find("Ui/B/One").SetActive(true);
    EXPECT_EQ(Ui<Text>("Two").Tint(), Color::White());
    Find("Ui/B/Two").SetActive(true);
    EXPECT_EQ(Ui<Text>("Two").Tint(), kRed);
}

}
}
