/*
 * Writes small asset bundles into a content folder and loads from them through the loader, through
 * the manager below it and through the scene components above it. The loader queues requests by
 * priority and reports each outcome as a code, which the fixture collects in the order of arrival;
 * the manager holds the manifest, the loaded bundles and their dependencies. Many tests first load
 * one bundle to have the manager ready, then make requests and wait until nothing is active or
 * queued. Others clear, switch off or destroy parts in the middle of a load, or make a failure ask
 * again, and some measure how costs grow with size.
 */
#include "resources/bundles/AssetBundleLoader.h"

#include "platform/bundle/BundleWriter.h"
#include "platform/reflect/Wiring.h"
#include "platform/scene/Template.h"
#include "platform/ui/text/Text.h"
#include "resources/ContentTest.h"
#include "resources/bundles/AssetBundleComponents.h"
#include "resources/bundles/AssetBundleManager.h"
#include "resources/bundles/AssetBundlePathSets.h"
#include "support/LoopbackServer.h"
#include "support/Scaling.h"

#include <fstream>

namespace orvanta {
namespace {

using testing::ElementsAre;
using Priority = AssetBundleLoader::Priority;

// Loader and manager are reached through their global instances, while results and last belong to
// the fixture and are written by the callbacks that Ask passes on.
class Bundles : public ContentTest {
protected:
    Bundles() {
        platform::BundleWriter writer(Folder());
        // The template in each of these is named after its bundle, so a test can tell from the
        // root's name which bundle, or which variant, an asset came from.
        for (const std::string name : {"a", "b", "c", "tree.sd", "tree.hd"}) {
            writer.Add(name, {{"Thing.json", R"({"name": ")" + name + "\"}"}});
        }
        writer.Add("parts", {{"wheel.json", "{}"}});
        // Templates that hold a request for themselves, directly or through another.
        const auto placing = [](const std::string& name, const std::string& asset) {
            return fmt::format(
                R"({{"name": "{}", "components": {{"AssetBundleObject": {{"_assetBundleName": "Nest", "_assetName": "{}"}}}}}})",
                name, asset);
        };
        // "nest" asks for itself, while "egg" and "hen" ask for each other. They name the bundle
        // "Nest" although it is written as "nest", so they also need a lookup that ignores case.
        writer.Add("nest", {{"templates/nest.json", placing("Nest", "nest")},
                            {"templates/egg.json", placing("Egg", "hen")},
                            {"templates/hen.json", placing("Hen", "egg")}});
        // The wheel's template is in "parts", so a car can be built only when that bundle is
        // loaded too.
        writer.Add(
            "car",
            {{"templates/car.json", R"({"children": [{"name": "Wheel", "template": "wheel"}]})"}},
            {"parts"});
        // Needs "car" and through it "parts", a chain of two steps. The second scene is cut off
        // after its first brace, so it is found but cannot be read.
        writer.Add("scene/garage",
                   {{"scenes/garage.json",
                     R"({"objects": [{"name": "Car", "template": "templates/car"}]})"},
                    {"scenes/broken.json", "{"}},
                   {"car"});
        writer.Finish();
        Load(
            R"([{"name": "Loader", "components": {"AssetBundlePathSetLM": {}, "AssetBundleLoader": {"_assetBundlePathSet": "."}}}])");
    }

    // What a failed test left asked for ends while the notes can take it.
    ~Bundles() override {
        // A test may have removed the loader, so the instance can be null here.
        AssetBundleLoader* loader = AssetBundleLoader::Instance();
        if (loader && loader->ActiveProgressCount() + loader->QueueProgressCount() > 0) {
            loader->ClearAll(false);
        }
    }

    // The bundles lie in a folder named after the platform, and the manifest is the file of that
    // same name inside it.
    static std::filesystem::path Folder() { return Content() / "assetbundles/android"; }
    static AssetBundleLoader& Loader() { return *AssetBundleLoader::Instance(); }
    static AssetBundleManager& Manager() { return *AssetBundleManager::Instance(); }

    // Requests a template and notes its outcome as "bundle code", for example "a 0" for success or
    // "a -110" for a request that was cleared. The handle returned is the same for requests that
    // share one load.
    AssetBundleLoader::WaitHandle Ask(const std::string& bundle, const std::string& asset = "thing",
                                      Priority priority = Priority::Default) {
        const auto note = [this](const AssetLoadResult& result) {
            results.push_back(fmt::format("{} {}", result.AssetBundleName, result.Code));
            last = result;
        };
        return Loader().LoadAsset<platform::Template>(bundle, asset, {nullptr, note}, priority);
    }

    // Waits until requests are neither running nor queued. A timeout is a failure of the test, but
    // the assertion leaves only this method, so its caller goes on.
    void Settle() {
        ASSERT_TRUE(RunUntil(
            [] { return Loader().ActiveProgressCount() + Loader().QueueProgressCount() == 0; }));
    }

    // Reads the code of whichever request ended last, so it should be called when no other request
    // from Ask is still open.
    int CodeOf(const std::string& bundle, const std::string& asset = "thing") {
        Ask(bundle, asset);
        Settle();
        return last.Code;
    }

