/*
 * Checks how the UI keeps pointer and key input from the rest of the app. The tests load a scene
 * from text, send it taps, drags, hovers or key strokes, and read the outcome from the camera,
 * from UIRaycaster or from counters hooked to events. UIRaycaster is asked three questions of
 * growing width: whether a point is over a registered object, over a canvas that holds one, or
 * over UI of whatever kind. The pop-up tests make sure that what OnUIOutsideClick takes for inside
 * stays right when the pop-up is hidden and shown.
 */
#include "input_camera/input/InputProcessor.h"
#include "input_camera/orbit/CameraOrbit.h"
#include "support/Scaling.h"
#include "ui/UiTest.h"
#include "ui/blocking/OnUIOutsideClick.h"
#include "ui/blocking/UIGraphicsHitCheck.h"
#include "ui/blocking/UIRaycasterInputPorcessorRegister.h"

namespace orvanta {
namespace {

using BlockingTest = UiTest;

// Panel covers x from 0 to 300 and Decor x from 0 to 600, but Decor is only 100 high, around y
// 360. So both lie under (150, 360), with the later sibling Decor on top, only Decor under (500,
// 360), and neither under (500, 100). The text is a run of list members without brackets, so
// further objects are appended with a leading comma.
const std::string kPanels = R"(
    {"name": "Panel", "template": "templates/ui/panel", "rect": {"Anchor": "Left", "Width": 300}},
    {"name": "Decor", "rect": {"Anchor": "Left", "Size": [600, 100]}, "components": {"Image": {}}})";

TEST_F(BlockingTest, ADragThatStartsOnAPanelDoesNotMoveTheCamera) {
    LoadUi(kPanels, R"({"name": "View", "template": "templates/orbit_preset"},
        {"name": "Orbit", "template": "templates/orbit_camera", "with": {"preset": "View"}, "components": {"ToolCamera": {"_stateOnCreate": "Active"}}})");
    Step(2);
    // The angle is read anew before each drag, so the second measurement does not include what the
    // first one left.
    const auto turnBy = [&](Vector2 from) {
        const float before = Get<CameraOrbit>("Orbit/Camera").Azimut();
        Drag(from, from + Vector2(400, 0));
        Run(2);
        return std::abs(Get<CameraOrbit>("Orbit/Camera").Azimut() - before);
    };
    // This drag ends at x 550, far off the panel: where it starts decides, not where it goes.
    EXPECT_LT(turnBy({150, 100}), 0.01f);
    EXPECT_GT(turnBy({500, 100}), 20);
}

TEST_F(BlockingTest, ARegisteredObjectBlocksEvenUnderOthersAndOnlyWhileActive) {
    LoadUi(kPanels + R"(, {"name": "Bare", "components": {"UIBlockable": {}}})");
    const UIRaycaster& raycaster = *UIRaycaster::Instance();
    EXPECT_EQ(log.Count("Bare has no UI graphic"), 1);
    EXPECT_TRUE(raycaster.PointerOverBlockable({150, 360}));
    EXPECT_FALSE(raycaster.PointerOverBlockable({500, 360}));
    // Decor is not registered itself, but it shares its canvas with Panel, which is.
    EXPECT_TRUE(raycaster.PointerOverRegisteredRaycaster({500, 360}));

    Find("Ui/Panel").SetActive(false);
    // Bare is still active and on this canvas, but without a graphic it does not count as
    // registered.
    EXPECT_FALSE(raycaster.PointerOverRegisteredRaycaster({500, 360}));
    EXPECT_TRUE(UIRaycaster::PointerOverAnyUI({500, 360}));
}

// Each object that registers or leaves is looked for among those its canvas holds, and so is each
// object under the pointer; each canvas among those that hold objects.
TEST_F(BlockingTest, ManyRegisteredObjectsCostLinearlyToHoldAndToCheck) {
    // With one canvas the number of objects in it grows; with a canvas each, the number of
    // canvases does. Both searches are measured this way.
    for (const std::string_view canvas : {"", R"("Canvas": {}, )"}) {
        SCOPED_TRACE(canvas.empty() ? "one canvas" : "a canvas each");
        // The work leaves the objects as they were, so a scene serves each run of its size.
        int loaded = 0;
        const double growth = GrowthOverFourfold(600, [&](int count) {
            std::string blocks;
            for (int index = 0; index < count; ++index) {
                blocks +=
                    fmt::format(R"({}{{"name": "B{}", "rect": {{"Anchor": "Left", "Width": 300}},
                    "components": {{{}"Image": {{}}, "UIBlockable": {{}}}}}})",
                                index == 0 ? "" : ",", index, canvas);
            }
            // std::exchange stores the new size and yields the old one, so the scene is loaded
            // only when the size differs from that of the call before.
            if (std::exchange(loaded, count) != count) {
                LoadUi(
                    fmt::format(R"({{"name": "Blocks", "rect": {{}}, "children": [{}]}})", blocks));
            }
            return [this] {
                SceneObject& blocks = Find("Ui/Blocks");
                // Switching the parent off and on makes every block leave and register again. The
                // checks in between prove that both really happened.
                for (int round = 0; round < 4; ++round) {
                    blocks.SetActive(false);
                    EXPECT_FALSE(UIRaycaster::Instance()->PointerOverBlockable({150, 360}));
                    EXPECT_FALSE(
                        UIRaycaster::Instance()->PointerOverRegisteredRaycaster({150, 360}));
                    blocks.SetActive(true);
                    EXPECT_TRUE(UIRaycaster::Instance()->PointerOverBlockable({150, 360}));
                }
            };
        });
        EXPECT_LT(growth, kMostLinearGrowth);
        // All blocks cover the same place, so with only B7 left active the answer has to come from
        // it.
        for (Transform* block : Find("Ui/Blocks").GetTransform().Children()) {
            block->Owner().SetActive(block->Owner().Name() == "B7");
        }
        EXPECT_TRUE(UIRaycaster::Instance()->PointerOverBlockable({150, 360}));
        Find("Ui/Blocks/B7").SetActive(false);
        EXPECT_FALSE(UIRaycaster::Instance()->PointerOverBlockable({150, 360}));
        EXPECT_FALSE(UIRaycaster::Instance()->PointerOverRegisteredRaycaster({150, 360}));
    }
}

