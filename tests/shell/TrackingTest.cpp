/*
 * Checks which analytics events the shell sends, and when. The fixture writes a scene with a
 * TrackingManager and loads the shell; the tests then change consent, scenes, fair mode or
 * buttons, and compare the events that the analytics service wrote to its file. Reading the events
 * also deletes that file, so a second check in the same test sees only what is new. Most tests
 * accept version 1 of the agreement first, because without consent nothing is written.
 */
#include "content_framework/state/ValueStates.h"
#include "input_camera/input/InputProcessor.h"
#include "platform/base/Json.h"
#include "platform/services/Analytics.h"
#include "platform/services/Strings.h"
#include "shell/ShellTest.h"
#include "shell/consent/EULAAcceptance.h"
#include "shell/fair/FairMode.h"
#include "shell/tracking/AnalyticsServiceSwitch.h"
#include "shell/tracking/ButtonClickListener.h"
#include "shell/tracking/EventSenders.h"
#include "shell/tracking/SendModels.h"
#include "shell/tracking/TrackingManager.h"

namespace orvanta {
namespace {

class TrackingTest : public ShellTest {
protected:
    TrackingTest() {
        // Written before LoadShell, so that the scene is in place when the shell runs. The 0.1
        // minutes are 6 seconds, the limit that the fair mode test works around.
        WriteAsset("scenes/24h.json", R"({"objects": [{"name": "Tracking", "components":
            {"TrackingManager": {}, "FairModeChangeListener": {"_fairMode": "/Shell", "_minutesToWait": 0.1}}}]})");
        AnalyticsServiceSwitch::Initialize();
        LoadShell(R"("FairMode": {}, "SceneStackInterface": {})");
    }

    /// The events sent since the last call: each name, with its page or label.
    static std::vector<std::string> TakeEvents() {
        // A file that cannot be read counts as empty text, so a test that sent nothing gets an
        // empty list.
        const std::string file = platform::ReadFile(platform::Analytics::EventFile()).value_or("");
        std::filesystem::remove(platform::Analytics::EventFile());
        std::vector<std::string> events;
        for (const std::string_view line : platform::Strings::Lines(file)) {
            const platform::Json event = platform::Json::Parse(line);
            events.push_back(event["event"].AsText());
            // Adds whichever of the two parameters is present: a page view of /main/module becomes
            // "pageview /main/module", while app_start, which has neither, stays as it is.
            for (const char* key : {"page", "label"}) {
                if (const platform::Json* value = event["parameters"].Find(key)) {
                    events.back() += " " + value->AsText();
                }
            }
        }
        return events;
    }

    void Open(EProductType product) {
        Chapters::LoadProductStatic(product);
        Step(2);
    }

    void Back() {
        Get<SceneStackInterface>("Shell").Pop();
        Step(2);
    }

    static EULAAcceptance& Consent() { return *EULAAcceptance::Instance(); }
};

TEST_F(TrackingTest, SendsEachAllowedPageOnceHoweverOftenTheOverviewIsLoaded) {
    Consent().Accept(1);
    Back();
    Back();
    Open(EProductType::Module);
    // This page is missing from the expected list, so it is one that is not reported. Going back
    // from it to Module adds no second page view either.
    Open(EProductType::Ravazu60REvodi);
    Back();
    Open(EProductType::Zodoze60R);
    Back();
    Back();
    Open(EProductType::Carport);
    EXPECT_THAT(TakeEvents(),
                ElementsAre("app_start", "pageview /main/module", "pageview /main/module/zodoze60r",
                            "pageview /main/carport"));
}

TEST_F(TrackingTest, ALaterManagerRemovesOnlyItselfFromTheObjectThatTheSceneGaveIt) {
    Consent().Accept(1);
    Back();
    // Replaces the file from the constructor, so that the next load of this scene brings a second
    // manager, on an object that holds another component too.
    WriteAsset("scenes/24h.json", R"({"objects": [{"name": "Lamp", "components":
        {"TrackingManager": {}, "BoolState": {}}}]})");
    Open(EProductType::Module);
    Back();
    platform::SceneObject& lamp = Find("Lamp");
    EXPECT_TRUE(lamp.GetComponent<BoolState>());
    EXPECT_FALSE(lamp.GetComponent<TrackingManager>());
    EXPECT_THAT(TakeEvents(), ElementsAre("app_start", "pageview /main/module"));
}

