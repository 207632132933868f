#include "app/Application.h"
#include "platform/base/Files.h"
#include "platform/base/Folders.h"
#include "platform/base/HeldBytes.h"
#include "platform/base/Log.h"
#include "platform/input/InputQueue.h"
#include "platform/reflect/Wiring.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "platform/services/Opener.h"
#include "platform/services/PasswordStore.h"
#include "platform/services/Strings.h"
#include "platform/ui/controls/Button.h"
#include "resources/bundles/AssetBundleLoader.h"
#include "resources/content/PersistentDataIO.h"
#include "shell/fair/FairMode.h"
#include "shell/navigation/SceneStack.h"
#include "shell/navigation/SceneStackInterface.h"
#include "support/LogCapture.h"
#include "support/Mutator.h"
#include "update/install/ContentInfoStore.h"

#include <gmock/gmock.h>

namespace orvanta {
namespace {

namespace fs = std::filesystem;
using platform::Folders;

struct Damage {
    std::string name;
    /// Patterns of paths below the home folder; three in four of the files that match are damaged.
    std::vector<const char*> files;
};

void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

/// Opens each kind of chapter of the sample content: the energy day, a product area, a product
/// and both configurators.
std::vector<std::function<void()>> Chapters() {
    const auto product = [](EProductType type) {
        return [type] { SceneStackInterface::LoadProductStatic(type); };
    };
    return {SceneStackInterface::Load24hSub1SceneStatic, product(EProductType::Module),
            product(EProductType::Halvik), SceneStackInterface::LoadBatteryConfiguratorSceneStatic,
            SceneStackInterface::LoadModuleConfiguratorSceneStatic};
}

/// The most that the sample content asks of each bound of the platform while it lives, as the peak
/// counters tell it since they were last taken.
struct Headroom {
    int deepestNesting = 0;
    int mostWorkLeft = 0;
    int mostWorkWaiting = 0;
    int mostAlive = 0;
    int mostMadeInAFrame = 0;
    int mostCallsInAFrame = 0;
    int mostScenesAtOnce = 0;
    int mostComponentsAlive = 0;
    int deepestObject = 0;
    std::size_t deepestStack = 0;
    std::size_t mostBytesHeld = 0;

    void Take() {
        const auto keep = [](int& most, int now) { most = std::max(most, now); };
        keep(deepestNesting, platform::TakeDeepestWiredNesting());
        keep(mostWorkLeft, platform::TakeMostWiredWorkLeft());
        keep(mostWorkWaiting, platform::TakeMostWorkWaiting());
        keep(mostAlive, platform::TakeMostObjectsAlive());
        keep(mostMadeInAFrame, platform::TakeMostObjectsMadeInAFrame());
        keep(mostCallsInAFrame, platform::TakeMostWiredCallsInAFrame());
        keep(mostScenesAtOnce, platform::Scenes::TakeMostLoadedAtOnce());
        keep(mostComponentsAlive, platform::TakeMostComponentsAlive());
        keep(deepestObject, platform::TakeDeepestObject());
        mostBytesHeld = std::max(mostBytesHeld, platform::ContentBytes::TakeMostHeld());
        if (SceneStack* stack = SceneStack::InstanceQuery()) {
            deepestStack = std::max(deepestStack, stack->SceneStackList().size());
        }
    }

