/*
 * Drives the shell's navigation from end to end: a chapter changes the scene stack, listeners may
 * still alter the entry on top, and the scene of that entry is loaded. Around this come the parts
 * that follow the stack or feed it, such as the menu bar, argument buttons, click actions and the
 * start screen, and widgets such as galleries and labels. The stack is one shared object, so tests
 * that add listeners by hand take them off again. Several tests let content call back into work
 * under way, by rewriting a list in use or by loading further scenes.
 */
#include "content_framework/localisation/UILocalisedText.h"
#include "content_framework/notifications/NotificationMessageManager.h"
#include "core/components/SceneManagementMethods.h"
#include "input_camera/click/ClickAction.h"
#include "input_camera/controller/CameraController.h"
#include "platform/bundle/BundleWriter.h"
#include "platform/reflect/JsonRecord.h"
#include "platform/scene/Scenes.h"
#include "platform/services/Opener.h"
#include "platform/services/WallClock.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Slider.h"
#include "resources/bundles/AssetBundleLoader.h"
#include "resources/objects/ROProductTier1.h"
#include "shell/ShellTest.h"
#include "shell/chapter/GalleryManager.h"
#include "shell/navigation/Openers.h"
#include "shell/navigation/OrderedSlot.h"
#include "shell/product/ArgumentManager.h"
#include "shell/start/OptionModule.h"
#include "shell/start/StartScreenFlow.h"
#include "support/Scaling.h"

#include <numeric>
#include <optional>

#include <set>

namespace orvanta {
namespace {

using NavigationTest = ShellTest;
using platform::Scenes;

// The listener swaps the top entry after Module was put there, and updateCheck is what loads. The
// stack must therefore tell its listeners first and read the top entry afterwards; a scene chosen
// before the event would be product.
TEST_F(NavigationTest, LoadsWhatTheListenersLeaveOnTopAndBackEndsAtTheOverview) {
    SceneStack& stack = *SceneStack::Instance();
    stack.SceneStackChanged().Add(
        &stack, [&] { stack.SceneStackList().back() = Chapters::GetSceneDataUpdate(); });
    Chapters::LoadProductStatic(EProductType::Module);
    Step();
    EXPECT_EQ(Scenes::Current().Name(), "updateCheck");

    // Left in place, the listener would also overwrite the entry on top after the Pop, and the
    // overview would not be reached. The stack's own address serves as the key under which the
    // listener was added and is removed.
    stack.SceneStackChanged().RemoveAll(&stack);
    Recorder loads(stack.SceneLoaded());
    Add<SceneStackInterface>().Pop();
    Step();
    EXPECT_EQ(loads.Count(), 1);
    EXPECT_EQ(Scenes::Current().Name(), "24h");
    EXPECT_TRUE(Chapters::IsOverviewScene());
}

// The items are listed as B, C, A with orders 5, 5, 1. A goes first for its lower order, while B
// and C tie and keep the order of the list, which gives ABC.
TEST_F(NavigationTest, TheMenuBarFollowsTheStackAndHoldsAChaptersItemsWhileItLasts) {
    Load(R"([{"name": "MenuBar", "persistent": true, "template": "templates/shell/menu-bar"},
      {"components": {"MenuBarAdd": {"_items": [
         {"_transform": "B", "_position": "Special", "_order": 5}, {"_transform": "C", "_position": "Special", "_order": 5},
         {"_transform": "A", "_position": "Special", "_order": 1}]}},
       "children": [{"name": "$n", "rect": {}, "each": [{"n": "A"}, {"n": "B"}, {"n": "C"}]}]}])");
    Step();
    const platform::Transform& slot = Find("MenuBar/Special").GetTransform();
    std::string names;
    for (const platform::Transform* item : slot.Children()) {
        names += item->Owner().Name();
    }
    EXPECT_EQ(names, "ABC");
    EXPECT_FALSE(Find("MenuBar/**/Header").Active());