    std::vector<std::string> results;
    AssetLoadResult last;
};

// One request passes from the queue into a slot and out again, and the pairs recorded are the
// active and the waiting count at each change. Then requests of one frame are sorted before they
// start.
TEST_F(Bundles, OneFramesRequestsRunByPriorityAndEqualOnesAreShared) {
    Recorder progress(Loader().ProgressChanged());
    EXPECT_EQ(CodeOf("Parts", "wheel"), 0);
    EXPECT_EQ(progress.values,
              (std::vector<ProgressState>{{0, 1}, {1, 0}, {2, 0}, {1, 0}, {0, 0}}));

    results.clear();
    Ask("a", "thing", Priority::Low);
    Ask("b");
    const auto first = Ask("c", "thing", Priority::Low);
    // The second request for "c" joins the first and lifts it from Low to High. So "c" ends first
    // and reports to both callers, followed by "b" with the default priority and "a" with the low
    // one.
    EXPECT_EQ(Ask("c", "thing", Priority::High), first);
    Settle();
    EXPECT_THAT(results, ElementsAre("c 0", "c 0", "b 0", "a 0"));
}

// A whole bundle needs a slot of its own even when it is asked for at once, and what comes after
// it in the queue waits with it.
TEST_F(Bundles, ARequestAtTheHeadThatMustWaitIsPassedByNone) {
    // With "a" loaded, a later request for it could be answered without a slot, which is what
    // tempts it past the head of the queue.
    ASSERT_EQ(CodeOf("a"), 0);
    Ask("b");
    Step();
    ASSERT_EQ(Loader().ActiveProgressCount(), 1);
    // "b" holds the slot, so even this instant request has to queue, and by its priority it stands
    // at the head.
    Loader().LoadAssetBundle("c", {nullptr, [this] { results.push_back("c"); }}, Priority::Instant);
    Ask("a", "thing", Priority::Low);
    EXPECT_EQ(Loader().ActiveProgressCount(), 1) << "the loaded bundle's request passed the head";
    Settle();
    // Once the head has its slot, both start, and which ends first is up to the bundle's read.
    ASSERT_THAT(results, ElementsAre("a 0", "b 0", testing::_, testing::_));
    EXPECT_THAT(std::vector(results.begin() + 2, results.end()),
                testing::UnorderedElementsAre("c", "a 0"));
}

// The asset request and the scene request name the same bundle and the same item. Sharing one load
// would leave the scene unloaded, so they must stay apart.
TEST_F(Bundles, ASceneUsesItsDependenciesAndDoesNotJoinAnAssetRequest) {
    Recorder scenes(Loader().SceneLoaded());
    Ask("scene/garage", "garage");
    Loader().LoadScene("scene/garage", "garage", false, nullptr, Priority::Default);
    Settle();
    // The wheel is there only if both steps of the chain, the car and its parts, were loaded for
    // the scene.
    EXPECT_NO_THROW(Find("Car/Wheel"));
    Loader().LoadScene("scene/garage", "broken", false, nullptr, Priority::Default);
    Settle();
    ASSERT_EQ(scenes.Count(), 2);
    EXPECT_EQ(scenes.values[0].Code, 0);
    // The broken scene reports its failure through the same event as the good one.
    EXPECT_EQ(scenes.values[1].Code, -1);
    log.TakeErrors();
}

TEST_F(Bundles, EveryFailureEndsWithItsCodeAndARepairedBundleLoads) {
    const std::string parts = platform::ReadFile(Folder() / "parts").value();
    // Half of a bundle is a file that exists but is damaged, and "car" depends on it.
    WriteContent("assetbundles/android/parts", parts.substr(0, parts.size() / 2));
    // A valid bundle outside the folder. "../../outside" leads from the bundle folder exactly to
    // it, so the code -10 shows that the path is refused, not that the file is absent.
    std::filesystem::copy(Folder() / "a", Content() / "outside");
    // An empty asset name has a code of its own; an unknown asset, an unknown bundle and a damaged
    // dependency all end with -10.
    EXPECT_EQ(CodeOf("a", ""), -100);
    EXPECT_EQ(CodeOf("a", "other"), -10);
    EXPECT_EQ(CodeOf("missing"), -10);
    EXPECT_EQ(CodeOf("../../outside"), -10);
    EXPECT_EQ(CodeOf("car", "car"), -10);
    EXPECT_EQ(log.Count("[AssetBundleManager] Failed downloading bundle parts"), 1);
    // With the file whole again the same request succeeds, so the earlier failure must not have
    // been remembered.
    WriteContent("assetbundles/android/parts", parts);
    EXPECT_EQ(CodeOf("car", "car"), 0);

    // Clears the manager as well, so that the next request has to read the manifest again, which
    // is then gone and gives -140.
    Loader().ClearAll(true);
    std::filesystem::remove(Folder() / "android");
    EXPECT_EQ(CodeOf("a"), -140);
    // A request made directly to the manager must not wait for ever for the missing manifest
    // either.
    EXPECT_TRUE(
        Manager().LoadAssetAsync("a", "thing", platform::TypeOf<platform::Template>())->IsDone());
    log.TakeErrors();
}

// Three kinds of open work meet one clearing: a scene asked of the manager itself, a running asset
// request and a queued bundle whose callback makes a new request.
TEST_F(Bundles, ClearingStopsEachRequestOnceAndServesThoseItsCallbacksMake) {
    ASSERT_EQ(CodeOf("parts", "wheel"), 0);
    results.clear();
    const auto direct = Manager().LoadLevelAsync("scene/garage", "garage", false);
    Ask("a", "thing", Priority::Instant);
    // This callback runs when the clearing ends the request, and so asks for "c" while the
    // clearing is still under way.
    Loader().LoadAssetBundle("b", {nullptr, [this] { Ask("c"); }}, Priority::Default);
    Loader().ClearAll(true);
    EXPECT_TRUE(direct->IsDone());
    EXPECT_EQ(direct->Code(), -1);
    Settle();
    // "a" is told once that it was stopped, and "c" is loaded normally, since it came after the
    // requests being cleared.
    EXPECT_THAT(results, ElementsAre("a -110", "c 0"));
}

TEST_F(Bundles, ClearingConcludesTheRunningRequestsBeforeTheLoaderReportsItselfIdle) {
    ASSERT_EQ(CodeOf("parts", "wheel"), 0);
    Ask("a", "thing", Priority::Instant);
    Ask("b");
    results.clear();
    // Both listeners write into the same list as the callbacks of Ask, which makes the order
    // between reports and outcomes visible.
    Loader().ProgressChanged().Add(nullptr, [this](const ProgressState& state) {
        results.push_back(fmt::format("{}/{}", state.Active, state.InQueue));
    });
    Loader().IsLoadingChanged().Add(
        nullptr, [this](bool loading) { results.push_back(fmt::format("loading {}", loading)); });
    Loader().ClearAll(true);
    // The queued "b" goes first, while the count still shows "a" as active. Only after "a" has had
    // its -110 do the counts fall to 0/0, and the report that loading is over comes last.
    EXPECT_THAT(results, ElementsAre("1/0", "b -110", "1/0", "a -110", "0/0", "loading false"));
}

// Two loads of "car" count as two uses. The first unloading takes one back and leaves both
// bundles, the second removes "car" and with it "parts", which nothing else needs.
TEST_F(Bundles, DependenciesStayUntilTheLastRequestIsTakenBack) {
    CodeOf("car", "car");
    CodeOf("car", "car");
    Manager().UnloadAssetBundle("car");
    EXPECT_TRUE(Manager().IsAssetBundleLoaded("car") && Manager().IsAssetBundleLoaded("parts"));
    Manager().UnloadAssetBundle("car");
    EXPECT_FALSE(Manager().IsAssetBundleLoaded("car") || Manager().IsAssetBundleLoaded("parts"));
}

// "parts" is unloaded by its own name although "car" was loaded with it. A later request for "car"
// must notice the gap and read "parts" again instead of trusting that its dependencies are
// present.
TEST_F(Bundles, ADependencyThatWentWithAnotherBundleIsReadAgain) {
    Loader().Initialize(false, nullptr);
    Settle();
    Ask("car", "car", Priority::Instant);
    Ask("parts", "wheel", Priority::Instant);
    Settle();
    Manager().UnloadAssetBundle("parts");
    ASSERT_FALSE(Manager().IsAssetBundleLoaded("parts"));
    EXPECT_EQ(CodeOf("car", "car"), 0);
}

// With "hd" active, both the bare name "tree" and the other variant "tree.sd" lead to "tree.hd".
TEST_F(Bundles, AVariantComesFromTheWebOnceAndThenFromTheCache) {
    std::atomic<int> downloads = 0;
    const test::LoopbackServer server([&, folder = Folder()](const auto& request, auto& response) {
        // Counts only the variant's own file, since the manifest is fetched from the server too.
        // The counter is atomic because the handler may run on another thread than the test.
        downloads += request.path.ends_with("tree.hd");
        response.body =
            platform::ReadFile(folder / std::filesystem::path(request.path).filename()).value();
    });
    Loader().SetURL(server.Url());
    Manager().SetActiveVariants({"hd"});
    for (const char* name : {"tree", "tree.sd"}) {
        ASSERT_EQ(CodeOf(name), 0);
        EXPECT_EQ(last.As<platform::Template>()->Root().Name(), "tree.hd");
        // Unloads everything between the two rounds, so the second has to fetch the bundle again
        // and must find it in the cache; hence a single download.
        Loader().ClearAll(true);
    }
    EXPECT_EQ(downloads, 1);
}

/// Of this process.
int ThreadCount() {
    // Linux lists the number of threads in this file. The function returns 0 if the file or the
    // line is absent, which its caller checks for.
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("Threads:")) {
            // The prefix "Threads:" is 8 characters long, and stoi skips the white space that
            // follows it.
            return std::stoi(line.substr(8));
        }
    }
    return 0;
}