    /// Each peak stays below a fifth of its bound.
    void Expect() const {
        EXPECT_LT(deepestNesting, platform::kMaxWiredNesting / 5);
        EXPECT_LT(mostWorkLeft, platform::kMaxWiredWorkLeft / 5);
        EXPECT_LT(mostWorkWaiting, platform::kMaxWorkWaiting / 5);
        EXPECT_LT(mostAlive, static_cast<int>(platform::kMaxObjectsAlive / 5));
        EXPECT_LT(mostMadeInAFrame, static_cast<int>(platform::kMaxObjectsMadePerFrame / 5));
        EXPECT_LT(mostCallsInAFrame, platform::kMaxWiredCallsPerFrame / 5);
        EXPECT_LT(mostScenesAtOnce, platform::Scenes::kMaxLoadedAtOnce / 5);
        EXPECT_LT(mostComponentsAlive, static_cast<int>(platform::kMaxComponentsAlive / 5));
        EXPECT_LT(deepestObject, platform::kMaxObjectDepth / 5);
        EXPECT_LT(deepestStack, SceneStack::kMaxEntries / 5);
        EXPECT_LT(mostBytesHeld, platform::ContentBytes::Budget() / 5)
            << platform::DescribeBytes(mostBytesHeld);
    }
};

/// Runs the whole app on damaged files. Errors may be logged, but nothing may crash, hang or throw.
class Mutated : public testing::TestWithParam<std::tuple<Damage, unsigned>> {
protected:
    /// The sample content, and the state files of a user who has been here before.
    static void Prepare(const fs::path& home) {
        const platform::Runtime runtime({.home = home});
        fs::copy(Folders::Application() / "sample-content", Folders::Data() / "content",
                 fs::copy_options::recursive);
        platform::WriteFileAtomically(Folders::Data() / "tracking.json",
                                      R"({"AcceptedVersion": 1, "Accepted": true})");
    }

    /// Makes the content count as installed, as it would if the server had published it like this.
    static void Record(const fs::path& home) {
        const platform::Runtime runtime({.home = home});
        const MD5Hashing hashing;
        ContentInfoStore::Store(
            "version", *PersistentDataIO::GetLocalFileList(PersistentDataIO::GetContentPath(),
                                                           FileMetaDataFlags::All, &hashing));
    }

    static void Mutate(const fs::path& home, Mutator& mutator) {
        const std::set<fs::path> paths(fs::recursive_directory_iterator(home), {});
        for (const fs::path& path : paths) {
            const auto matches = [&](const char* pattern) {
                return platform::Strings::MatchesWildcard(path.lexically_relative(home).native(),
                                                          pattern);
            };
            if (fs::is_regular_file(path) &&
                std::ranges::any_of(std::get<Damage>(GetParam()).files, matches) &&
                mutator.Below(4) != 0) {
                platform::WriteFileAtomically(path, mutator.Mutate(*platform::ReadFile(path)));
            }
        }
    }

    static void Run(Application& app, int frames) {
        const auto isLoading = [] {
            const AssetBundleLoader* loader = AssetBundleLoader::Instance();
            return loader && loader->ActiveProgressCount() + loader->QueueProgressCount() > 0;
        };
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        for (; frames > 0; frames -= isLoading() ? 0 : 1) {
            app.Frame(0.1f, frames == 1 && !isLoading());
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "The app hangs";
        }
    }

