/*
 * Draws a red ball for a camera object named Eye that also carries a highlighter, then checks
 * which pixels change and which calls arrive. Items reach the highlighter by ID through a helper
 * or a component on another object, or by way of click actions, events and proxies. Picture tests
 * read the centre, which lies on the ball, and the rim just outside it, where an outline adds
 * colour. A changed list shows after the next step, so tests step before they read pixels. Where
 * routing matters and not the picture, a recording highlighter takes the place of a drawing one.
 */
#include "input_camera/click/ClickAction.h"
#include "input_camera/controller/CameraController.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/reflect/TypeRegistry.h"
#include "rendering/EffectTest.h"
#include "rendering/highlight/HighlightObjectsCreaseOutline.h"
#include "rendering/highlight/HighlightObjectsHelper.h"
#include "rendering/highlight/HighlightObjectsInterface.h"
#include "rendering/highlight/HighlightObjectsNormalOutline.h"
#include "support/Scaling.h"

namespace orvanta {
namespace {

using namespace platform;

class HighlightTest : public EffectTest {
protected:
    /// Just outside the ball, whose radius is 26 pixels.
    static constexpr int kRim = kWidth / 2 + 27;

    // The item is set after the scene is shown, because both the ball and the interface have to
    // exist by then. Other also carries a switched-off camera, so that a test can draw a second
    // view without a highlighter, or move the highlighter there.
    void ShowBall(std::string_view highlighter) {
        Show(Shape("Ball", "#ff0000", R"("position": [0, 0, 2.06])", "Sphere") +
                 R"(, {"name": "Other", "components": {"Camera": {"Enabled": false},
                    "HighlightObjectsInterface": {"_scriptID": "Main"}}})",
             highlighter);
        Get<HighlightObjectsInterface>("Other").SetItemHierarchy(&Find("Ball"));
        Step();
    }

    // Green for the outline and blue for the overlay keep the two parts apart from each other and
    // from the red ball. The mode goes into the scene text as it stands, so modes joined with a
    // bar work too.
    void ShowBallInMode(std::string_view mode) {
        ShowBall(fmt::format(
            R"("HighlightObjectsNormalOutline": {{"_id": "Main", "_eHighlightMode": "{}",
            "_colorOutline": "#00ff00", "_colorOverlay": "#0000ff"}})",
            mode));
    }
};

/// Writes down each call that reaches it, before any rule of a real highlighter applies.
class CallLog final : public HighlightObjects {
public:
    void SetItems(const HighlightObjectsItems& items) override { Note("SetItems", items); }
    // One item is wrapped in a list of one so that it is written like the others; the operation's
    // name still tells which override was reached.
    void AddItem(const HighlightObjectsItem& item) override { Note("AddItem", {item}); }
    void RemoveItem(const HighlightObjectsItem& item) override { Note("RemoveItem", {item}); }
    void AddItems(const HighlightObjectsItems& items) override { Note("AddItems", items); }
    void RemoveItems(const HighlightObjectsItems& items) override { Note("RemoveItems", items); }
    Component* CopyTo(SceneObject&) override { return nullptr; }
    Component* MoveTo(SceneObject&) override { return nullptr; }

    // Read when the type is registered, which has to happen before scene text can name it.
    static void Describe(TypeBuilder<CallLog>& type) { type.Base<HighlightObjects>(); }

    // In order of arrival, one entry for each call, such as "AddItems Part/3" for the object Part
    // with mask 3.
    std::vector<std::string> calls;

private:
    // An empty list still leaves an entry with just the operation's name, which sets a call with
    // nothing apart from no call at all. Each item must have an object, since its name is read.
    void Note(std::string_view operation, const HighlightObjectsItems& items) {
        std::string call(operation);
        for (const HighlightObjectsItem& item : items) {
            call += fmt::format(" {}/{}", item.SceneObject->Name(), item.SelectedMaterialsMask);
        }
        calls.push_back(call);
    }
};

