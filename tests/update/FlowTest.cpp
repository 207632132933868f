/*
 * Runs content updates from the check through the install to the restart, and checks the screens
 * that report them. Tests publish files on a test server, start the flow through the gate, from
 * the popup or directly, and let frames pass until it settles or the scene changes. The outcome is
 * read from the scene name, the buttons shown and the files downloaded or installed. Other tests
 * hand ready-made results straight to a panel, list or badge, which lets them reach a state
 * without running an update.
 */
#include "platform/scene/Scenes.h"
#include "platform/services/Device.h"
#include "platform/services/WallClock.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/InputField.h"
#include "platform/ui/controls/Toggle.h"
#include "resources/content/UpdateHelper.h"
#include "shell/navigation/SceneStack.h"
#include "shell/navigation/SceneStackInterface.h"
#include "update/UpdateTest.h"
#include "update/check/UpdateAvailableCheck.h"
#include "update/flow/LastUpdateInfo.h"
#include "update/flow/SceneStackUpdateMod.h"
#include "update/install/UpdateEventWrappers.h"
#include "update/install/UpdateOperation.h"
#include "update/screens/DisplayChangeList.h"
#include "update/screens/UIUpdateListItem.h"
#include "update/screens/UpdatePanel.h"
#include "update/screens/UpdateSettingsEntry.h"

#include <set>

namespace orvanta {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class Updating : public UpdateTest {
protected:
    static std::string Scene() { return platform::Scenes::Current().Name(); }
    void Press(const std::string& name) {
        Get<platform::Button>("Update/**/" + name).Clicked().Raise();
    }

    void OpenOverviewThroughTheGate() {
        // The gate has to be registered before the overview is asked for, since it decides which
        // scene that request really opens.
        Get<SceneStackUpdateMod>("Update/Gate").Register();
        SceneStackInterface::LoadOverviewSceneStatic();
        Step(3);
    }