// The 300 dependencies are asked for together. A thread for each would add about 300; fewer than
// 40 may be added.
TEST_F(Bundles, ABundleWithManyDependenciesIsReadOnAFewThreads) {
    constexpr int kDependencies = 300;
    platform::BundleWriter writer(Folder());
    std::vector<std::string> dependencies;
    for (int index = 0; index < kDependencies; ++index) {
        dependencies.push_back(fmt::format("part/{}", index));
        writer.Add(dependencies.back(), {{"Thing.json", "{}"}});
    }
    writer.Add("many", {{"Thing.json", "{}"}}, dependencies);
    writer.Finish();
    const test::LoopbackServer server([folder = Folder()](const auto& request, auto& response) {
        // The delay makes the downloads overlap, so that a thread for each of them would be seen
        // in the samples below.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // The leading slash must go: joined to a folder, an absolute path would replace it. The
        // whole path is kept and not just the file name, because these bundle names contain a
        // folder.
        response.body =
            platform::ReadFile(folder.parent_path() / request.path.substr(1)).value_or("");
    });
    Loader().SetURL(server.Url());
    // A few frames let threads that start with the server and the loader appear before the count
    // is taken as the base.
    Step(5);
    const int before = ThreadCount();
    int most = before;
    Ask("many");
    ASSERT_TRUE(RunUntil([&] {
        // Sampled at every check of the condition, since the peak lies somewhere in the middle of
        // the load.
        most = std::max(most, ThreadCount());
        return Loader().ActiveProgressCount() + Loader().QueueProgressCount() == 0;
    }));
    EXPECT_EQ(last.Code, 0);
    // A count of 0 would mean that it could not be read, and the comparison below would prove
    // nothing.
    EXPECT_GT(before, 0);
    EXPECT_LT(most - before, 40);
}

