/*
 * Exercises the services that keep files or start programs: preferences, analytics, the opener and
 * child processes. Each test gets a home folder of its own through the Services fixture, so what
 * it stores starts out empty. Many tests write a file behind the service's back or read it
 * directly, and call Preferences::Reload to make the service look at the file again.
 */
#include <gtest/gtest.h>

#include "platform/base/Files.h"
#include "platform/base/Folders.h"
#include "platform/base/Json.h"
#include "platform/base/RuntimeLocal.h"
#include "platform/services/Analytics.h"
#include "platform/services/Device.h"
#include "platform/services/Opener.h"
#include "platform/services/Preferences.h"
#include "platform/services/Process.h"
#include "platform/services/Strings.h"
#include "platform/services/WorkerPool.h"
#include "support/Scaling.h"

#include <chrono>
#include <fstream>
#include <optional>
#include <thread>

namespace orvanta::platform {
namespace {

class Services : public testing::Test {
protected:
    Services() { Folders::SetHome(_home.Path()); }
    // The destructor's body runs before _home is destroyed, so the services are reset while their
    // folder still exists.
    ~Services() override { ResetRuntimeLocals(); }

    TemporaryFolder _home;
};

TEST_F(Services, PreferencesOutlastTheProcessWithTheirKinds) {
    Preferences::SetInt("count", 7);
    Preferences::SetFloat("scale", 1.0f);
    Preferences::SetString("name", "Süd");
    Preferences::SetInt("gone", 1);
    Preferences::DeleteKey("gone");
    // What is read from here on has to come from the file, as it would in a new process.
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("count"), 7);
    EXPECT_EQ(Preferences::GetFloat("scale"), 1.0f);
    // A float of 1.0 could be stored so that it looks like a whole number. Asking for it as an int
    // must still give the default.
    EXPECT_EQ(Preferences::GetInt("scale", -1), -1);
    EXPECT_EQ(Preferences::GetString("name"), "Süd");
    EXPECT_FALSE(Preferences::HasKey("gone"));
}

TEST_F(Services, ADamagedPreferenceFileIsSetAside) {
    // The first text is cut off in the middle, the second is valid JSON but not an object. Both
    // count as damaged, and the second replaces the first in the file set aside.
    for (const char* text : {"{\"count\": {\"in", "[1]"}) {
        WriteFileAtomically(Folders::Config() / "preferences.json", text);
        Preferences::Reload();
        EXPECT_FALSE(Preferences::HasKey("count"));
        EXPECT_EQ(ReadFile(Folders::Config() / "preferences.json.damaged"), text);
    }
}

TEST_F(Services, StoredTextsHaveABoundedLength) {
    // One mebibyte, refused both as a value and as a key. The refused value leaves the earlier
    // "de" in place.
    const std::string huge(1 << 20, 'x');
    Preferences::SetString("VantoriRegionSet", "de");
    Preferences::SetString("VantoriRegionSet", huge);
    Preferences::SetString(huge, "de");
    Preferences::Reload();
    // A failing EXPECT_EQ would print the stored text, which could be the whole mebibyte.
    EXPECT_TRUE(Preferences::GetString("VantoriRegionSet") == "de");
    EXPECT_LT(std::filesystem::file_size(Folders::Config() / "preferences.json"), 1000u);

    // A file that holds one already is read without it, and the next write leaves it out.
    Json stored = Json::Members{{"VantoriRegionSet", Json::Members{{"text", huge}}},
                                {"count", Json::Members{{"int", 3}}}};
    // Written directly, since SetString would refuse the text.
    WriteFileAtomically(Folders::Config() / "preferences.json", stored.Dump());
    Preferences::Reload();
    EXPECT_FALSE(Preferences::HasKey("VantoriRegionSet"));
    Preferences::SetInt("count", 4);
    EXPECT_LT(std::filesystem::file_size(Folders::Config() / "preferences.json"), 1000u);
}

// Stored files and whoever reads them rely on the order of the keys: new ones come last, and a
// deleted one that comes back comes last as well, however many were deleted in between.
TEST_F(Services, PreferencesKeepTheOrderOfTheirFile) {
    const auto file = Folders::Config() / "preferences.json";
    // The entry q has no kind, yet it must keep its value and its place. The order goes from z a m
    // q to z m q b a once a is deleted and b and a are set. Setting z again does not move it, and
    // without m and with c the file ends as z q b a c.
    WriteFileAtomically(file, R"({"z": {"int": 1}, "a": {"int": 2}, "m": {"int": 3}, "q": 4})");
    Preferences::Reload();
    Preferences::DeleteKey("a");
    Preferences::SetInt("b", 5);
    Preferences::SetInt("a", 6);
    Preferences::SetInt("z", 7);
    for (int each = 0; each < 10; ++each) {
        Preferences::SetInt(fmt::format("gone{}", each), each);
    }
    for (int each = 0; each < 10; ++each) {
        Preferences::DeleteKey(fmt::format("gone{}", each));
        // Looks up a key that stays while others vanish, so a lookup gone stale after a deletion
        // shows at once.
        EXPECT_EQ(Preferences::GetInt("b"), 5);
    }
    Preferences::DeleteKey("m");
    Preferences::SetInt("c", 8);
    Preferences::Save();
    const Json expected = Json::Members{{"z", Json::Members{{"int", 7}}},
                                        {"q", 4},
                                        {"b", Json::Members{{"int", 5}}},
                                        {"a", Json::Members{{"int", 6}}},
                                        {"c", Json::Members{{"int", 8}}}};
    EXPECT_EQ(ReadFile(file), expected.Dump(2));
    Preferences::Reload();
    EXPECT_EQ(std::tuple(Preferences::GetInt("z"), Preferences::GetInt("a"),
                         Preferences::HasKey("m"), Preferences::HasKey("gone9")),
              std::tuple(7, 6, false, false));
}

// Content names keys after its own objects, so a key costs the same to write, read and delete
// however many others are stored, as in a file that holds more than may be stored now.
TEST_F(Services, EachPreferenceCostsTheSameHoweverManyAreStored) {
    std::vector<std::string> keys;
    int misses = 0;
    // The outer function prepares the file for a given size and returns the work as a function of
    // its own, which keeps the preparation apart from it.
    const double growth = GrowthOverFourfold(2000, [&](int size) {
        Preferences::Reload();
        keys.clear();
        Json::Members stored;
        for (int each = 0; each < size; ++each) {
            // Five digits give all keys the same length, so longer keys cannot pass for growth.
            keys.push_back(fmt::format("VantoriCameraRotate_M_Controller{:05}", each));
            stored.emplace_back(keys.back(), Json::Members{{"float", 1.0}});
        }
        WriteFileAtomically(Folders::Config() / "preferences.json", Json(stored).Dump(2));
        // A first lookup during the preparation, so that loading the file on first use is not
        // counted with the work below.
        Preferences::HasKey(keys.front());
        return [&] {
            for (const std::string& key : keys) {
                Preferences::SetFloat(key, 2);
            }
            for (const std::string& key : keys) {
                // Counted here and checked once at the end, so that no assertion runs inside the
                // work.
                misses += Preferences::HasKey(key) && Preferences::GetFloat(key) == 2 ? 0 : 1;
            }
            for (const std::string& key : keys) {
                Preferences::DeleteKey(key);
            }
        };
    });
    EXPECT_LT(growth, kMostLinearGrowth);
    EXPECT_EQ(misses, 0);
}

TEST_F(Services, TheAnalyticsFileMovesAsideAtItsSize) {
    Analytics::Current() = {.enabled = true};
    const std::string page(20000, 'p');
    // Counts the page text alone. The records are longer, so more than three times the limit is
    // written and the file has to move aside more than once.
    for (std::uintmax_t sent = 0; sent < 3 * Analytics::kMostFileBytes; sent += page.size()) {
        ASSERT_EQ(Analytics::SendEvent("pageview", {{"location", page}}), AnalyticsResult::Ok);
    }
    EXPECT_LE(std::filesystem::file_size(Analytics::EventFile()), Analytics::kMostFileBytes);
    const auto older = std::filesystem::file_size(Analytics::OlderEventFile());
    EXPECT_LE(older, Analytics::kMostFileBytes);
    // The older file must be nearly full: a file is moved when the next event no longer fits, not
    // earlier. Two pages of slack cover one record with the text around its page.
    EXPECT_GT(older, Analytics::kMostFileBytes - 2 * page.size());
    // The file ends in a line break, so the search for the previous one starts at the character
    // before it. For "a\nb\n" it finds index 1 and the last record starts at 2. With a single
    // record nothing is found, and npos + 1 wraps to 0, the start of the file.
    const std::string last = *ReadFile(Analytics::EventFile());
    EXPECT_EQ(
        Json::Parse(last.substr(last.rfind('\n', last.size() - 2) + 1))["parameters"]["location"]
            .AsText(),
        page);
    // The text alone has the size of the limit, so the record would not fit even into an empty
    // file.
    EXPECT_EQ(Analytics::SendEvent("pageview",
                                   {{"location", std::string(Analytics::kMostFileBytes, 'p')}}),
              AnalyticsResult::InvalidData);
}

TEST_F(Services, AnalyticsWritesNothingUntilItIsOn) {
    EXPECT_EQ(Analytics::SendEvent("early", {}), AnalyticsResult::AnalyticsDisabled);
    EXPECT_FALSE(std::filesystem::exists(Analytics::EventFile()));

    Analytics::Current() = {.enabled = true, .deviceStatistics = true};
    EXPECT_EQ(Analytics::SendEvent("pageview", {{"location", "/main"}}), AnalyticsResult::Ok);
    // Just one event has been accepted, so the whole file parses as one JSON value.
    const Json event = Json::Parse(ReadFile(Analytics::EventFile()).value());
    EXPECT_EQ(event["parameters"]["location"].AsText(), "/main");
    EXPECT_EQ(event["device"].AsText(), Device::UniqueId());
    EXPECT_TRUE(event["user"].IsNull());
}

TEST_F(Services, NothingReachesAShellOrPassesForAnOption) {
    // Gives three arguments: the quoted text, the equals sign and the quoted text again, with
    // spaces, semicolon and dollar sign untouched. The program test then compares both texts and
    // exits with 0. In a shell the semicolon would have ended the command.
    const auto arguments = Process::SplitArguments(R"("a; b $HOME" = "a; b $HOME")");
    EXPECT_EQ(arguments.size(), 3u);
    EXPECT_EQ(Process::Run("test", arguments), 0);
    EXPECT_EQ(Process::Run("false", {}), 1);
    // A program that cannot be started gives an empty result, unlike one that ran and failed with
    // 1 above.
    EXPECT_FALSE(Process::Run("no-such-program", {}));

    Opener::StartRecording();
    // Has the colon of an address but starts with dashes, so a program given it could read it as
    // an option.
    EXPECT_FALSE(Opener::OpenUrl("--help:"));
    EXPECT_FALSE(Opener::OpenFile(_home.Path() / "missing.pdf"));
    EXPECT_TRUE(Opener::OpenUrl("https://example.com"));
    // The refused address and the missing file must not appear among the recorded ones.
    EXPECT_EQ(Opener::Recorded(), std::vector<std::string>{"https://example.com"});
}

TEST_F(Services, AProgramStartedWithoutAThreadToWaitForItIsCollectedAtTheNextStart) {
    const auto pidFile = _home.Path() / "pid";
    // Makes the next thread start fail, so the program below runs with no thread waiting for its
    // end.
    WorkerPool::FailNextStarts(1);
    // The shell writes its own process number, which is how the test finds it in /proc.
    ASSERT_TRUE(Process::Start("sh", {"-c", "echo $$ > " + pidFile.string()}));
    WorkerPool::FailNextStarts(0);
    // Its state as the system lists it: "Z" once it has ended and nobody has waited for it yet,
    // and nothing once someone has.
    const auto state = [&]() -> std::optional<char> {
        const auto pid = ReadFile(pidFile);
        std::ifstream stat("/proc/" + std::string(Strings::Trim(pid.value_or("none"))) + "/stat");
        std::string line;
        // The program's name stands in parentheses before the state and may contain a parenthesis
        // itself, hence the last one. If the pid file is still empty, the path leads to the
        // system-wide /proc/stat, whose first line has no parenthesis and counts as no state.
        if (!std::getline(stat, line) || line.rfind(") ") == std::string::npos) {
            return std::nullopt;
        }
        return line[line.rfind(") ") + 2];
    };
    // Waits at most 500 times 10 ms, about five seconds.
    for (int wait = 0; wait < 500 && state() != 'Z'; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_EQ(state(), 'Z');
    ASSERT_TRUE(Process::Start("true", {}));
    // Starting another program must have collected the first, which removes its entry from /proc.
    EXPECT_EQ(state(), std::nullopt);
}

}
}