    std::vector<std::string> ShownButtons() {
        std::vector<std::string> names;
        for (auto* button : Find("Update/Popup").GetComponentsInChildren<platform::Button>()) {
            // Cuts the common prefix, so btnUpdateInstall becomes Install. A name shorter than the
            // prefix would make substr throw.
            names.push_back(button->Owner().Name().substr(std::strlen("btnUpdate")));
        }
        return names;
    }
};

TEST_F(Updating, WithoutContentTheGateLeadsThroughInstallAndCountdownToTheStart) {
    Publish({{"a", "1"}});
    std::string steps;
    // Collects addresses, not values: four countdown steps that share one record leave a single
    // entry. A listener that wants to keep a step therefore has to copy it.
    std::set<const UpdateLogicStepResult*> countdownRecords;
    Flow().StepDone().Add(&log, [&](const UpdateLogicStepResult& step) {
        steps += step.Result == UpdateLogicResult::RestartCountdown
                     ? std::to_string(step.RestartCountdown)
                     : EnumName(step.Result);
        steps += ' ';
        if (step.Step == UpdateLogicSteo::RestartRequest) {
            countdownRecords.insert(&step);
        }
    });
    OpenOverviewThroughTheGate();
    EXPECT_EQ(Scene(), "updateCheck");
    ASSERT_TRUE(RunUntil([] { return Scene() == "start"; }));
    // The numbers are the countdown steps, written as the seconds left; the other words are the
    // names of the results.
    EXPECT_EQ(steps,
              "CheckInit CheckInit CheckSuccess UpdateInit UpdateSuccess RestartInit 3 2 1 0 "
              "RestartExecute ");
    EXPECT_EQ(countdownRecords.size(), 1u) << "the countdown changes one record in place";
    EXPECT_FALSE(IsShown("Popup/Screen"));
    EXPECT_TRUE(LastUpdateInfo::GetLastUpdateTime());
    EXPECT_EQ(log.Count("] Added start scene"), 1) << "the update has been counted";
    EXPECT_EQ(SceneStack::Instance()->SceneStackList().size(), 1u);

    // The start chapter can leave for the overview again: one count makes one start.
    OpenOverviewThroughTheGate();
    EXPECT_EQ(Scene(), "24h");
    EXPECT_EQ(log.Count("]No update done"), 1) << "only before the update was counted";
    // The first count was used up by the first start, which is why the overview opened just now. A
    // new count sends the next request to the start scene once more.
    Get<SceneStackUpdateMod>("Update/Gate").IncrementSuccessfullUpdateCounter();
    OpenOverviewThroughTheGate();
    EXPECT_EQ(Scene(), "start");
    EXPECT_EQ(SceneStack::Instance()->SceneStackList().size(), 1u);
}

TEST_F(Updating, AFlowSwitchedOffDuringItsCountdownRestartsAtOnce) {
    Publish({{"a", "1"}});
    int countdown = 0;
    Flow().StepDone().Add(&log, [&](const UpdateLogicStepResult& step) {
        // Adds 1 for a countdown step and 0 for any other, so the final 1 shows that no second was
        // counted after the switch-off.
        countdown += step.Result == UpdateLogicResult::RestartCountdown;
    });
    OpenOverviewThroughTheGate();
    ASSERT_TRUE(RunUntil([&] { return countdown > 0; }));
    platform::SceneObject& flow = Flow().Owner();
    // A switched-off object gets no more frames for its countdown, so the restart must not depend
    // on the remaining seconds.
    flow.SetActive(false);
    Step(2);
    flow.SetActive(true);
    EXPECT_TRUE(RunUntil([] { return Scene() == "start"; }));
    EXPECT_EQ(countdown, 1);
}

TEST_F(Updating, ANewAppVersionGoesOnWithItsOldContentEvenWhenTheCheckFails) {
    Install({{"a", "1"}});
    Start();
    // The content was installed under the earlier app version. With the server answering 500
    // nothing new can arrive, so reaching the start scene depends on the old file being accepted.
    UpdateHelper::SetAppVersion("99.0");
    SetFault([](const auto&, auto& response) { response.status = 500; });
    OpenOverviewThroughTheGate();
    ASSERT_TRUE(RunUntil([] { return Scene() == "start"; }));
    EXPECT_EQ(Installed().size(), 1u);
}

TEST_F(Updating, AManualRunListsTheChangesAndWaitsForTheUser) {
    Install({{"same", "1"}, {"changed", "2"}, {"removed", "3"}});
    // Gives one file for each kind of row: "same" is equal on both sides, "changed" differs in
    // content, "added" is only on the server and "removed" only on the device.
    Publish({{"same", "1"}, {"changed", "22"}, {"added", "4"}});
    SceneStackInterface::LoadUpdateSceneStatic();
    Step(3);
    Settle();
    Step();
    EXPECT_THAT(ShownButtons(), UnorderedElementsAre("Settings", "Check", "Later", "Install"));
    std::vector<std::string> rows;
    for (auto* row : platform::FindComponents<UIUpdateListItem>()) {
        const auto texts = row->Owner().GetComponentsInChildren<platform::Text>();
        // A row has two texts, the coloured mark and the file name. The opening tag is cut by its
        // length, so any other six-digit colour would pass as well.
        rows.push_back(texts[0]->Content().substr(std::strlen("<color=#000000>")) +
                       texts[1]->Content());
    }
    EXPECT_THAT(rows, ElementsAre("+</color>added", "✓</color>same", "↻</color>changed",
                                  "−</color>removed"));
    // Listing the changes must not fetch a file yet; that waits for the Install button.
    EXPECT_THAT(TakeDownloads(), testing::IsEmpty());

    Press("btnUpdateInstall");
    Settle();
    // Long enough for the countdown to reach 0. In a manual run this changes nothing by itself:
    // the scene stays until Restart is pressed.
    Run(10.5f);
    EXPECT_EQ(Get<platform::Text>("Update/**/Countdown").Content(), "(0s)");
    EXPECT_EQ(Scene(), "updateCheck");
    Press("btnUpdateRestart");
    Step();
    EXPECT_EQ(Scene(), "start");
}

TEST_F(Updating, ANewerAppHoldsNewContentBackAndACheckCanBeCancelled) {
    Publish({{"a", "1"}});
    SetFault([](const httplib::Request& request, auto& response) {
        if (request.get_param_value("request") == "check") {
            // Puts a further member in front of the last closing brace, so the answer stays valid
            // JSON and asks for app version 99.
            response.body.replace(response.body.rfind('}'), 1, R"(, "version": "99"})");
        }
    });
    RunUpdate();
    // No install has begun, and the Store button is offered in place of Install.
    EXPECT_FALSE(process);
    EXPECT_THAT(ShownButtons(), ElementsAre("Store"));

    Flow().StartProcess();
    Press("btnUpdateAbort");
    EXPECT_EQ(PopupText(), "UPDATE_STATE_CHECK_ABORT");
    EXPECT_THAT(ShownButtons(), UnorderedElementsAre("Settings", "Check", "Close"));
}

TEST_F(Updating, AResponseIsReplayedForAnHourUnlessTheCheckIsForced) {
    UpdateCheck& check = *UpdateCheck::Instance();
    RunUpdate();
    const platform::DateTime ended = check.LastCheck();
    Recorder done(check.UpdateCheckDone);
    Recorder rejected(check.UpdateCheckRejected);
    platform::WallClock::Advance(std::chrono::minutes(59));
    check.Check(false);
    EXPECT_THAT(done.values, ElementsAre(check.LastResponse()));
    EXPECT_EQ(check.LastCheck(), ended) << "a replay leaves the hour running";
    // 59 + 2 = 61 minutes since the real check, so the stored answer is too old and a request
    // starts. Had the replay renewed the time, only 2 minutes would have passed.
    platform::WallClock::Advance(std::chrono::minutes(2));
    check.Check(false);
    EXPECT_TRUE(check.IsRunning());
    // Forcing skips the stored answer but not the rule that one check runs at a time, so this call
    // is rejected.
    check.Check(true);
    EXPECT_EQ(rejected.Count(), 1);
}

TEST_F(Updating, TheDialogEmbeddedInTheStartChapterOutlivesIt) {
    // Tells the scene stack that the start chapter is current, as the scene below is loaded
    // without going through it.
    SceneStack::Instance()->PushDebug(SceneStackInterface::GetSceneDataStart(false, false));
    Load(R"([{"name": "Start", "template": "templates/ui/screen",
              "components": {"UpdatePopupParentPlaceholder": {"_parent": "Slot"}}, "children": [{"name": "Slot", "active": false}]}])");
    platform::Transform& card = Find("Update/**/Card").GetTransform();
    // An offset and a scale that differ from the defaults, so that the reset on moving into the
    // slot can be seen.
    card.SetLocalPosition({40, 30, 0});
    card.SetLocalScale({2, 2, 2});
    RunUpdate();
    EXPECT_TRUE(Find("Start/Slot/Card").IsActiveInHierarchy());
    EXPECT_FALSE(Find("Start/**/Header").Active());
    EXPECT_EQ(card.LocalPosition(), Vector3()) << "it sits where the slot is";
    EXPECT_EQ(card.LocalScale(), Vector3(1));
    // Leaving the chapter destroys the slot. The card has to be back under the popup by then, or
    // it would be destroyed with its parent.
    SceneStackInterface::LoadOverviewSceneStatic();
    Step();
    EXPECT_TRUE(IsShown("Popup/**/Card"));
}