// The dependencies of a bundle arrive one by one, and each costs the same however many the bundle
// has. Both bundles and their dependencies share one manifest, in which the dependencies of each
// are spread evenly, so that looking a name up in it costs the same for both.
TEST_F(Bundles, EachDependencyOfABundleThatArrivesCostsTheSameHoweverManyItHas) {
    constexpr int kFewer = 300;
    platform::BundleWriter writer(Folder());
    for (const int size : {kFewer, 4 * kFewer}) {
        std::vector<std::string> dependencies;
        for (int index = 0; index < size; ++index) {
            // Spreads both sets over the same range. With 300 names the number is index * 1200 /
            // 300, so 0000, 0004 and so on to 1196; with 1200 it is the index itself. The padding
            // to four digits keeps the order of the text equal to that of the numbers, and the
            // size at the end keeps the sets apart.
            dependencies.push_back(fmt::format("part/{:04}/{}", index * 4 * kFewer / size, size));
            writer.Add(dependencies.back(), {{"Thing.json", "{}"}});
        }
        writer.Add(fmt::format("many{}", size), {{"Thing.json", "{}"}}, dependencies);
    }
    writer.Finish();
    const double growth = GrowthOverFourfold(kFewer, [this](int size) {
        // Clearing everything belongs to the untimed preparation; without it a second measurement
        // would find the bundles already loaded.
        Loader().ClearAll(true);
        return [this, size] {
            Ask(fmt::format("many{}", size));
            Settle();
            EXPECT_EQ(last.Code, 0);
        };
    });
    EXPECT_LT(growth, kMostLinearGrowth);
}

TEST_F(Bundles, ASceneComponentLoadsFromThePathSetOfThisPlatform) {
    // Moves the bundles away from the usual place, so that the load can succeed only through the
    // path set below.
    std::filesystem::rename(Content() / "assetbundles", platform::Folders::Data() / "elsewhere");
    // Of the two items the one for Android applies here. It joins the persistent data path with
    // "elsewhere", the folder that the bundles were just moved to.
    Load(R"([{"name": "Door", "components": {
        "AssetBundleScene": {"_assetBundleName": "scene/garage", "_assetName": "garage"},
        "AssetBundlePathSetURIBuilder": {"_items": [
            {"_runtimePlatforms": ["IOS"]},
            {"_runtimePlatforms": ["Android"], "_uriBuilder": {"_path": "PersistentDataPath", "_sPathAppendix": "elsewhere"}}]}}}])");
    // Set before the scene component has its first update, in which it asks for its bundle.
    Get<AssetBundlePathSet>("Door").Set();
    EXPECT_TRUE(RunUntil([] { return platform::Scenes::Current().Name() == "garage"; }));
}

// One object carries a component that places a template, one that loads whole bundles and one that
// clears them, and a label shows the progress.
TEST_F(Bundles, SceneComponentsPlaceTemplatesAndShowProgressUntilTheBundlesAreCleared) {
    Load(R"([{"name": "Spot", "components": {"AssetBundleReinitialize": {},
                "AssetBundleObject": {"_assetBundleName": "car", "_assetName": "car"},
                "AssetBundleDirect": {"_items": [{"_key": "a", "_value": "Low"}]}}},
             {"name": "Label", "rect": {}, "components": {"Text": {}, "UILoadProgress": {"_assetBundleLoader": "Loader", "_text": "."}}}])");
    Step();
    // The two requests are "car" from the object component and "a" from the list of the direct
    // one.
    EXPECT_THAT(Get<platform::Text>("Label").Content(), testing::EndsWith("Total: 2"));
    Settle();
    EXPECT_TRUE(Manager().IsAssetBundleLoaded("a"));
    EXPECT_NO_THROW(Find("Spot/**/Wheel"));
    Get<AssetBundleReinitialize>("Spot").Reinitialize();
    Step();
    // Reinitialize takes back the placed copy as well as the bundles that it came from.
    EXPECT_EQ(Find("Spot").GetTransform().ChildCount(), 0);
}