    // The header is checked before a Step, so it follows the change of the stack and does not wait
    // for a later frame. The items need the two steps: they belong to the scene that is left,
    // while the persistent menu bar outlives it and must not keep them.
    Chapters::LoadOverviewSceneStatic();
    EXPECT_EQ(Get<UILocalisedText>("MenuBar/**/Header").ID(), "SCENE_OVERVIEW");
    EXPECT_FALSE(Find("MenuBar/**/btnBack").Active());
    Step(2);
    EXPECT_EQ(slot.ChildCount(), 0);
}

TEST_F(NavigationTest, ASlotTakesItemsInOrderInTimeLinearInTheirNumberAndKeepsOthersBefore) {
    using platform::SceneObject;
    using platform::Transform;
    // Gives many items the same order, so that ties are tested too. Indices 1, 2, 4, 5, 7, 8 get
    // 1, 2, 4, 5, 0, 1 and must come out as 7, 1, 8, 2, 4, 5; multiples of 3 share kLast and stay
    // in the order of adding.
    const auto orderOf = [](int index) { return index % 3 == 0 ? OrderedSlot::kLast : index % 7; };
    const auto names = [](const Transform& parent) {
        std::vector<std::string> all;
        for (const Transform* child : parent.Children()) {
            all.push_back(child->Owner().Name());
        }
        return all;
    };
    const auto expected = [&](int count) {
        std::vector<int> indices(count);
        std::iota(indices.begin(), indices.end(), 0);
        // The sort has to be stable, because items of equal order are expected in the order in
        // which they were added.
        std::ranges::stable_sort(indices, {}, orderOf);
        std::vector<std::string> all;
        for (const int index : indices) {
            all.push_back(std::to_string(index));
        }
        return all;
    };
    std::optional<OrderedSlot> slot;
    // The outer function prepares a round and returns the part to be measured. Objects, holders
    // and a fresh slot are made in the preparation, so their cost does not hide how the adding
    // grows with the number of items.
    const double growth = GrowthOverFourfold(500, [&](int count) {
        // A frame of its own, so that measuring again makes no more objects in one frame than
        // may be made.
        Step();
        platform::DestroyNow(platform::FindObject("Held"));
        platform::DestroyNow(platform::FindObject("Slot"));
        // Each item comes from a parent of its own, so that only the slot's work is timed.
        SceneObject& held = SceneObject::Create("Held");
        for (int index = 0; index < count; ++index) {
            SceneObject::Create(
                std::to_string(index),
                &SceneObject::Create("Holder", &held.GetTransform()).GetTransform());
        }
        // A new slot for each round, as its items go under a new parent. The slot is declared
        // outside because the last round's slot and parent are used again after the measuring.
        slot.emplace();
        // count is copied, since the parameter is gone once the preparation has returned and the
        // measured part runs after that.
        return [&, count] {
            Transform& parent = SceneObject::Create("Slot").GetTransform();
            // The loop walks the holders, not the items. Adding takes an item out of its holder
            // but leaves the holder where it is, so the list being walked does not change.
            for (const Transform* holder : held.GetTransform().Children()) {
                Transform* item = holder->Children().front();
                slot->Add(item, orderOf(std::stoi(item->Owner().Name())), &parent);
            }
            EXPECT_EQ(names(parent), expected(count));
        };
    });
    EXPECT_LT(growth, kMostLinearGrowth);

    // A child that came between the items goes before them at the next adding.
    Transform& parent = platform::FindObject("Slot")->GetTransform();
    SceneObject::Create("Other", &parent);
    // Moves the second child to the front, so the children no longer stand as the slot left them.
    // The next adding must cope with that: Other comes first, then New, whose order of -1 is below
    // the 0 to 6 of the items.
    parent.Children()[1]->SetSiblingIndex(0);
    slot->Add(&SceneObject::Create("New").GetTransform(), -1, &parent);
    const std::vector<std::string> shown = names(parent);
    EXPECT_EQ(shown[0], "Other");
    EXPECT_EQ(shown[1], "New");
}

TEST_F(NavigationTest, NotificationsAreCountedReadAndDismissed) {
    // The clock stands at 14:05 and the message shows 02:05, so times are written in twelve-hour
    // form. Frozen time keeps the text the same however long the test takes.
    platform::WallClock::Freeze(*platform::DateTime::From(2024, 5, 13, 14, 5));
    LoadUi(R"({"name": "MenuBar", "template": "templates/shell/menu-bar"})");
    auto& notifications = *NotificationMessageManager::Instance();
    for (const char* header : {"First", "Second"}) {
        notifications.AddNotificationMessage(header, "Text", {});
    }
    Step();
    Tap("btnMessages");
    Run(0.3f);
    EXPECT_EQ(Ui<platform::Text>("Time").Content(), "02:05");
    EXPECT_EQ(Ui<platform::Text>("Count").Content(), "2");
    // Tapping a message marks it as read, which lowers the count to 1 without removing it. The
    // first dismissal then leaves Second as the header, and the next one empties the list, after
    // which btnMessages can no longer be pressed.
    Tap("Message");
    EXPECT_EQ(Ui<platform::Text>("Count").Content(), "1");
    Tap("btnDismiss");
    EXPECT_EQ(Ui<platform::Text>("Content/**/Header").Content(), "Second");
    Tap("btnDismiss");
    EXPECT_FALSE(Ui<platform::Button>("btnMessages").Interactable());
}

TEST_F(NavigationTest, ArgumentsBecomeButtonsThatOpenTheirChapters) {
    LoadUi(R"({"name": "Panel", "components": {"Column": {}, "ArgumentManager":
        {"_panelArgumentButtons": ".", "_argumentButtonTemplate": {"template": "templates/product/argument"}}}})");
    Ui<ArgumentManager>("Panel").Initialize(
        platform::ParseJson<std::vector<std::optional<Argument>>>(R"([
        {"_title": "A", "_action": 2, "_args": "Basement"}, null, {"_title": "C", "_action": 2, "_args": "24hSceneConsumption"}, {}])"));
    // The first count takes in any index, the second only index 1. Both being 1 means that the
    // null entry is reported and the empty object at index 3 is not: it is an argument without a
    // title and gets a button with an empty text ID.
    EXPECT_EQ(log.Count("Couldn't find argument at index"), 1);
    EXPECT_EQ(log.Count("Couldn't find argument at index 1"), 1);
    EXPECT_EQ(Ui<ArgumentButton>("btnArgument4").Text()->ID(), "");
    // Buttons are numbered from 1 by their place in the list, and the null entry uses up its
    // number: C at index 2 is btnArgument3. The arguments of A lead to no chapter, so the stack
    // has no current entry after the tap.
    Tap("btnArgument1");
    EXPECT_EQ(Chapters::GetCurrentSceneData(), nullptr);
    Tap("btnArgument3");
    const auto* day = dynamic_cast<SceneData24h*>(Chapters::GetCurrentSceneData());
    // The cast gives null when no chapter is open or when it is of another kind, so the test must
    // stop here before it reads the times.
    ASSERT_NE(day, nullptr);
    EXPECT_EQ(std::pair(day->TimeFrom, day->TimeTo), std::pair(1080, 1200));
}