TEST_F(HighlightTest, TheHelperReachesTheHighlighterOfAnIDAndLeavesOutWhatHoldsNothing) {
    Load(R"([{"name": "Part", "children": [{"name": "Screw"}]}])");
    auto& highlighter = Add<CallLog>();
    // The helper finds a highlighter by this ID, so it has to be set before the first row runs;
    // the row that asks for "Other" must reach nothing.
    highlighter.SetID("Main");
    SceneObject* part = &Find("Part");
    const HighlightObjectsItems one{{part, 3}};
    using Helper = HighlightObjectsHelper;
    // What the log must hold after the call; an empty text means that the highlighter was not
    // called.
    struct Case {
        std::function<void()> call;
        const char* reached;
    };
    // Setting an empty list must get through, because that is how a highlighter is cleared, while
    // adding or removing an empty list changes nothing and is left out. A null object is left out
    // even by the set calls, so it does not clear what is there. 2147483647 has all 31 lower bits
    // set and is the mask that the hierarchy calls give to each object.
    const std::vector<Case> cases{
        {[&] { Helper::SetItems("Main", one); }, "SetItems Part/3"},
        {[&] { Helper::SetItems("Main", {}); }, "SetItems"},
        {[&] { Helper::ClearItems("Main"); }, "SetItems"},
        {[&] { Helper::AddItems("Main", one); }, "AddItems Part/3"},
        {[&] { Helper::AddItems("Main", {}); }, ""},
        {[&] { Helper::RemoveItems("Main", one); }, "RemoveItems Part/3"},
        {[&] { Helper::RemoveItems("Main", {}); }, ""},
        {[&] { Helper::AddItems("Other", one); }, ""},
        {[&] { Helper().AddItem("Main", part, 3); }, "AddItems Part/3"},
        {[&] { Helper().AddItemHierarchy("Main", part); },
         "AddItems Part/2147483647 Screw/2147483647"},
        {[&] { Helper().SetItem("Main", part, 3); }, "SetItems Part/3"},
        {[&] { Helper().SetItemHierarchy("Main", part); },
         "SetItems Part/2147483647 Screw/2147483647"},
        {[&] { Helper().RemoveItem("Main", part, 3); }, "RemoveItems Part/3"},
        {[&] { Helper().RemoveItemHierarchy("Main", part); },
         "RemoveItems Part/2147483647 Screw/2147483647"},
        {[&] { Helper().AddItem("Main", nullptr, 3); }, ""},
        {[&] { Helper().AddItemHierarchy("Main", nullptr); }, ""},
        {[&] { Helper().SetItem("Main", nullptr, 3); }, ""},
        {[&] { Helper().SetItemHierarchy("Main", nullptr); }, ""},
        {[&] { Helper().RemoveItem("Main", nullptr, 3); }, ""},
        {[&] { Helper().RemoveItemHierarchy("Main", nullptr); }, ""},
    };
    for (std::size_t row = 0; row < cases.size(); ++row) {
        // Otherwise a row would also see the calls of the rows before it.
        highlighter.calls.clear();
        cases[row].call();
        // Joining the whole log makes a row fail on a second call as well as on a wrong one.
        EXPECT_EQ(fmt::format("{}", fmt::join(highlighter.calls, ", ")), cases[row].reached)
            << "row " << row;
    }
}

// Runs the same clicks through an action that casts a ray and through one that looks up object
// IDs, on a scene that carries what both need.
TEST_F(HighlightTest, AClickHighlightsWhatItHitsAndAMissClearsThat) {
    for (const char* action :
         {R"("ClickActionHighlight": {"_layerMask": 1, "_fRaycastDistance": 9})",
          R"("ClickActionHighlightByObjectID": {})"}) {
        SCOPED_TRACE(action);
        Show(Shape("Ball", "#ff0000", R"("position": [0, 0, 2.06])", "Sphere") +
                 R"(, {"name": "Picker", "components": {
                    "CameraManagerInterface": {"_cameraControllers": ["Eye"], "_cameraControllerMain": "Eye"},
                    "ObjectIDManager": {"_objectIDCamera": ".", "_objectIDs": [{"_componentReference": "Ball:Transform"}]},
                    "ObjectIDCameraObjectIDManagerBind": {"_objectIDCamera": ".", "_objectIDManager": "."},
                    "ObjectIDCamera": {"_shaderObjectID": "shaders/picking/ObjectID.shader"},)" +
                 action + "}}",
             R"("NullCameraController": {}, "HighlightObjectsNormalOutline": {
                "_eHighlightMode": "OutlineNormal", "_colorOutline": "#00ff00"})");
        // The ray needs a collider to hit. The ID lookup finds the ball through the manager's
        // entry for its Transform instead.
        Find("Ball").AddComponent<SphereCollider>();
        // The hit comes first, so that the miss has an outline to clear; the other way round, the
        // miss would pass even if it did nothing.
        for (const bool hits : {true, false}) {
            // The return value says whether the click hit something. The point (4, 4) lies in a
            // corner, well away from the ball.
            EXPECT_EQ(Get<ClickAction>("Picker").CheckConsume(&Get<CameraController>("Eye"),
                                                              hits ? kCenter : Vector2(4)),
                      hits);
            Step();
            EXPECT_THAT(Pixel(kRim, kHeight / 2), IsColor(hits ? kGreen : Color::Black()));
        }
    }
}