// The brace of "Loading {0" is left open, so the text cannot be filled in. The label shows it
// unchanged, each error names the component and the text, and the failure must not reach the loads
// whose progress it reports.
TEST_F(Bundles, AMalformedProgressTextIsShownAsItStandsAndTheLoadsGoOn) {
    Load(
        R"([{"name": "Label", "rect": {}, "components": {"Text": {}, "UILoadProgress": {"_assetBundleLoader": "Loader", "_text": ".", "_value": "Loading {0"}}},
             {"name": "One", "components": {"AssetBundleObject": {"_assetBundleName": "car", "_assetName": "car"}}},
             {"name": "Two", "components": {"AssetBundleObject": {"_assetBundleName": "a", "_assetName": "thing"}}}])");
    Step();
    Settle();
    EXPECT_NO_THROW(Find("One/**/Wheel"));
    EXPECT_EQ(Find("Two").GetTransform().ChildCount(), 1);
    EXPECT_EQ(Get<platform::Text>("Label").Content(), "Loading {0");
    const std::vector<std::string> errors = log.TakeErrors();
    EXPECT_THAT(errors, testing::Not(testing::IsEmpty()));
    EXPECT_THAT(errors, testing::Each(testing::HasSubstr(
                            R"(Label (UILoadProgress) cannot fill its _value "Loading {0")")));
}

using Listener = std::function<void()>;

/// Adds a code listener to one of the events that a load raises.
struct ListenedEvent {
    const char* name;
    // A plain function pointer, so a row cannot capture anything and finds the loader or the
    // manager when it is called.
    void (*listen)(const Listener& listener);

    // GoogleTest finds this function by its name and prints the row as the event's name instead of
    // its raw bytes.
    friend void PrintTo(const ListenedEvent& event, std::ostream* out) { *out << event.name; }
};

/// A row for an event of the loader.
template <auto event>
ListenedEvent OfLoader(const char* name) {
    // The event is a template argument, which leaves the lambda without captures. The instance is
    // looked up inside it, as no loader exists yet when the rows are built.
    return {name, [](const Listener& listener) {
                (AssetBundleLoader::Instance()->*event)().Add(nullptr, listener);
            }};
}

// Runs the same faults once for each event listed in the suite below.
class ThrowingListener : public Bundles, public testing::WithParamInterface<ListenedEvent> {};

TEST_P(ThrowingListener, KeepsNeitherTheOtherListenersNorTheQueueWaiting) {
    int thrown = 0;
    int heardAfter = 0;
    // Added before the counting listener, so that each throw has a listener behind it that could
    // be skipped.
    GetParam().listen([&] {
        ++thrown;
        throw std::runtime_error("listener fault");
    });
    GetParam().listen([&] { ++heardAfter; });
    std::vector<int> scenes;
    // Two asset requests and a scene take turns in the queue, so a fault in one of them could hold
    // up those behind it.
    const std::vector<AssetBundleLoader::WaitHandle> handles = {
        Ask("a"), Ask("b"),
        Loader().LoadScene(
            "scene/garage", "garage", false,
            {nullptr, [&](const LoadResult& result) { scenes.push_back(result.Code); }},
            Priority::Default)};
    Settle();
    EXPECT_THAT(results, ElementsAre("a 0", "b 0"));
    EXPECT_THAT(scenes, ElementsAre(0));
    EXPECT_TRUE(std::ranges::all_of(handles, [](const auto& handle) { return handle->IsDone(); }));
    EXPECT_GT(thrown, 0);
    // The second listener heard as many events as the first threw at, so no throw kept an event
    // from it.
    EXPECT_EQ(heardAfter, thrown);
    // Each throw is logged: the same fault once, and then its count at the tenth, the hundredth...
    int lines = 1;
    // One line for the first fault and one for each power of ten reached: 9 throws give 1 line, 12
    // give 2 and 100 give 3.
    for (int repeats = 10; repeats <= thrown; repeats *= 10) {
        ++lines;
    }
    const std::vector<std::string> errors = log.TakeErrors();
    EXPECT_EQ(std::ssize(errors), lines);
    EXPECT_THAT(errors, testing::Each(testing::AllOf(testing::HasSubstr(GetParam().name),
                                                     testing::HasSubstr("listener fault"))));
}

INSTANTIATE_TEST_SUITE_P(
    EachEvent, ThrowingListener,
    testing::Values(OfLoader<&AssetBundleLoader::ProgressChanged>("ProgressChanged"),
                    OfLoader<&AssetBundleLoader::IsLoadingChanged>("IsLoadingChanged"),
                    OfLoader<&AssetBundleLoader::AssetLoaded>("AssetLoaded"),
                    OfLoader<&AssetBundleLoader::SceneLoaded>("SceneLoaded"),
                    ListenedEvent{"AssetBundlessCleared",
                                  [](const Listener& listener) {
                                      // This event is a data member of the manager and not a
                                      // method of the loader, so OfLoader cannot make its row.
                                      AssetBundleManager::Instance()->AssetBundlessCleared.Add(
                                          nullptr, listener);
                                  }}),
    [](const auto& info) { return std::string(info.param.name); });

// Both copies come from one bundle. The listener of the first destroys the manager while the
// second is still to be placed, so that one has to do with what it already has.
TEST_F(Bundles, ATemplateIsPlacedEvenWhenTheManagerWentWithAnEarlierCopy) {
    Load(
        R"([{"name": "One", "components": {"AssetBundleObject": {"_assetBundleName": "car", "_assetName": "car"}}},
             {"name": "Two", "components": {"AssetBundleObject": {"_assetBundleName": "car", "_assetName": "car"}}}])");
    // Whichever copy comes first takes the manager with it.
    const auto removeManager = [] {
        // InstanceQuery gives null when there is no manager, so the listener of the second copy
        // does nothing.
        if (AssetBundleManager* manager = AssetBundleManager::InstanceQuery()) {
            platform::DestroyNow(&manager->Owner());
        }
    };
    for (const char* name : {"One", "Two"}) {
        Get<AssetBundleObject>(name).Instantiated().Add(nullptr, removeManager);
    }
    Step();
    Settle();
    EXPECT_FALSE(AssetBundleManager::InstanceQuery());
    EXPECT_NO_THROW(Find("One/**/Wheel"));
    EXPECT_NO_THROW(Find("Two/**/Wheel"));
}

/// A component whose failed load is wired to load again, twice over.
struct Reloading {
    const char* name;
    // The members of the components object, already written as JSON. They are passed to fmt as an
    // argument, so their braces are not doubled.
    const char* components;

    friend void PrintTo(const Reloading& reloading, std::ostream* out) { *out << reloading.name; }
};

class ReloadingOnFailure : public Bundles, public testing::WithParamInterface<Reloading> {};

// Each failure asks twice, so without a limit the loads would go 1, 2, 4, 8 and on from frame to
// frame. The wiring has to cut this with a single error that names the object.
TEST_P(ReloadingOnFailure, IsCutOnceInsteadOfDoublingTheLoadsFromFrameToFrame) {
    Load(fmt::format(R"([{{"name": "Door", "components": {{{}}}}}])", GetParam().components));
    Step();
    ASSERT_TRUE(RunUntil(
        [] { return Loader().ActiveProgressCount() + Loader().QueueProgressCount() == 0; }, 10));
    // Thirty idle frames show that the loads have ended for good and are not merely between two
    // rounds.
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        ASSERT_EQ(Loader().ActiveProgressCount() + Loader().QueueProgressCount(), 0);
    }
    const std::vector<std::string> errors = log.TakeErrors();
    const auto wiring = std::ranges::count_if(
        errors, [](const std::string& error) { return error.starts_with("[Wiring]"); });
    EXPECT_EQ(wiring, 1) << testing::PrintToString(errors);
    EXPECT_THAT(errors, testing::Contains(testing::HasSubstr("an event of Door")));
}