TEST_F(NavigationTest, AGalleryWrapsAroundAndNeedsSeveralItemsForItsControls) {
    LoadUi(R"({"name": "Gallery", "template": "templates/shell/gallery"})");
    auto& gallery = Ui<GalleryManager>("Gallery");
    gallery.Initialize(std::vector<GalleryItem>(3));
    Run(0.3f);
    // Going back from the first of three items leads to index 2, the last.
    Tap("btnPrevious");
    EXPECT_EQ(gallery.CurrentIndex(), 2);
    // A drag of 99 pixels is too short to change the item; one of 100 is enough. Dragging to the
    // left goes forward, from index 2 around to 0.
    Drag({700, 360}, {601, 360});
    EXPECT_EQ(gallery.CurrentIndex(), 2);
    Drag({700, 360}, {600, 360});
    EXPECT_EQ(gallery.CurrentIndex(), 0);
    EXPECT_FALSE(Ui<platform::Button>("btnIndex").Interactable());

    // With one item both directions lead back to it. With none there is no index to wrap to, and a
    // remainder by the count would divide by zero, so the index must stay at 0. The row of index
    // buttons left from the three items must be gone as well.
    for (const int count : {1, 0}) {
        gallery.Initialize(std::vector<GalleryItem>(count));
        gallery.OnNextElement();
        gallery.OnPreviousElement();
        EXPECT_EQ(gallery.CurrentIndex(), 0);
        EXPECT_FALSE(Find("Ui/**/btnNext").Active());
        EXPECT_EQ(Ui<platform::Transform>("Index").ChildCount(), 0);
    }
}