TEST_F(HighlightTest, EachModeShowsItsPartsForOneCameraOnly) {
    struct Case {
        const char* mode;
        Color center;
        Color rim;
    };
    // Overlay mixes three tenths of blue into seven tenths of the ball's red, which gives (0.7, 0,
    // 0.3). Ghost keeps the blue share and drops the red. The last row joins two modes and must
    // show both parts at once.
    for (const Case& row : {Case{"OutlineNormal", kRed, kGreen},
                            {"Overlay", {0.7f, 0, 0.3f}, Color::Black()},
                            {"Ghost", {0, 0, 0.3f}, Color::Black()},
                            {"OutlineNormal|Overlay", {0.7f, 0, 0.3f}, kGreen}}) {
        SCOPED_TRACE(row.mode);
        ShowBallInMode(row.mode);
        KeepPicture(fmt::format("highlight-{}", row.mode));
        EXPECT_THAT(CenterPixel(), IsColor(row.center));
        EXPECT_THAT(Pixel(kRim, kHeight / 2), IsColor(row.rim));

        // Draws the same ball through the camera without a highlighter. The pixels read next come
        // from this picture, so whatever the highlighter changes while it draws for Eye must not
        // show here.
        Get<Camera>("Other").Render();
        EXPECT_THAT(CenterPixel(), IsColor(kRed));
        EXPECT_THAT(Pixel(kRim, kHeight / 2), IsColor(Color::Black()));
    }
}

TEST_F(HighlightTest, AnEntryGoesOnlyWithItsOwnMaskAndLeavesTheMaterial) {
    ShowBallInMode("Overlay");
    const Material* original = Get<Renderer>("Ball").SharedMaterial();
    auto& highlighter = Get<HighlightObjectsNormalOutline>("Eye");
    // A Ref does not keep the material alive and tests false once it is destroyed, which lets the
    // test see the copy go.
    const Ref<Material> copy = highlighter.Items().front().MaterialsTmp.front().Get();
    auto& wiring = Get<HighlightObjectsInterface>("Other");
    // The entry made by ShowBall has the mask of a hierarchy call. Adding and removing the ball
    // with mask 1 must therefore leave that entry in place.
    wiring.SetMaterialIndexMask(1);
    wiring.AddItem(&Find("Ball"));
    wiring.RemoveItem(&Find("Ball"));
    EXPECT_EQ(highlighter.Items().size(), 1u);

    // This call carries the mask that the entry was made with, so the entry goes. With its list
    // empty the highlighter switches itself off and destroys its copy, and the renderer still has
    // the material it began with.
    wiring.RemoveItemHierarchy(&Find("Ball"));
    Step();
    EXPECT_FALSE(highlighter.Enabled());
    EXPECT_FALSE(copy);
    EXPECT_EQ(Get<Renderer>("Ball").SharedMaterial(), original);
    EXPECT_THAT(CenterPixel(), IsColor(kRed));
}

TEST_F(HighlightTest, AMovedHighlighterKeepsItsItems) {
    ShowBallInMode("OutlineNormal");
    Get<HighlightObjects>("Eye").MoveTo(Find("Other"));
    // Other's camera starts switched off, and the moved highlighter needs it to draw. The outline
    // then comes from items that nobody has set again.
    Get<Camera>("Other").SetEnabled(true);
    Step(2);
    EXPECT_EQ(Find("Eye").GetComponent<HighlightObjects>(), nullptr);
    EXPECT_THAT(Pixel(kRim, kHeight / 2), IsColor(kGreen));
}