// Every listener switches on an object of its own that starts inactive, which covers success and
// failure for a scene, a template that is not in its bundle, and one good and one missing bundle
// in the same list.
TEST_F(Bundles, TheSceneComponentsLoadsReachTheirListenersWhenTheyEndWellOrFail) {
    // Both outlast the scene that the load brings.
    Load(R"([{"name": "Heard", "persistent": true, "children": [
                {"name": "Scene", "active": false}, {"name": "Object", "active": false},
                {"name": "Bundle", "active": false}, {"name": "Missing", "active": false}]},
             {"name": "Door", "persistent": true, "components": {
                "AssetBundleScene": {"_assetBundleName": "scene/garage", "_assetName": "garage",
                    "_loadSuccess": [{"to": "Heard/Scene", "call": "SetActive", "with": true}]},
                "AssetBundleObject": {"_assetBundleName": "car", "_assetName": "nothing",
                    "_loadFailed": [{"to": "Heard/Object", "call": "SetActive", "with": true}]},
                "AssetBundleDirect": {"_items": [{"_key": "a", "_value": "Default"}, {"_key": "nowhere", "_value": "Default"}],
                    "_assetBundleLoaded": [{"to": "Heard/Bundle", "call": "SetActive", "with": true}],
                    "_loadFailed": [{"to": "Heard/Missing", "call": "SetActive", "with": true}]}}}])");
    Step();
    Settle();
    for (const char* heard : {"Heard/Scene", "Heard/Object", "Heard/Bundle", "Heard/Missing"}) {
        EXPECT_TRUE(Find(heard).Active()) << heard;
    }
    // The garage has replaced the scene, so the listeners were reached on objects that survived
    // the change.
    EXPECT_EQ(platform::Scenes::Current().Name(), "garage");
    log.TakeErrors();
}

// The setter replaces two items with three, which could move the list's storage while the loop is
// reading it. The loop must finish over the items it began with.
TEST_F(Bundles, AListenerThatRewritesTheItemsPropertyLeavesTheLoopOverThemWhole) {
    // At the first update the first, nameless item fails at once, inside the loop over the items;
    // its listener writes a longer list through the property's setter.
    Load(R"([{"name": "Direct", "components": {"AssetBundleDirect": {
        "_items": [{"_key": "", "_value": "Default"}, {"_key": "a", "_value": "Default"}],
        "_loadFailed": [{"to": ".:AssetBundleDirect", "call": "Items", "with": [
            {"_key": "b", "_value": "Default"}, {"_key": "c", "_value": "Default"},
            {"_key": "tree.sd", "_value": "Default"}]}]}}}])");
    Step();
    Settle();
    log.TakeErrors();
    // "a" was second in the old list and is still loaded. "b" is only in the new list, which is
    // stored, as its size shows, but not loaded by this pass.
    EXPECT_TRUE(Manager().IsAssetBundleLoaded("a"));
    EXPECT_FALSE(Manager().IsAssetBundleLoaded("b"));
    EXPECT_EQ(Get<AssetBundleDirect>("Direct").Items().size(), 3u);
}

// Each row fails in its own way: a scene and a direct load from a bundle that does not exist, and
// a template missing from a bundle that does.
INSTANTIATE_TEST_SUITE_P(
    EachRequester, ReloadingOnFailure,
    testing::Values(
        Reloading{
            "Scene",
            R"("AssetBundleScene": {"_instantiateOnStart": true, "_assetBundleName": "nowhere", "_assetName": "garage",
                      "_loadFailed": [{"to": ".:AssetBundleScene", "call": "Instantiate"}, {"to": ".:AssetBundleScene", "call": "Instantiate"}]})"},
        Reloading{"Object",
                  R"("AssetBundleObject": {"_assetBundleName": "a", "_assetName": "missing",
                      "_loadFailed": [{"to": ".:AssetBundleObject", "call": "Instantiate"}, {"to": ".:AssetBundleObject", "call": "Instantiate"}]})"},
        Reloading{"Direct",
                  R"("AssetBundleDirect": {"_items": [{"_key": "nowhere", "_value": "Default"}],
                      "_loadFailed": [{"to": ".:AssetBundleDirect", "call": "Instantiate"}, {"to": ".:AssetBundleDirect", "call": "Instantiate"}]})"}),
    [](const auto& info) { return std::string(info.param.name); });

// A copy of "nest" would place another inside itself without end, and "egg" and "hen" would do so
// in turns. The request is refused as soon as the same template already stands above it.
TEST_F(Bundles, ATemplateThatAsksForItselfIsPlacedOnceOnEachPath) {
    Load(
        R"([{"name": "Spot", "components": {"AssetBundleObject": {"_assetBundleName": "nest", "_assetName": "nest"}}},
             {"name": "Farm", "components": {"AssetBundleObject": {"_assetBundleName": "nest", "_assetName": "egg"}}}])");
    // Each copy asks in its first update, and its answer comes a few frames later.
    for (int round = 0; round < 20; ++round) {
        Step();
        Settle();
        // At most two components under Spot, its own and that of Nest, and three under Farm, its
        // own, that of Egg and that of Hen. One more would be a copy within a copy.
        ASSERT_LE(Find("Spot").GetComponentsInChildren<AssetBundleObject>().size(), 2) << round;
        ASSERT_LE(Find("Farm").GetComponentsInChildren<AssetBundleObject>().size(), 3) << round;
    }
    EXPECT_NO_THROW(Find("Spot/Nest"));
    EXPECT_NO_THROW(Find("Farm/Egg/Hen"));
    // One error for each path, given by the innermost copy, whose request was refused.
    EXPECT_THAT(log.TakeErrors(),
                testing::UnorderedElementsAre(
                    "[Nest (AssetBundleObject)] nest of bundle Nest is not placed inside a copy "
                    "of itself",
                    "[Hen (AssetBundleObject)] egg of bundle Nest is not placed inside a copy of "
                    "itself"));
}