TEST_F(Updating, OnlyAnEmptyListOfTheInstalledFilesShowsTheNoFilesRow) {
    Load(R"([{"name": "List", "components": {"DisplayChangeList": {"_transformParent": ".",
              "_templateUpdateListItem": {"template": "templates/update/file-row"},
              "_templateUpdateListNoFiles": {"name": "NoFiles"}}}}])");
    auto& list = Get<DisplayChangeList>("List");
    list.HandleLocalFileListChanged({});
    Step();
    EXPECT_NO_THROW(Find("List/NoFiles"));
    // An empty change list clears the row left by the call before and adds none of its own, hence
    // no children at all.
    list.HandleChangelistReceived(std::make_shared<ChangeList>(FileList{}, FileList{}));
    Step();
    EXPECT_EQ(Find("List").GetTransform().ChildCount(), 0);
}

TEST_F(Updating, ThePanelTellsFailureAndCancellationFromHavingNoUpdate) {
    Load(
        R"([{"name": "Panel", "template": "templates/update/message", "components": {"UpdatePanel": {"_textUpdateState": ".", "StateTextID": "FROM_SCENE", "ButtonUpdateEnabled": true}}}])");
    EXPECT_EQ(Get<UILocalisedText>("Panel").ID(), "FROM_SCENE") << "a property reaches its element";
    auto& panel = Get<UpdatePanel>("Panel");
    // None of these responses offers a version, so the panel has to look at the abort mark and the
    // return code before it reports that there is no update. The second has a return code too, yet
    // the abort decides its text.
    const std::pair<UpdateCheckResponse, const char*> cases[] = {
        {{.ReturnCode = -2}, "UPDATE_STATE_CHECKDONEERROR"},
        {{.Aborted = true, .ReturnCode = 1}, "UPDATE_STATE_CHECK_ABORT"},
        {{}, "UPDATE_STATE_NOUPDATE_AVAILABLE"}};
    for (const auto& [response, id] : cases) {
        panel.HandleUpdateCheckDone(std::make_shared<UpdateCheckResponse>(response));
        EXPECT_EQ(Get<UILocalisedText>("Panel").ID(), id);
    }
    panel.HandleUpdateProcessData(std::make_shared<UpdateProcessData>(
        UpdateProcessData{.ReturnCode = 100, .State = UpdateProcessState::Done}));
    EXPECT_EQ(Get<UILocalisedText>("Panel").ID(), "UPDATE_STATE_DONE_SUCCESS");
}