TEST_F(HighlightTest, ACreaseOutlineHidesBehindThingsOnlyWhenOccluded) {
    for (const bool occluded : {true, false}) {
        // Mode 0 lets nearer things hide the outline; mode 1 draws it over them.
        ShowBall(
            fmt::format(R"("HighlightObjectsCreaseOutline": {{"_id": "Main", "_fCreaseSpread": 6,
            "_fCreaseIntensity": 4, "_colorOutlineCrease": "#00ff00", "_eCreaseOutlineMode": {}}})",
                        occluded ? 0 : 1));
        KeepPicture("highlight-crease");
        EXPECT_GT(Pixel(kRim, kHeight / 2).g, 0.5f);
        EXPECT_THAT(CenterPixel(), IsColor(kRed));
        // Drawing the highlight must leave the ball on the layer it started on.
        EXPECT_EQ(Find("Ball").Layer(), 0);

        // The copy stands at depth 1 in front of the ball at 2.06, so it looks larger and covers
        // the rim. It is not highlighted itself, so green at the rim can come only from the
        // outline of the ball behind it.
        SceneObject& cover = *Instantiate(Find("Ball"));
        cover.GetTransform().SetPosition({0, 0, 1});
        Step();
        EXPECT_EQ(Pixel(kRim, kHeight / 2).g > 0.5f, !occluded);
    }
}

TEST_F(HighlightTest, ACreaseOutlineSwitchesBackWhatItSwitchedOnWhenAHookEmptiesItsList) {
    Show(
        R"({"name": "Ball", "active": false, "position": [0, 0, 2.06], "components": {
            "MeshRenderer": {"Shape": "Sphere", "Material": {"shader": "Unlit", "_Color": "#ff0000"}},
            "LifecycleEvent": {"_onActivate": [{"to": "Other", "call": "ClearItems"}]}}},
        {"name": "Other", "components": {"HighlightObjectsInterface": {"_scriptID": "Main"}}})",
        R"("HighlightObjectsCreaseOutline": {"_id": "Main", "_bRenderInactiveSceneObjects": true})");
    // The highlighter has to switch the inactive ball on to draw it. That fires the ball's
    // activation event, which clears the very list being worked through, and the ball must still
    // be switched off again although it is no longer listed.
    Get<HighlightObjectsInterface>("Other").SetItem(&Find("Ball"));
    Step();
    EXPECT_TRUE(Get<HighlightObjectsCreaseOutline>("Eye").Items().empty());
    EXPECT_FALSE(Find("Ball").Active());
}

TEST_F(HighlightTest, EventsReachEveryHighlighterBehindAProxy) {
    // The null entry ahead of Eye must be passed over. The event calls name no target, so they go
    // to the Hub's own proxy, and the clear event calls SetItems, which empties the list.
    Show(Shape("Ball", "#ff0000", R"("position": [0, 0, 2.06])", "Sphere") +
             R"(, {"name": "Hub", "components": {
        "HighlightObjectsProxy": {"_highlightObjects": [null, "Eye"]},
        "HighlightObjectsEventInterface": {"_onItemAdd": [{"call": "AddItems"}],
            "_onItemRemove": [{"call": "RemoveItems"}], "_onClear": [{"call": "SetItems"}]}}})",
         R"("HighlightObjectsNormalOutline": {})");
    auto& events = Get<HighlightObjectsEventInterface>("Hub");
    const auto& highlighter = Get<HighlightObjectsNormalOutline>("Eye");

    // The highlighter is enabled just while it holds items, so its state tells whether each event
    // got through. A single add is undone by a hierarchy remove, which takes both to give the ball
    // the same mask.
    events.AddItemSingle(&Find("Ball"));
    EXPECT_TRUE(highlighter.Enabled());
    events.RemoveItemHierarchy(&Find("Ball"));
    EXPECT_FALSE(highlighter.Enabled());
    events.AddItemHierarchy(&Find("Ball"));
    EXPECT_TRUE(highlighter.Enabled());
    events.Clear();
    EXPECT_FALSE(highlighter.Enabled());
}