TEST_F(NavigationTest, AGalleryShowsEverySideButtonItListedWhenAHookRewritesTheList) {
    // Hook stands first in the list, so its activation rewrites the list before the turn of Next.
    // The new list holds only nulls; a loop over the live list would find no button there and
    // leave Next hidden.
    LoadUi(R"({"name": "Gallery", "components": {"GalleryManager": {"_btnsSide": ["Hook", "Next"]}},
        "children": [{"name": "Next", "active": false}, {"name": "Hook", "active": false, "components": {
            "LifecycleEvent": {"_onActivate": [{"to": "..", "call": "_btnsSide", "with": [null, null, null]}]}}}]})");
    Ui<GalleryManager>("Gallery").Initialize(std::vector<GalleryItem>(3));
    EXPECT_TRUE(Find("Ui/Gallery/Hook").Active());
    EXPECT_TRUE(Find("Ui/Gallery/Next").Active());
}

TEST_F(NavigationTest, AGalleryFreesEveryButtonOfItsRowAndShowsTheLinkButtonForAnyLink) {
    LoadUi(R"({"name": "Gallery", "template": "templates/shell/gallery"},
              {"name": "Extra", "rect": {}, "components": {"Image": {}, "Button": {}}})");
    auto& extra = Ui<platform::Button>("Extra");
    // The button is put into the index row by the test and not by the gallery. Initialize must
    // make it pressable all the same, so it goes by what the row contains and not by a list of
    // buttons it made itself.
    extra.GetTransform().SetParent(&Ui<platform::Transform>("Index"));
    extra.SetInteractable(false);
    auto& gallery = Ui<GalleryManager>("Gallery");
    gallery.Initialize(
        platform::ParseJson<std::vector<GalleryItem>>(R"([{"_link": ""}, {}, {"_link": "LINK"}])"));
    EXPECT_TRUE(extra.Interactable());

    std::string shown;
    for (int i = 0; i < 3; ++i) {
        // The button is read before moving on, so the signs stand for items 0, 1 and 2. An empty
        // link counts as given, and only the item without the field hides the button.
        shown += Find("Ui/**/btnGalleryLink").Active() ? '+' : '-';
        gallery.OnNextElement();
    }
    EXPECT_EQ(shown, "+-+") << "a link that is given, even empty, has its button";
}

TEST_F(NavigationTest, ALabelKeepsOnlyItsChosenLayoutAndTheTextsThatItHas) {
    // Left starts shown and Right hidden, the reverse of what TopRight asks for, so both must be
    // switched. No second id is given, so the Sample text of Two must be emptied, not left
    // standing.
    LoadUi(R"({"name": "Label", "components": {"LMLabel": {"_id1": "FIRST", "_type": "TopRight",
            "_localisedTextsID1": ["One"], "_localisedTextsID2": ["Two"], "_typeSceneObjects": ["Left", "Right"]}},
        "children": [{"name": "Left"}, {"name": "Right", "active": false},
            {"name": "$n", "template": "templates/ui/label", "with": {"id": "X", "text": "Sample"}, "each": [{"n": "One"}, {"n": "Two"}]}]})");
    EXPECT_EQ(Ui<UILocalisedText>("One").ID(), "FIRST");
    EXPECT_EQ(Ui<platform::Text>("Two").Content(), "");
    EXPECT_FALSE(Find("Ui/Label/Left").Active());
    EXPECT_TRUE(Find("Ui/Label/Right").Active());
}