TEST_F(Updating, ThePanelOffersAbortOnlyWhileTheInstallCanStillBeAborted) {
    Load(R"([{"name": "Panel", "template": "templates/ui/button", "with": {"id": "UPDATE_UPDATE"},
              "components": {"UpdatePanel": {"_buttonUpdate": ".", "_textButtonUpdate": "Label"}}}])");
    auto& panel = Get<UpdatePanel>("Panel");
    auto& button = Get<platform::Button>("Panel");
    panel.HandleUpdateCheckDone(
        std::make_shared<UpdateCheckResponse>(UpdateCheckResponse{.ContentVersionAvailable = "2"}));
    // The same record is changed and handed over again, so the panel must read its fields on each
    // call; comparing pointers would show no difference.
    const auto process = std::make_shared<UpdateProcessData>();
    panel.HandleUpdateProcessData(process);
    EXPECT_EQ(Get<UILocalisedText>("Panel/Label").ID(), "UPDATE_ABORT");
    EXPECT_TRUE(button.Interactable());

    process->Installed = true;
    panel.HandleUpdateProcessData(process);
    EXPECT_FALSE(button.Interactable()) << "an abort would be ignored now";
    // Done brings the label back to the update text, but the button stays off because the offered
    // content is now installed.
    process->State = UpdateProcessState::Done;
    panel.HandleUpdateProcessData(process);
    EXPECT_FALSE(button.Interactable());
    EXPECT_EQ(Get<UILocalisedText>("Panel/Label").ID(), "UPDATE_UPDATE");
}