// Proxies that list the next one twice, level under level, reach the highlighter behind them by
// more paths than there are atoms; it takes each change once.
TEST_F(HighlightTest, ProxiesThatShareProxiesPassEachChangeOnOnce) {
    // The scene text below names CallLog, so the type must be known before the scene is loaded.
    TypeRegistry::Instance().Add<CallLog>("CallLog");
    // Each level doubles the ways down, so the log can be reached by 2^24 = 16777216 paths. Eye is
    // listed once at every level, which adds up to 2^24 - 1 paths. Walking each path would take
    // far too long and repeat the calls.
    constexpr int kLevels = 24;
    std::string levels;
    for (int level = 0; level < kLevels; ++level) {
        const std::string next = level + 1 < kLevels ? fmt::format("/Level{}", level + 1) : "/Log";
        levels += fmt::format(
            R"(, {{"name": "Level{}", "components": {{"HighlightObjectsProxy": {{"_highlightObjects": ["{}", "{}", "/Eye"]}}}}}})",
            level, next, next);
    }
    Show(Shape("Ball", "#ff0000", R"("position": [0, 0, 2.06])", "Sphere") +
             R"(, {"name": "Log", "components": {"CallLog": {}}})" + levels,
         R"("HighlightObjectsNormalOutline": {})");
    auto& proxy = Get<HighlightObjectsProxy>("Level0");
    // The two calls use different masks, so the log can tell them apart, yet the highlighter
    // behind Eye ends with a single entry for the ball.
    proxy.SetItems(HighlightObjectsItem::Single(&Find("Ball"), 1));
    proxy.AddItems(HighlightObjectsItem::GetItemsForHierachy(&Find("Ball"), false));
    EXPECT_THAT(Get<CallLog>("Log").calls,
                testing::ElementsAre("SetItems Ball/1", "AddItems Ball/2147483647"));
    EXPECT_EQ(Get<HighlightObjectsNormalOutline>("Eye").Items().size(), 1u);
}

TEST_F(HighlightTest, HighlightingAHierarchyGrowsWithIt) {
    Show(R"({"name": "Root"})", R"("HighlightObjectsNormalOutline": {})");
    auto& highlighter = Get<HighlightObjectsNormalOutline>("Eye");
    // The outer function prepares n parts and returns the work to be measured, so building the
    // tree stays out of the result.
    const double growth = GrowthOverFourfold(1000, [&](int n) {
        // A frame of its own, so that measuring again makes no more objects in one frame than
        // may be made.
        Step();
        // The list is emptied before the old tree is destroyed, so that no entry is left for a
        // part that is gone.
        highlighter.SetItems({});
        DestroyNow(&Find("Root"));
        SceneObject& root = SceneObject::Create("Root");
        // Only the parts get a renderer. The highlighter is therefore expected to hold n entries
        // and not n + 1, with none for the root.
        for (int i = 0; i < n; ++i) {
            SceneObject::Create("Part", &root.GetTransform())
                .AddComponent<MeshRenderer>()
                .SetShape(Primitive::Quad);
        }
        return [&highlighter, &root, n] {
            const HighlightObjectsItems items =
                HighlightObjectsItem::GetItemsForHierachy(&root, false);
            highlighter.AddItems(items);
            // Adding the same items again must find each one present and keep the count at n. A
            // search through the list for each item would make the work grow with the square of n.
            highlighter.AddItems(items);
            EXPECT_EQ(highlighter.Items().size(), static_cast<std::size_t>(n));
            highlighter.RemoveItems(items);
            EXPECT_TRUE(highlighter.Items().empty());
        };
    });
    EXPECT_LT(growth, kMostLinearGrowth);
}

TEST_F(HighlightTest, ACreaseSoftnessFromContentIsClampedBeforeItSetsThePassesOfEachFrame) {
    // The highest value taken is 32, so at most 64 blurs run in a frame instead of 400000. The
    // value is reported as well as clamped.
    ShowBall(R"("HighlightObjectsCreaseOutline": {"_id": "Main", "_iCreaseSoftness": 200000})");
    EXPECT_THAT(log.TakeErrors(),
                testing::ElementsAre(testing::HasSubstr(
                    "_iCreaseSoftness is 200000, which it takes only from 0 to 32")));
    // Each pass blurs the whole picture twice, every frame.
    Step(3);
}

}
}
