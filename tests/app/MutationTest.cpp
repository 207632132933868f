#include "app/Application.h"
#include "platform/base/Files.h"
#include "platform/base/Folders.h"
#include "platform/base/Log.h"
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
    struct Most {
        int nesting = 0;
        int workLeft = 0;
        int callsInAFrame = 0;
        int scenesAtOnce = 0;
    };

    static Most TakeMostOfAll() {
        return {platform::TakeDeepestWiredNesting(), platform::TakeMostWiredWorkLeft(),
                platform::TakeMostWiredCallsInAFrame(), platform::Scenes::TakeMostLoadedAtOnce()};
    }

    static void ExpectFarBelowTheBounds(const Most& most) {
        EXPECT_LT(most.nesting, platform::kMaxWiredNesting / 5);
        EXPECT_LT(most.workLeft, platform::kMaxWiredWorkLeft / 5);
        EXPECT_LT(most.callsInAFrame, platform::kMaxWiredCallsPerFrame / 5);
        EXPECT_LT(most.scenesAtOnce, platform::Scenes::kMaxLoadedAtOnce / 5);
    }

    static void VisitChapters(const fs::path& home, Mutator& mutator) {
        Application app({.width = 320, .height = 180, .offscreen = true}, {.home = home});
        platform::Opener::StartRecording();
        platform::PasswordStore::UseMemoryOnly();
        app.Start();
        Run(app, 40);
        ASSERT_TRUE(platform::FindObject("Shell"));

        const auto product = [](EProductType type) {
            return [type] { SceneStackInterface::LoadProductStatic(type); };
        };
        const std::function<void()> chapters[] = {
            SceneStackInterface::Load24hSub1SceneStatic, product(EProductType::Module),
            product(EProductType::Halvik), SceneStackInterface::LoadBatteryConfiguratorSceneStatic,
            SceneStackInterface::LoadModuleConfiguratorSceneStatic};
        for (const auto& open : chapters) {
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
        TakeMostOfAll();
        VisitChapters(home.Path(), mutator);
        // Undamaged, the visit has to reach the content, or it would show nothing, and the shipped
        // content has to stay far below the bounds on what content may make the app do.
        EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
        ExpectFarBelowTheBounds(TakeMostOfAll());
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

// A stand is left in the trade-fair mode for days: the idle timer starts the demo, which goes
// round through the chapters until it is touched. However long it goes round, the shipped wiring
// has to stay far below the bounds that cut loops through later frames.
TEST_F(FairCycle, TheDemoGoesRoundFarBelowTheWiringBounds) {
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

    TakeMostOfAll();
    // Twenty simulated minutes: each round someone opens a product and leaves, the idle timer takes
    // the stand back to the overview, and the demo plays there until the next round.
    constexpr int kRounds = 20;
    Most most;
    for (int round = 0; round < kRounds; ++round) {
        SceneStackInterface::LoadProductStatic(EProductType::Module);
        Run(app, 600);
        const Most now = TakeMostOfAll();
        most = {std::max(most.nesting, now.nesting), std::max(most.workLeft, now.workLeft),
                std::max(most.callsInAFrame, now.callsInAFrame),
                std::max(most.scenesAtOnce, now.scenesAtOnce)};
    }
    ASSERT_TRUE(fair->AnimationPlaying());
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
    ExpectFarBelowTheBounds(most);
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