    /// The most that content made the app do since the last time this was asked.
    static void VisitChapters(const fs::path& home, Mutator& mutator) {
        Application app({.width = 320, .height = 180, .offscreen = true}, {.home = home});
        platform::Opener::StartRecording();
        platform::PasswordStore::UseMemoryOnly();
        app.Start();
        Run(app, 40);
        ASSERT_TRUE(platform::FindObject("Shell"));

        for (const auto& open : Chapters()) {
            open();
            Run(app, 5);
            auto buttons = platform::FindComponents<platform::Button>();
            std::erase_if(buttons,
                          [](const auto* button) { return button->Owner().IsPersistent(); });
            if (!buttons.empty()) {
                buttons[mutator.Below(buttons.size())]->Clicked().Raise();
                Run(app, 3);
            }
        }
    }
};

TEST_P(Mutated, FilesNeverCrashOrHangTheApp) {
    LogCapture log;
    std::vector<std::string> exceptions;
    const Log::Sink keepExceptions(nullptr, [&](const LogMessage& message) {
        if (message.type == LogType::Exception) {
            exceptions.push_back(message.text + " in " + message.trace);
        }
    });
    Log::AddSink(keepExceptions);

    const auto& [damage, seed] = GetParam();
    Mutator mutator(seed);
    const platform::TemporaryFolder home;
    Prepare(home.Path());
    if (damage.name == "State") {
        Record(home.Path());
        Headroom headroom;
        headroom.Take();
        headroom = {};
        VisitChapters(home.Path(), mutator);
        // Undamaged, the visit has to reach the content, or it would show nothing, and the shipped
        // content has to stay far below the bounds on what content may make the app do.
        EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
        headroom.Take();
        headroom.Expect();
        for (const char* bundle :
             {"product/halvik", "scene/batteryconfigurator", "scene/moduleconfigurator"}) {
            EXPECT_EQ(log.Count(fmt::format("AssetBundle {} available", bundle)), 1);
        }
        Mutate(home.Path(), mutator);
    } else {
        Mutate(home.Path(), mutator);
        Record(home.Path());
    }
    VisitChapters(home.Path(), mutator);
    EXPECT_THAT(exceptions, testing::IsEmpty());
    Log::RemoveSink(keepExceptions);
}

using FairCycle = Mutated;

// A stand is left in the trade-fair mode for days. A visitor touches it, which stops the demo, and
// opens a chapter; once nobody has touched it for the idle time, the stand goes back to the
// overview, where the demo goes round from stop to stop until the next visitor. Two hours with a
// visitor every four minutes, through every chapter and both configurators: the demo has to come
// back every time, and the sample content has to stay far below every bound of the platform.
TEST_F(FairCycle, TheDemoComesBackAfterEachVisitorFarBelowTheBounds) {
    LogCapture log;
    const platform::TemporaryFolder home;
    Prepare(home.Path());
    Record(home.Path());
    Application app({.width = 320, .height = 180, .offscreen = true}, {.home = home.Path()});
    platform::PasswordStore::UseMemoryOnly();
    app.Start();
    Run(app, 40);
    auto* fair = platform::FindComponents<FairMode>().at(0);
    fair->SetIdleTime(30);
    fair->SetFairModeActive(true);

    // Each press of the demo's hand shows its pressing hand.
    int presses = 0;
    bool pressing = false;
    constexpr float kFrame = 0.2f;
    const auto play = [&](float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds / kFrame); ++frame) {
            app.Frame(kFrame, false);
            const bool now = platform::FindObject("Demo/Hand/Pressing") != nullptr;
            presses += now && !pressing ? 1 : 0;
            pressing = now;
        }
    };
    const std::vector<std::function<void()>> chapters = Chapters();

    Headroom headroom;
    headroom.Take();
    headroom = {};
    constexpr int kVisitors = 30;
    constexpr float kBetweenVisitors = 4 * 60;
    for (int visitor = 0; visitor < kVisitors; ++visitor) {
        platform::InputQueue::TouchBegin(0, {310, 170});
        play(kFrame);
        platform::InputQueue::TouchEnd(0, {310, 170});
        play(kFrame);
        EXPECT_FALSE(fair->AnimationPlaying()) << visitor;
        chapters[visitor % chapters.size()]();
        headroom.Take();
        const int pressed = presses;
        play(kBetweenVisitors);
        ASSERT_TRUE(SceneStackInterface::IsOverviewScene()) << visitor;
        ASSERT_TRUE(fair->AnimationPlaying()) << visitor;
        // A round of the demo's stops takes some seconds.
        EXPECT_GT(presses - pressed, 20) << visitor;
        headroom.Take();
    }
    EXPECT_EQ(log.Count("[FairMode.HandleIdleTimeUp]"), kVisitors);
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
    headroom.Expect();
}

const Damage kDamages[] = {
    {"Resources", {"*/chapter_*.json", "*/rating.json", "*/regions.json"}},
    {"Tables", {"*.csv"}},
    {"Languages", {"*/localisation/*"}},
    {"Media", {"*.png", "*.jpg", "*.mp4"}},
    {"Bundles", {"*/android/*/*"}},
    {"Manifest", {"*/android/android"}},
    {"State", {"*/preferences.json", "*/db/content.json", "*/tracking.json", "*-id"}},
};

INSTANTIATE_TEST_SUITE_P(
    , Mutated, testing::Combine(testing::ValuesIn(kDamages), testing::Range(0u, MutationRounds(2))),
    [](const auto& test) {
        return fmt::format("{}{}", std::get<0>(test.param).name, std::get<1>(test.param));
    });

}
}
