/*
 * Checks that the trade-fair demo is held off while an update check or install is under way and
 * can start again afterwards. The fixture loads a persistent stand, passes the steps of the update
 * flow on to the block and switches fair mode on. A test then drives the flow to an end, reads
 * UpdateRunning and lets DemoStarts sit out the idle time.
 */
#include "input_camera/input/InputIdle.h"
#include "platform/input/InputQueue.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/controls/Button.h"
#include "shell/fair/FairMode.h"
#include "shell/fair/UpdateFairModeBlock.h"
#include "shell/navigation/SceneStackInterface.h"
#include "update/UpdateTest.h"
#include "update/check/UpdateCheckInterface.h"

#include <thread>

namespace orvanta {
namespace {

/// A stand in trade-fair mode, whose block hears every step of the update flow.
class FairModeBlocking : public UpdateTest {
protected:
    FairModeBlocking() {
        Load(R"([{"name": "Stand", "persistent": true, "components": {"InputIdle": {},
            "FairMode": {"_idleTime": 2}, "UpdateFairModeBlock": {"_fairMode": "."}}}])");
        Flow().StepDone().Add(&Get<UpdateFairModeBlock>("Stand"),
                              &UpdateFairModeBlock::HandleUpdateStep);
        Mode().SetFairModeActive(true);
    }

    FairMode& Mode() { return Get<FairMode>("Stand"); }

    void Press(const std::string& name) {
        Get<platform::Button>("Update/**/" + name).Clicked().Raise();
    }

    /// Whether the demo starts on the overview after the idle time.
    bool DemoStarts() {
        SceneStackInterface::LoadOverviewSceneStatic();
        // The touch restarts the idle time and ends an earlier demo's claim on the stand. It
        // begins and ends in separate frames, and the 3 seconds that follow exceed the idle time
        // of 2.
        platform::InputQueue::TouchBegin(0, {10, 10});
        Step();
        platform::InputQueue::TouchEnd(0, {10, 10});
        Step();
        Mode().SetAnimationPlaying(false);
        Run(3);
        return Mode().AnimationPlaying();
    }
};

/// Holds each download back, so that an install is seen running.
void SlowDownloads(const httplib::Request& request, httplib::Response&) {
    if (request.path.starts_with("/update/files/")) {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
}

TEST_F(FairModeBlocking, EveryEndOfACheckOrAnInstallLetsTheDemoStartAgain) {
    const auto slowDownloads = SlowDownloads;
    // The ends run in this order on one stand, so each puts back the fault, address or switch it
    // changed. Each install publishes new content, as there would otherwise be nothing to
    // download. An ASSERT inside leaves only its lambda, and the checks in the loop below still
    // run.
    const std::function<void()> ends[] = {
        [&] { // success, counted down to the restart
            Publish({{"a", "1"}});
            Flow().StartProcessAutomatic();
            ASSERT_TRUE(RunUntil([] { return platform::Scenes::Current().Name() == "start"; }));
        },
        [&] { // failure
            Publish({{"b", "2"}});
            SetFault([](const httplib::Request& request, auto& response) {
                if (request.path.starts_with("/update/files/")) {
                    response.status = 500;
                }
            });
            Flow().StartProcessAutomatic();
            Settle();
            SetFault(nullptr);
        },
        [&] { // no server
            UpdateCheckInterface::SetURL("http://127.0.0.1:1/update/check.php");
            Flow().StartProcessAutomatic();
            Settle();
            UpdateCheckInterface::SetURL(server.Url("/update/check.php"));
        },
        [&] { // the check aborted
            Flow().StartProcess();
            Press("btnUpdateAbort");
            Settle();
        },
        [&] { // the install aborted
            Publish({{"c", "3"}, {"d", "4"}});
            SetFault(slowDownloads);
            Flow().StartProcess();
            Settle();
            Press("btnUpdateInstall");
            // Two frames pass before the abort, while the slowed server still holds the downloads
            // back.
            Step(2);
            Press("btnUpdateAbort");
            Settle();
            SetFault(nullptr);
        },
        [&] { // a check that is refused
            UpdateCheck::Instance()->SetActive(false);
            Flow().StartProcess();
            UpdateCheck::Instance()->SetActive(true);
        },
        [&] { // the popup closed while the check runs
            Flow().StartProcess();
            Press("btnUpdateClose");
            Settle();
        },
        [&] { // a quit during the countdown
            Publish({{"e", "5"}});
            Flow().StartProcessAutomatic();
            Settle();
            // The countdown runs from 3 in steps of a second, so 1.5 seconds in it is still going
            // when the restart is cancelled.
            Run(1.5f);
            Flow().CancelRestart();
        },
    };
    // Shows that the demo can start at all before any update has run; without this a later failure
    // could not be put down to the block.
    ASSERT_TRUE(DemoStarts());
    for (std::size_t end = 0; end < std::size(ends); ++end) {
        ends[end]();
        EXPECT_FALSE(Mode().UpdateRunning()) << "end " << end;
        EXPECT_TRUE(DemoStarts()) << "end " << end;
    }
    log.TakeErrors();
}

TEST_F(FairModeBlocking, ACheckAskedForDuringAnInstallKeepsTheBlockUntilTheInstallEnds) {
    Publish({{"a", "1"}, {"b", "2"}});
    SetFault(SlowDownloads);
    Flow().StartProcessAutomatic();
    ASSERT_TRUE(RunUntil([this] { return Client().IsRunning(); }));
    // This second check ends while the slowed install is still running. A block that simply let go
    // at the end of a check would release the demo too early.
    Flow().StartProcess();
    ASSERT_TRUE(RunUntil([] { return !UpdateCheck::Instance()->IsRunning(); }));
    ASSERT_TRUE(Client().IsRunning());
    EXPECT_TRUE(Mode().UpdateRunning());
    EXPECT_FALSE(Mode().CanTrigger());

    Settle();
    Flow().CancelRestart();
    EXPECT_FALSE(Mode().UpdateRunning());
    EXPECT_TRUE(DemoStarts());
    log.TakeErrors();
}

}
}