// Here the failing item has two wired calls, and both must run: one marks the failure, the next
// replaces the items. The load of "a" afterwards must still report to its own listener.
TEST_F(Bundles, ABundleComponentGoesOnOverItsItemsWhenAFailureReplacesThem) {
    Load(
        R"([{"name": "Heard", "children": [{"name": "Failed", "active": false}, {"name": "Loaded", "active": false}]},
             {"name": "Door", "components": {"AssetBundleDirect": {
                "_items": [{"_key": "", "_value": "Default"}, {"_key": "a", "_value": "Default"}],
                "_assetBundleLoaded": [{"to": "Heard/Loaded", "call": "SetActive", "with": true}],
                "_loadFailed": [{"to": "Heard/Failed", "call": "SetActive", "with": true},
                                {"to": ".:AssetBundleDirect", "call": "Items", "with": [{"_key": "b"}, {"_key": "c"}, {"_key": "parts"}]}]}}}])");
    Step();
    Settle();
    EXPECT_TRUE(Find("Heard/Failed").Active());
    EXPECT_TRUE(Find("Heard/Loaded").Active());
    EXPECT_TRUE(Manager().IsAssetBundleLoaded("a"));
    EXPECT_FALSE(Manager().IsAssetBundleLoaded("b"));
    log.TakeErrors();
}

/// An object on which the loads' work runs.
struct Working {
    const char* name;
    // A function instead of a reference, because the loader and the manager exist only once the
    // fixture has been set up.
    platform::SceneObject& (*object)();

    friend void PrintTo(const Working& working, std::ostream* out) { *out << working.name; }
};

// Each test runs once with the loader's object switched off and once with the manager's.
class SwitchedOffMidLoad : public Bundles, public testing::WithParamInterface<Working> {};

// Switching an object off stops the routines that run on it, so a load in progress has nobody left
// to finish it. Each request must end all the same, and the slots must be free again.
TEST_P(SwitchedOffMidLoad, EndsEveryRequestAndTakesNewOnesWhenSwitchedOnAgain) {
    Load(
        R"([{"name": "One", "components": {"AssetBundleObject": {"_assetBundleName": "car", "_assetName": "car"}}},
             {"name": "Two", "components": {"AssetBundleObject": {"_assetBundleName": "a", "_assetName": "thing"}}}])");
    const auto asked = Ask("b");
    // Waits until something runs, since switching off before that would not interrupt a load.
    ASSERT_TRUE(RunUntil([] { return Loader().ActiveProgressCount() > 0; }));
    platform::SceneObject& working = GetParam().object();
    working.SetActive(false);
    Step(2);
    working.SetActive(true);
    // A fixed number of frames is given for the requests to end by themselves, and whether they
    // did is checked after it.
    Step(600);
    EXPECT_TRUE(asked->IsDone());
    EXPECT_EQ(Loader().ActiveProgressCount() + Loader().QueueProgressCount(), 0);

    for (const char* name : {"One", "Two"}) {
        Get<AssetBundleObject>(name).Instantiate();
    }
    Settle();
    EXPECT_NO_THROW(Find("One/**/Wheel"));
    // Exactly one child: the interrupted request and the new one must not both leave a copy.
    EXPECT_EQ(Find("Two").GetTransform().ChildCount(), 1);
    EXPECT_EQ(CodeOf("b"), 0);
}

INSTANTIATE_TEST_SUITE_P(Each, SwitchedOffMidLoad,
                         testing::Values(Working{"Loader",
                                                 []() -> platform::SceneObject& {
                                                     return AssetBundleLoader::Instance()->Owner();
                                                 }},
                                         Working{"Manager",
                                                 []() -> platform::SceneObject& {
                                                     return AssetBundleManager::Instance()->Owner();
                                                 }}),
                         [](const auto& info) { return std::string(info.param.name); });

// When the bound on waiting work is reached, no routine can start. The queued and the instant
// request both have to end with -120 instead of staying open, and nothing may be left that blocks
// later ones.
TEST_F(Bundles, WhereNoRoutineMayStartEachRequestEndsAndLaterOnesLoad) {
    ASSERT_EQ(CodeOf("a"), 0);
    std::vector<std::shared_ptr<const platform::WiredOrigin>> waiting;
    // Each origin held in the list counts as waiting work, so the loop ends with the bound exactly
    // reached.
    while (platform::WorkWaiting() < platform::kMaxWorkWaiting) {
        waiting.push_back(platform::TakeWiredOrigin());
    }
    Ask("b");
    Ask("c", "thing", Priority::Instant);
    Step(2);
    EXPECT_THAT(results, ElementsAre("a 0", "b -120", "c -120"));
    // Letting the origins go frees the places again, and "b", which just failed, then loads.
    waiting.clear();
    EXPECT_EQ(CodeOf("b"), 0);
    log.TakeErrors();
}

/// A request whose failure asks for it again, which content may do for good: each round waits for
/// a frame.
struct AskingAgain {
    // The name of the row; bundle, asset and priority go into the component's settings as they
    // stand.
    const char* name;
    const char* bundle;
    const char* asset;
    const char* priority;

    friend void PrintTo(const AskingAgain& asking, std::ostream* out) { *out << asking.name; }
};

class AskingAgainOnFailure : public Bundles, public testing::WithParamInterface<AskingAgain> {};

// The failing request is back in the queue in every round. A plain request must still get through,
// although its rival has a higher priority or needs no slot.
TEST_P(AskingAgainOnFailure, LeavesTheOtherRequestsTheirTurn) {
    const AskingAgain& asking = GetParam();
    Load(fmt::format(
        R"([{{"name": "Again", "components": {{"AssetBundleObject": {{"_assetBundleName": "{}", "_assetName": "{}", "_priority": "{}",
            "_loadFailed": [{{"to": ".:AssetBundleObject", "call": "Instantiate"}}]}}}}}}])",
        asking.bundle, asking.asset, asking.priority));
    // Ten frames let the circle of failing and asking again get going before the other request
    // joins it.
    Step(10);
    const auto asked = Ask("b");
    EXPECT_TRUE(RunUntil([&] { return asked->IsDone(); }, 4));
    EXPECT_EQ(last.Code, 0);
    Step(10);
    // Shows that the circle is still running, so the request was served beside it and not after
    // its end.
    EXPECT_GT(Loader().ActiveProgressCount() + Loader().QueueProgressCount(), 0);
    log.TakeErrors();
}