TEST_F(NavigationTest, ContentCanOpenOnlyWebPagesAndItsOwnPdfFiles) {
    // From here on the opener records addresses, and the list at the end shows what would have
    // been opened and in which order.
    platform::Opener::StartRecording();
    for (const char* address :
         {"example.com", "http://example.com", "https://example.com", "file:///etc", ""}) {
        OpenURLHelper::OpenURL(address);
    }
    WriteContent("sheet.pdf", "%PDF");
    WriteContent("run.desktop", "");
    // The file outside the content folder is really written, so its refusal comes from where it
    // lies and not from its absence. Sheet.PDF differs from the written name in case only and
    // still finds sheet.pdf.
    WriteContent("../outside.pdf", "%PDF");
    for (const char* path : {"run.desktop", "../outside.pdf", "", "Sheet.PDF"}) {
        OpenPDFHelper::OpenPDF(path);
    }
    // Four requests open nothing: the empty address, the empty path, run.desktop and the file
    // outside. Two of them log an error.
    EXPECT_EQ(log.TakeErrors().size(), 2u);
    EXPECT_THAT(platform::Opener::Recorded(),
                ElementsAre("https://example.com", "http://example.com", "https://example.com",
                            "https://file:///etc", testing::EndsWith("content/sheet.pdf")));
}

// The steps depend on each other by name: Activate needs Wait and Load, Fade needs Activate, and
// Cleanup needs Fade. Bar has no requirement, so it can show progress from the beginning.
TEST_F(NavigationTest, TheStartScreenHoldsTheNextSceneBackUntilAllItWaitsForIsDone) {
    Load(R"([{"name": "Flow", "components": {"StartScreenFlow": {"_flow": [
        {"_optionModule": "Wait"}, {"_optionModule": "Load"}, {"_optionModule": "Bar"},
        {"_optionModule": "Activate", "_optionModuleActivationRequirements": ["Wait", "Load"]},
        {"_optionModule": "Fade", "_optionModuleActivationRequirements": ["Activate"]},
        {"_optionModule": "Cleanup", "_optionModuleActivationRequirements": ["Fade"]}]}},
      "children": [
        {"name": "Wait", "components": {"OptionModuleWaitTimer": {"_fTimeout": 2}}},
        {"name": "Load", "components": {"OptionModuleSceneLoad": {}}},
        {"name": "Bar", "components": {"OptionModuleProgressBar": {"_uiSliderProgress": "Panel/Slider",
            "_weightedModuleOptions": [{"_optionModule": "Wait", "_fWeight": 3}, {"_optionModule": "Load", "_fWeight": 1}]}}},
        {"name": "Activate", "components": {"OptionModuleSceneActivate": {"_optionModuleSceneLoad": "Load"}}},
        {"name": "Fade", "components": {"OptionModuleScreenFade": {"_uiPanelFader": "Panel"}}},
        {"name": "Cleanup", "components": {"OptionModuleCleanup": {"_goDestroyWhenDone": ["/Flow"]}}},
        {"name": "Panel", "rect": {}, "components": {"UIPanelFader": {"_fFadeSpeed": 1}}, "children": [{"name": "Slider", "components": {"Slider": {}}}]}]}])");
    // The reference turns false when the object is destroyed, so it can be asked after the
    // cleanup, when Find would no longer have an object to return.
    const Ref<platform::SceneObject> flow = &Find("Flow");
    Run(1);
    EXPECT_TRUE(Get<OptionModule>("Flow/Load").IsDone());
    // Wait is half done after 1 of its 2 seconds and Load is complete, so the weighted progress is
    // (3 x 0.5 + 1 x 1) / 4 = 0.625.
    EXPECT_NEAR(Get<platform::Slider>("Flow/Panel/Slider").Value(), 0.625f, 0.01f);
    // The scene is loaded but not yet current: Activate still lacks Wait, which ends at 2 seconds.
    EXPECT_EQ(Scenes::Current().Name(), "test");
    Run(1.5f);
    EXPECT_EQ(Scenes::Current().Name(), "start");
    // At 2.5 seconds the fade is still running, and the flow must outlive the change of scene to
    // finish it. One second later the fade has ended and Cleanup has destroyed the flow.
    EXPECT_TRUE(flow);
    Run(1);
    EXPECT_FALSE(flow);
}