TEST_F(BlockingTest, PressesOverUiAreConsumedUntilTheRegisterIsRemoved) {
    LoadUi(kPanels, R"({"name": "Register", "components": {
        "UIRaycasterInputPorcessorRegister": {"_items": [{"_eventType": "PointerDown|PointerUp"}]},
        "UIGraphicsHitCheck": {"_gos": ["Ui/Panel"]}}})");
    Recorder hits(Get<UIGraphicsHitCheck>("Register").OnHit());
    Recorder misses(Get<UIGraphicsHitCheck>("Register").OnMiss());
    int heard = 0;
    InputProcessor::Instance()->RegisterPointerDown({nullptr, [&] { ++heard; }});
    // The first tap is a hit. The second lands on Decor, which _gos does not name, so it is a
    // miss, yet it is consumed too because the canvas holds a registered object.
    TapAt({150, 360});
    TapAt({500, 360});
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(std::pair(hits.Count(), misses.Count()), std::pair(1, 1));

    // No UI lies at x 900, so this press is heard while the register still exists; the one on
    // Panel after its removal makes two.
    TapAt({900, 360});
    DestroyNow(&Find("Register"));
    TapAt({150, 360});
    EXPECT_EQ(heard, 2);
}

// Content may write the objects afresh; what is tested stays what was checked.
TEST_F(BlockingTest, AHitCheckKeepsTheObjectsItCheckedWhenTheyAreWrittenLater) {
    LoadUi(
        kPanels +
            R"(, {"name": "Loose", "rect": {"Anchor": "Right", "Size": [100, 100]}, "components": {"Image": {"TakesRaycasts": false}}})",
        R"({"name": "Check", "components": {"UIGraphicsHitCheck": {"_gos": ["Ui/Panel"],
               "_onMiss": [{"to": ".", "call": "_gos", "with": ["Ui/Loose"]}]}}})");
    Recorder hits(Get<UIGraphicsHitCheck>("Check").OnHit());
    // Loose covers x from 1180 to 1280 but takes no raycasts, so this tap misses and _onMiss
    // points _gos at Loose. The next tap must still find Panel.
    TapAt({1230, 360});
    TapAt({150, 360});
    EXPECT_EQ(hits.Count(), 1);
}