TEST_F(Updating, TheWrapperAndTheBadgeRaiseOneOutcomeForEachEnd) {
    auto& wrapper = Add<UpdateOperationDataArgumentEventWrapper>();
    Recorder started(wrapper.ProgressStarted);
    Recorder failed(wrapper.ProgressDoneFail);
    Recorder succeeded(wrapper.ProgressDoneSuccess);
    const auto wait =
        std::make_shared<UpdateOperationData>(UpdateOperationCommand::Wait, "", "fail");
    wrapper.StartRoutine(UpdateOperation::Wait(
        wait, {}, {&wrapper, &UpdateOperationDataArgumentEventWrapper::HandleUpdateOperationData}));
    // The wait lasts about 4 seconds: still open at 3.9, over at 4.1. It ends as a failure because
    // its data was built with "fail", and success must then stay silent.
    Run(3.9f);
    EXPECT_EQ(failed.Count(), 0);
    Run(0.2f);
    EXPECT_EQ(std::tuple(started.Count(), failed.Count(), succeeded.Count()), std::tuple(1, 1, 0));

    auto& badge = Add<UpdateAvailableCheck>();
    Recorder offered(badge.ContentUpdateAvailable);
    badge.HandleUpdateCheckDone(
        std::make_shared<UpdateCheckResponse>(UpdateCheckResponse{.ContentVersionAvailable = "2"}));
    // The static call names no badge, yet it has to reach the one added above and withdraw its
    // offer, which gives false after true.
    UpdateAvailableCheckInterface::HandleUpdateCheckDoneNoUpdate();
    EXPECT_THAT(offered.values, ElementsAre(true, false));
}

TEST_F(Updating, TheEnvironmentsCredentialsNeverGoToATypedAddress) {
    // Set before Start, so that the value is there when the update objects are loaded.
    setenv("ORVANTA_UPDATE_USER", "stand", 1);
    Start({"-updateurlmode", "1", "-updateurl1", "http://test/"});
    const UpdateCheck& check = *UpdateCheck::Instance();
    EXPECT_EQ(check.URL, "http://test/");

    Press("btnUpdateServer");
    Get<platform::Toggle>("Update/**/tglServerCustom").SetIsOn(true);
    // Switching the custom choice off without picking another leaves it in force: the address
    // typed next is still the one applied, and no credentials go with it.
    Get<platform::Toggle>("Update/**/tglServerCustom").SetIsOn(false);
    Get<platform::InputField>("Update/**/inpServerAddress").SetContent("typed");
    Press("btnServerApply");
    EXPECT_EQ(check.URL, "typed");
    EXPECT_FALSE(check.HttpAuth);

    Press("btnUpdateServer");
    Get<platform::Toggle>("Update/**/tglServerOfficial").SetIsOn(true);
    Press("btnServerApply");
    // Only going back to the official server brings the user from the environment into use again.
    EXPECT_EQ(check.HttpAuth.value().Key(), "stand");
    // The environment belongs to the whole process, so the variable would otherwise reach tests
    // that run later.
    unsetenv("ORVANTA_UPDATE_USER");
}

TEST_F(Updating, TheSettingsShowTheLastUpdateInTheDevicesForm) {
    Load(R"([{"name": "Entry", "template": "templates/ui/label",
              "components": {"UpdateSettingsEntry": {"_textLastUpdate": "."}}}])");
    auto& remote = Add<UpdateSettingsEntryInterface>();
    remote.RefreshLastUpdate();
    // No update has been recorded yet, so a dash stands in place of a time.
    EXPECT_EQ(Get<platform::Text>("Entry").Content(), "-");

    platform::WallClock::Freeze(*platform::DateTime::From(2024, 5, 3, 14, 5));
    // One frozen moment in three forms: German puts the day first, American English uses a 12-hour
    // clock without leading zeros, and British English gets the year-first form. The time is saved
    // and refreshed again in each round, since the label is only rewritten on request.
    for (const auto& [culture, text] : {std::pair{"de-DE", "03.05.2024 14:05"},
                                        {"en-US", "5/3/2024 2:05 PM"},
                                        {"en-GB", "2024-05-03 14:05"}}) {
        platform::Device::SetCultureName(culture);
        Get<LastUpdateInfo>("Update/Record").SaveLastUpdateTime();
        remote.RefreshLastUpdate();
        EXPECT_EQ(Get<platform::Text>("Entry").Content(), text);
    }
}

}
}