TEST_F(NavigationTest, AWaitStepCountsOnlyOnceTheFlowHasStartedIt) {
    // The timeout of 0 is the edge case: such a step could pass for done without ever being
    // started, and its progress cannot be worked out by dividing by the timeout.
    for (const char* timeout : {"2", "0"}) {
        Load(fmt::format(R"([{{"name": "Flow", "components": {{"StartScreenFlow": {{
            "_initializeOnStart": false, "_flow": [{{"_optionModule": "Wait"}},
            {{"_optionModule": "Fade", "_optionModuleActivationRequirements": ["Wait"]}}]}}}},
          "children": [
            {{"name": "Wait", "components": {{"OptionModuleWaitTimer": {{"_fTimeout": {}}}}}}},
            {{"name": "Fade", "components": {{"OptionModuleScreenFade": {{}}}}}}]}}])",
                         timeout));
        const auto& wait = Get<OptionModule>("Flow/Wait");
        const auto& fade = Get<OptionModule>("Flow/Fade");
        // The 4 seconds are longer than either timeout. A timer that counted from the loading of
        // the scene would have moved by now, but the flow has not been initialized.
        Run(4);
        EXPECT_EQ(wait.Progress(), 0) << timeout;

        Get<StartScreenFlow>("Flow").Initialize();
        Run(2.5f);
        EXPECT_TRUE(wait.IsDone()) << timeout;
        EXPECT_TRUE(fade.IsDone()) << "the step that waits is started: " << timeout;
    }
}

/// How a scene asks for itself as it comes: what its root holds beside the scene methods, what
/// else it holds, and how many frames it takes to meet the bound.
struct SelfLoading {
    std::string name;
    std::string components;
    std::string children;
    int frames = 0;
};

// GoogleTest finds this function by its name and the type of its argument, and uses it to show the
// parameter by name in messages.
void PrintTo(const SelfLoading& loading, std::ostream* out) {
    *out << loading.name;
}

class AScenesThatLoadsItselfAsItComes : public NavigationTest,
                                        public testing::WithParamInterface<SelfLoading> {};

const std::string kLoadAgain = R"({"to": "/Again", "call": "LoadSceneAdditive", "with": "again"})";

// Returns a child object to be put after the leaves, which is why the text begins with a comma.
// The step is done at once, its timeout being 0, and then makes the given number of loads, two to
// double the scenes or one to add a scene at a time.
std::string WaitThenLoad(int times) {
    std::vector<std::string> loads(times, kLoadAgain);
    return fmt::format(R"(, {{"name": "Wait", "components": {{"OptionModuleWaitTimer": {{
        "_fTimeout": 0, "Done": [{}]}}}}}})",
                       fmt::join(loads, ", "));
}

const std::string kFlow = R"("StartScreenFlow": {"_flow": [{"_optionModule": "Wait"}]})";

// Each scene asks for itself as it comes, through no wired call that others asked for: twice, and
// the scenes double every frame, or once, and one more comes every frame, until the objects they
// make meet a bound of their own. The scenes are large enough to meet it before the bound on the
// scenes loaded at once does.
TEST_P(AScenesThatLoadsItselfAsItComes, MeetsTheObjectBoundsWithOneError) {
    // Each scene makes a little over 5000 objects. When each asks for two more, waves of 1, 2 and
    // 4 scenes leave about 5000, 15000 and 35000 alive, so fewer frames are needed than for one
    // scene at a time: 30 against 80.
    const auto& [name, components, children, frames] = GetParam();
    std::string leaves = R"({"name": "Leaves", "children": [{"name": "Leaf"})";
    for (int leaf = 1; leaf < 5000; ++leaf) {
        leaves += R"(, {"name": "Leaf"})";
    }
    leaves += "]}";
    WriteAsset("scenes/again.json", fmt::format(R"({{"objects": [{{"name": "Again",
        "components": {{"SceneManagementMethods": {{}}, {}}}, "children": [{}{}]}}]}})",
                                                components, leaves, children));
    Add<SceneManagementMethods>().LoadSceneAdditive("again");
    Step(frames);
    const int alive = platform::ObjectsAlive();
    EXPECT_LE(alive, static_cast<int>(platform::kMaxObjectsAlive));
    // The lower limit shows that the loading went on until the bound on objects stopped it. The
    // multiplication stands before the division, as 9 / 10 in whole numbers would be 0.
    EXPECT_GT(alive, static_cast<int>(platform::kMaxObjectsAlive * 9 / 10));
    EXPECT_THAT(log.TakeErrors(),
                testing::ElementsAre(testing::HasSubstr(
                    "[Scenes.Load] scenes/again.json is not loaded, as it would make more")));
    // Nothing may change in ten further frames: no scene gets in, and no refusal is logged a
    // second time.
    Step(10);
    EXPECT_EQ(platform::ObjectsAlive(), alive);
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
}