// The rows differ in where the failure arises: a missing bundle asked for with a higher priority,
// and a missing asset of the existing bundle "a", once through the queue and once at once.
INSTANTIATE_TEST_SUITE_P(
    Each, AskingAgainOnFailure,
    testing::Values(AskingAgain{"MissingBundleHigher", "gone", "thing", "High"},
                    AskingAgain{"LoadedBundle", "a", "other", "Default"},
                    AskingAgain{"LoadedBundleInstant", "a", "other", "Instant"}),
    [](const auto& info) { return std::string(info.param.name); });

// Content that asks for many bundles while one loads, as a bundle component with a long list of
// items does, costs each request the same however many wait.
TEST_F(Bundles, RequestsThatMustWaitForABusyLoaderCostTheSameHoweverManyWait) {
    // Gives the busy bundle a new name in each preparation, so it cannot be answered from an
    // earlier attempt.
    int round = 0;
    const double growth = GrowthOverFourfold(250, [&](int size) {
        // Drops what the previous measurement left waiting, so that each one begins with an empty
        // queue.
        Loader().ClearAll(false);
        Ask(fmt::format("busy{}", round++));
        Step();
        EXPECT_GT(Loader().ActiveProgressCount(), 0);
        return [this, size] {
            for (int each = 0; each < size; ++each) {
                // Different names keep the requests from joining one another. None of these
                // bundles exists, as only the queuing is measured, and the clearing at the end
                // throws them away.
                Ask(fmt::format("waiting{}", each));
            }
        };
    });
    EXPECT_LT(growth, kMostLinearGrowth);
    Loader().ClearAll(false);
    log.TakeErrors();
}

// A manifest names how many bundles another needs, and each is mapped to its variant on the way.
TEST_F(Bundles, EachDependencyOfABundleIsMappedToItsVariantInTheSameTime) {
    // A base that no bundle may be read from leaves only the requests to time.
    Manager().overrideBaseDownloadingURL.push_back(
        [](const std::string&) { return OptionalText("res://nowhere"); });
    const double growth = GrowthOverFourfold(1000, [&](int size) {
        Manager().Clear(false);
        std::vector<platform::BundleManifest::Entry> entries;
        std::vector<std::string> needed;
        for (int index = 0; index < size; ++index) {
            // Each dependency has a base name of its own, half of them as "sd" and half as "hd",
            // so mapping a name by walking over all variants would make the whole request
            // quadratic.
            needed.push_back(fmt::format("part{}.{}", index, index % 2 == 0 ? "sd" : "hd"));
            entries.push_back({needed.back(), "", {}});
        }
        entries.push_back({"many", "", needed});
        // The manifest is built in memory and handed over, so the time holds no reading of a file.
        Manager().SetAssetBundleManifest(MakeShared<platform::BundleManifest>(std::move(entries)));
        Manager().SetActiveVariants({"hd"});
        return [] {
            Manager().LoadAssetAsync("many", "thing", platform::TypeOf<platform::Template>());
        };
    });
    EXPECT_LT(growth, kMostLinearGrowth);
    Manager().Clear(true);
    Manager().overrideBaseDownloadingURL.clear();
    log.TakeErrors();
}

// A load looks up the hash and the dependencies of each bundle that it needs in the manifest, by
// the name in any case. Each lookup costs the same however many bundles the manifest lists, and of
// two entries whose names differ only in case the first is answered.
TEST_F(Bundles, EachManifestLookupCostsTheSameHoweverManyBundlesItLists) {
    using Entry = platform::BundleManifest::Entry;
    const auto manifest = [](int size) {
        std::vector<Entry> entries;
        for (int index = 0; index < size; ++index) {
            // The entries form a ring in which each needs the next: of three, "Part/2" needs (2 +
            // 1) % 3, which is "Part/0".
            entries.push_back({fmt::format("Part/{}", index),
                               fmt::format("h{}", index),
                               {fmt::format("Part/{}", (index + 1) % size)}});
        }
        // Differs from the first entry only in case and comes last, so an index that overwrote
        // earlier names would answer "later" instead of "h0".
        entries.push_back({"PART/0", "later", {}});
        return MakeShared<platform::BundleManifest>(std::move(entries));
    };
    const auto few = manifest(3);
    EXPECT_EQ(few->HashOf("part/0"), "h0");
    // The answer is spelled as in the manifest, whatever the case of the question, and it holds
    // only the direct dependency and not the rest of the ring.
    EXPECT_THAT(few->AllDependencies("pART/2"), ElementsAre("Part/0"));
    // A name that is not listed gives an empty hash and no dependencies, not an error.
    EXPECT_EQ(few->HashOf("part/3"), "");
    EXPECT_THAT(few->AllDependencies("part/3"), testing::IsEmpty());

    const double growth = GrowthOverFourfold(3000, [&](int size) {
        // The manifest is built while the lambda is made, outside the timed part, which then holds
        // only the lookups.
        return [list = manifest(size), size] {
            std::size_t found = 0;
            for (int index = 0; index < size; ++index) {
                const std::string name = fmt::format("part/{}", index);
                // Adding up the sizes uses both answers, so that the lookups being timed cannot be
                // left out as without effect.
                found += list->HashOf(name).size() + list->AllDependencies(name).size();
            }
            EXPECT_GT(found, 0u);
        };
    });
    EXPECT_LT(growth, kMostLinearGrowth);
}

}
}