TEST_F(BlockingTest, OnlyARegisterWithoutAnItemArrayRemovesItself) {
    // An array that was never given differs from an empty one, and a null item still makes an
    // array.
    const struct {
        const char* fields;
        bool stays;
    } cases[] = {{"", false}, {R"("_items": [])", true}, {R"("_items": [null])", true}};
    for (const auto& [fields, stays] : cases) {
        SCOPED_TRACE(fields);
        Load(R"([{"name": "Register", "children": [{"name": "Child"}],
            "components": {"UIRaycasterInputPorcessorRegister": {)" +
             std::string(fields) + "}}}]");
        // A copy is given the same array, or none.
        SceneObject& copy = *Instantiate(Find("Register"));
        Step();
        for (const SceneObject* each : {&Find("Register"), &copy}) {
            EXPECT_EQ(each->GetComponent<UIRaycasterInputPorcessorRegister>() != nullptr, stays);
        }
    }
}

TEST_F(BlockingTest, KeysTypedIntoAFieldAreNoCommands) {
    LoadUi(R"({"name": "Field", "template": "templates/ui/input-field"})");
    int heard = 0;
    InputProcessor::Instance()->RegisterKey(EKeyState::KeyStateDown, KeyCode::Digit1,
                                            {nullptr, [&] { ++heard; }});
    // The tap puts the field in focus, so the first digit becomes text. Return ends the typing,
    // and only the second digit is heard.
    Tap("Field");
    Stroke(KeyCode::Digit1);
    Stroke(KeyCode::Return);
    Stroke(KeyCode::Digit1);
    EXPECT_EQ(heard, 1);
}

TEST_F(BlockingTest, OnlyAPressOutsideAPopUpIsReported) {
    LoadUi(
        R"({"name": "PopUp", "rect": {"Size": [200, 200]}, "components": {"Image": {}, "OnUIOutsideClick": {}},
        "children": [{"name": "Inner", "rect": {"Size": [50, 50]}, "components": {"Image": {}, "Button": {}}}]})");
    Recorder outside(Ui<OnUIOutsideClick>("PopUp").ClickedOutside());
    // Inner has a graphic of its own above that of the pop-up, but a press on a child counts as
    // inside.
    Tap("Inner");
    EXPECT_EQ(outside.Count(), 0);
    TapAt({10, 10});
    EXPECT_EQ(outside.Count(), 1);
}

TEST_F(BlockingTest, APopUpClosedByItsOwnButtonHearsTheNextTapOutside) {
    LoadUi(R"({"name": "Open", "rect": {"Anchor": "Left", "Size": [100, 100]},
        "components": {"Image": {}, "Button": {"Clicked": [{"to": "PopUp", "call": "SetActive", "with": true}]}}},
        {"name": "PopUp", "rect": {"Size": [200, 200]}, "components": {"Image": {},
            "OnUIOutsideClick": {"_clickedOutside": [{"call": "SetActive", "with": false}]}},
        "children": [{"name": "Close", "rect": {"Size": [50, 50]}, "components": {"Image": {},
            "Button": {"Clicked": [{"to": "..", "call": "SetActive", "with": false}]}}}]})");
    SceneObject& popUp = Find("Ui/PopUp");
    const Vector2 outside(1200, 100);
    TapAt(outside);
    EXPECT_FALSE(popUp.Active());

    // The finger lifts on the pop-up's own button, which hides it before the exit could reach it.
    Tap("Open");
    Tap("Close");
    ASSERT_FALSE(popUp.Active());
    Tap("Open");
    ASSERT_TRUE(popUp.Active());
    // Had the pop-up kept the pointer as inside since the tap on Close, it would ignore this tap
    // and stay open.
    TapAt(outside);
    EXPECT_FALSE(popUp.Active());
}

TEST_F(BlockingTest, APopUpShownAgainUnderTheMouseStillTakesItsOwnPresses) {
    LoadUi(
        R"({"name": "PopUp", "rect": {"Size": [200, 200]}, "components": {"Image": {}, "OnUIOutsideClick": {}},
        "children": [{"name": "Inner", "rect": {"Size": [50, 50]}, "components": {"Image": {}, "Button": {}}}]})");
    Recorder outside(Ui<OnUIOutsideClick>("PopUp").ClickedOutside());
    Hover(Area("Inner").Center());
    // Hidden and shown again at once: the mouse rests, so the pop-up hears of no new enter.
    Find("Ui/PopUp").SetActive(false);
    Find("Ui/PopUp").SetActive(true);
    MouseButton(true);
    MouseButton(false);
    EXPECT_EQ(outside.Count(), 0);
    Hover({10, 10});
    MouseButton(true);
    MouseButton(false);
    EXPECT_EQ(outside.Count(), 1);
}

}
}