// The empty first argument leaves the test names without a prefix. The names come from the
// parameters and must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    , AScenesThatLoadsItselfAsItComes,
    testing::Values(SelfLoading{"TwiceOnItsFirstUpdate",
                                fmt::format(R"("LifecycleEvent": {{"_onFirstUpdate": [{}, {}]}})",
                                            kLoadAgain, kLoadAgain),
                                "", 30},
                    SelfLoading{"TwiceAfterAStartStep", kFlow, WaitThenLoad(2), 30},
                    SelfLoading{"OnceAfterAStartStep", kFlow, WaitThenLoad(1), 80}),
    [](const auto& test) { return test.param.name; });

// A chapter whose scene opens a chapter as it comes: itself, or one that opens it in turn. The
// stack keeps the newest entries, and the chapters go on opening each other.
TEST_F(NavigationTest, ChaptersThatOpenChaptersAsTheyComeKeepTheNewestEntries) {
    // Writes a scene that makes one call on its first update. The call is passed as raw JSON,
    // quotes included, so that it can bring a "with" of its own.
    const auto opening = [&](std::string_view scene, std::string_view call) {
        WriteAsset(fmt::format("scenes/{}.json", scene),
                   fmt::format(R"({{"objects": [{{"name": "Opener", "components": {{
                       "SceneStackInterface": {{}}, "LifecycleEvent": {{"_onFirstUpdate": [
                           {{"to": "/Opener", "call": {}}}]}}}}}}]}})",
                               call));
    };
    SceneStack& stack = *SceneStack::Instance();
    opening("product", R"("LoadProduct", "with": "Module")");
    Chapters::LoadProductStatic(EProductType::Module);
    Step(20);
    // Product opens itself again and again, but a chapter that is already on top adds no entry, so
    // the stack stays at one.
    EXPECT_EQ(stack.SceneStackList().size(), 1u);
    EXPECT_EQ(Scenes::Current().Name(), "product");
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());

    stack.Clear();
    opening("24h", R"("LoadProduct", "with": "Module")");
    opening("product", R"("Load24hSub1Scene")");
    Chapters::LoadProductStatic(EProductType::Module);
    // Two frames for each possible entry, enough for the stack to be full before the loop looks at
    // it.
    Step(2 * SceneStack::kMaxEntries);
    EXPECT_EQ(stack.SceneStackList().size(), SceneStack::kMaxEntries);
    std::set<std::string> shown;
    for (int frame = 0; frame < 20; ++frame) {
        Step();
        shown.insert(Scenes::Current().Name());
        ASSERT_EQ(stack.SceneStackList().size(), SceneStack::kMaxEntries);
        // The top is the chapter being opened, and the entry below it the other one.
        const SceneStack::Entries& entries = stack.SceneStackList();
        EXPECT_NE(entries.back()->SceneName, entries[entries.size() - 2]->SceneName);
    }
    // Both scenes turn up during the 20 frames, so the chapters still alternate with a full stack;
    // a stack that only refused new entries would be stuck on one.
    EXPECT_EQ(shown, (std::set<std::string>{"24h", "product"}));
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
}