TEST_F(TrackingTest, NothingLeavesWithoutConsentToTheInstalledAgreement) {
    Back();
    Open(EProductType::Module);
    Back();
    Consent().Accept(1);
    // The installed agreement now has version 2, which the consent to version 1 does not cover, so
    // the page opened next is held back.
    Install(ResourceObjectHelper::GetResourceDefinitionMain(), R"({"_eulaVersion": 2})");
    Open(EProductType::Carport);
    Back();
    EXPECT_THAT(TakeEvents(), IsEmpty());
    Consent().Accept(2);
    Open(EProductType::Company);
    // Neither app_start nor the pages opened earlier turn up now: events without consent are
    // dropped, not queued.
    EXPECT_THAT(TakeEvents(), ElementsAre("pageview /main/company"));
}

TEST_F(TrackingTest, ConsentIsDecidedByTheAcceptedVersion) {
    // The stored version must reach the one asked for: 3 does not cover 4, while 5 covers 5. The
    // file "{" cannot be parsed, counts as no consent and accounts for the single error expected
    // after the loop.
    for (const auto& [file, version, accepted] :
         {std::tuple{"", 0, true},
          {"", 1, false},
          {R"({"AcceptedVersion":3,"Accepted":true})", 4, false},
          {R"({"AcceptedVersion":5})", 5, true},
          {"{", 1, false}}) {
        Restart();
        AnalyticsServiceSwitch::Initialize();
        WriteContent("../tracking.json", file);
        EXPECT_EQ(Consent().Verify(version), accepted) << file;
        // Verify must switch the service itself as well as give the answer.
        EXPECT_EQ(platform::Analytics::Current().enabled, accepted) << file;
    }
    EXPECT_EQ(log.TakeErrors().size(), 1u);
    Consent().Accept(3);
    EXPECT_EQ(platform::ReadFile(platform::Folders::Data() / "tracking.json"),
              R"({"AcceptedVersion":3,"Accepted":true})");
}

TEST_F(TrackingTest, TheTradeFairModeIsReportedOnlyOnceItHasBeenOnForAWhile) {
    Consent().Accept(1);
    Back();
    // Five seconds fall short of the 6 second wait and seven exceed it, so two activations give
    // one event.
    for (const float seconds : {5.0f, 7.0f}) {
        Get<FairMode>("Shell").SetFairModeActive(true);
        Run(seconds);
        Get<FairMode>("Shell").SetFairModeActive(false);
    }
    EXPECT_THAT(TakeEvents(), ElementsAre("app_start", "fair_mode_activated"));

    // A listener switched off and on while it waits waits again.
    Get<FairMode>("Shell").SetFairModeActive(true);
    Run(3);
    Find("Tracking").SetActive(false);
    Run(1);
    Find("Tracking").SetActive(true);
    // The 3 seconds before the switch were too short for an event, and these 6.5 cover a full wait
    // of 6 on their own.
    Run(6.5f);
    EXPECT_THAT(TakeEvents(), ElementsAre("fair_mode_activated"));
}

TEST_F(TrackingTest, ClicksAreReportedByButtonOrByProductAction) {
    Consent().Accept(1);
    LoadUi(R"({"name": "Plain", "template": "templates/ui/button", "rect": {"Anchor": "Top"}},
        {"components": {"HighlightCircleItem": {}, "ProductSelecter": {"_action": "Recycle"}}, "children": [
            {"name": "Pinned", "template": "templates/ui/button", "with": {"onClick": [{"to": "..", "call": "Activate"}]}}]})");
    ButtonClickModel model(1);
    // Sender and listener are given the same model, through which a tap noticed by the one reaches
    // the other.
    Add<ButtonClickEventSender>().Initialize(model);
    Add<ButtonClickListener>().Initialize(&model, InputProcessor::Instance());
    // Three taps give two events: the second tap on Plain adds none, and Pinned, whose click
    // activates its parent, is reported by the parent's action "Recycle" and not by its own name.
    for (const char* button : {"Plain", "Plain", "Pinned"}) {
        Tap(button);
    }
    EXPECT_THAT(TakeEvents(), ElementsAre("event Plain", "event Recycle"));
}

TEST_F(TrackingTest, AChapterCountsAgainAfterTheOverviewHasClearedTheHistory) {
    Consent().Accept(1);
    Back();
    Open(EProductType::Module);
    Open(EProductType::Zodoze60R);
    Chapters::LoadOverviewSceneStatic();
    Step(2);
    Get<SceneStackInterface>("Shell").Clear();
    Get<SceneStackInterface>("Shell").PushSceneOverview();
    // Discards the events of the first visit, so that the check below sees only what follows the
    // clearing.
    TakeEvents();

    Open(EProductType::Module);
    EXPECT_THAT(TakeEvents(), ElementsAre("pageview /main/module"));
}

}
}