TEST_F(NavigationTest, AClickOpensTheChapterOfTheKindOfOpenerThatItsActionLooksFor) {
    // The same LoadProductSceneInfo is passed over by ClickActionSelecter and found by
    // ClickActionSelecterTundrel, so the kind of action decides which opener counts.
    for (const auto& [action, opener, opens] :
         {std::tuple("ClickActionSelecter", "LoadProductSceneInfo", false),
          std::tuple("ClickActionSelecter", "ProductSelecter", true),
          std::tuple("ClickActionSelecterTundrel", "LoadProductSceneInfo", true)}) {
        Load(fmt::format(R"([
          {{"name": "Eye", "components": {{"Camera": {{}}, "NullCameraController": {{}},
            "{}": {{"_layerMask": -1, "_fRaycastDistance": 10}}}}}},
          {{"position": [0, 0, 5], "components": {{"BoxCollider": {{}}, "{}": {{"_action": "Module"}}}}}}])",
                         action, opener));
        auto& eye = Get<CameraController>("Eye");
        // The first point misses the box and must not be consumed. The second meets it 5 units
        // away, within the ray's distance of 10, and is consumed only if the opener suits the
        // action, so a click that opens nothing is left to others.
        EXPECT_FALSE(Get<ClickAction>("Eye").CheckConsume(&eye, {10, 10}));
        EXPECT_EQ(Get<ClickAction>("Eye").CheckConsume(&eye, {640, 360}), opens);
        Step();
        EXPECT_EQ(Scenes::Current().Name(), opens ? "product" : "test") << action;
    }
}

TEST_F(NavigationTest, AChapterFromABundleThatArrivesAfterGoingBackDoesNotStay) {
    platform::BundleWriter writer(platform::Folders::Data() / "content/assetbundles/android");
    writer.Add("scene/moduleconfigurator",
               {{"scenes/moduleconfigurator.json", R"({"objects": []})"}});
    writer.Finish();
    LoadShell(
        R"("SceneStackInterface": {}, "AssetBundlePathSetLM": {}, "AssetBundleLoader": {"_assetBundlePathSet": "."})");
    const auto& loader = Get<AssetBundleLoader>("Shell");
    Chapters::LoadProductStatic(EProductType::Module);
    SceneStack& stack = *SceneStack::Instance();
    std::vector<std::string> events;
    for (const auto& [event, name] : {std::pair{&stack.SceneStackChanged(), "changed"},
                                      {&stack.SceneGoingToLoad(), "going"},
                                      {&stack.SceneLoaded(), "loaded"}}) {
        // The name is copied, as the loop variable does not last, while events is shared by all
        // three listeners to record their order.
        event->Add(&stack, [&events, name] { events.emplace_back(name); });
    }

    // Going back comes first because it ends at product again, which is where the second round has
    // to start.
    for (const bool goesBack : {true, false}) {
        events.clear();
        Chapters::LoadModuleConfiguratorSceneStatic();
        if (goesBack) {
            // The Pop comes in the same frame as the opening, before any step in which the bundle
            // could arrive.
            Get<SceneStackInterface>("Shell").Pop();
        }
        // Waits until no bundle is being loaded or queued. Checking earlier could miss a scene
        // that arrives late and replaces product.
        ASSERT_TRUE(RunUntil(
            [&] { return loader.ActiveProgressCount() + loader.QueueProgressCount() == 0; }));
        Step(2);
        EXPECT_EQ(Scenes::Current().Name(), goesBack ? "product" : "moduleconfigurator");
        const std::vector<std::string> navigation{"changed", "going", "loaded"};
        std::vector<std::string> expected = navigation;
        // Going back adds a second complete navigation after the first: changed, going, loaded,
        // and the same again. The two are not mixed, and the late scene is followed by product.
        if (goesBack) {
            expected.insert(expected.end(), navigation.begin(), navigation.end());
        }
        EXPECT_EQ(events, expected) << "goes back: " << goesBack;
    }
    // The listeners write into the local events, so they must be gone before it is destroyed.
    stack.SceneStackChanged().RemoveAll(&stack);
    stack.SceneGoingToLoad().RemoveAll(&stack);
    stack.SceneLoaded().RemoveAll(&stack);
}

}
}
