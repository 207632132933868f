/*
 * Checks how proxy settings are chosen, stored, edited and shown, and how requests use them. A
 * model holds the mode and the addresses; a store moves them to and from the preferences and the
 * password store, a dialog edits them, and connections take a first and a second way from the
 * model. Port 1 on the loopback address plays the dead proxy, so a success there has to come from
 * the direct connection. The last tests drive two screens built from JSON: the request tester and
 * the server choice.
 */
#include "core/lifecycle/HelperComponent.h"
#include "platform/services/PasswordStore.h"
#include "platform/services/Preferences.h"
#include "platform/ui/controls/InputField.h"
#include "platform/ui/controls/Toggle.h"
#include "update/UpdateTest.h"
#include "update/install/UpdateOperation.h"
#include "update/proxy/ApplicationProxyInterface.h"
#include "update/proxy/ApplicationProxyStore.h"
#include "update/screens/AppWebRequestTester.h"
#include "update/screens/ProxyPopup.h"
#include "update/screens/UpdateServerSelectionUI.h"

namespace orvanta {
namespace {

using platform::PasswordStore;
using platform::Preferences;
using Mode = ApplicationProxy::ProxyMode;

class Proxies : public UpdateTest {
protected:
    static ApplicationProxy& Model() { return *ApplicationProxy::Instance(); }
    ApplicationProxyStore& Store() { return Get<ApplicationProxyStore>("Update/Proxy"); }

    // Acts like a user who fills in a field and leaves it: the text is set first, and then the end
    // of the edit is raised for the listeners.
    void Type(const std::string& name, const std::string& text) {
        auto& input = Get<platform::InputField>("Update/**/" + name);
        input.SetContent(text);
        input.EditEnded().Raise(text);
    }
};

TEST_F(Proxies, TheModeDecidesTheOrderAndADeadProxyFallsBackToADirectConnection) {
    Model().SetData(Mode::Custom, {"127.0.0.1", 1, "user", std::nullopt});
    const WebProxy custom = platform::HttpProxy{"127.0.0.1", 1};
    EXPECT_FALSE(Model().ProxySecondary());
    // An empty proxy means a direct connection. None connects directly and keeps the custom proxy
    // as its second way, Custom does the reverse, and System has no proxy to offer for either.
    const std::tuple<Mode, WebProxy, WebProxy> cases[] = {
        {Mode::None, {}, custom}, {Mode::System, {}, {}}, {Mode::Custom, custom, {}}};
    for (const auto& [mode, first, second] : cases) {
        Model().SetMode(mode);
        EXPECT_EQ(Model().Proxy(), first);
        EXPECT_EQ(Model().ProxySecondary(), second);
    }
    // The loop ends in mode Custom, so this install meets the dead proxy first and has to succeed
    // by the second way.
    Install({{"a", "1"}});

    // The system's proxy is never read, so its address stays a placeholder.
    Model().SetSystemAddress("10.0.0.1");
    Model().SetSystemUsername("user");
    EXPECT_EQ(Model().SystemAddress(), "0.0.0.0");
    EXPECT_EQ(Model().SystemPort(), 0);
    EXPECT_EQ(Model().SystemUsername(), "user");
    EXPECT_EQ(Model().CustomAddress(), "127.0.0.1");
}

TEST_F(Proxies, ALegacyPasswordLeavesThePreferencesOnlyOnceTheStoreHasIt) {
    Preferences::SetString("ProxyPassword2", "Z2VoZWlt");
    Preferences::SetInt("ProxyPasswordType", 2);
    Store().Load();
    EXPECT_EQ(Model().CustomProxyData().Password, "geheim");
    // The round that has to keep the key comes first: once a call of Store has removed it, nothing
    // in the loop would bring it back.
    for (const bool isDurable : {false, true}) {
        PasswordStore::UseMemoryOnly(isDurable);
        Store().Store();
        EXPECT_EQ(Preferences::HasKey("ProxyPassword2"), !isDurable);
    }
    EXPECT_EQ(PasswordStore::Get("ProxyPassword2"), "geheim");
    EXPECT_EQ(log.Count("geheim") + log.Count("Z2VoZWlt"), 0);
}

TEST_F(Proxies, AStoredModeOutsideTheThreeLeavesTheModeUnset) {
    // These numbers lie just past both ends of the valid ones. Taken over unchecked, they would
    // give a mode that matches none of the three.
    for (const int stored : {3, -1}) {
        Preferences::SetInt("ProxyMode", stored);
        Store().Load();
        EXPECT_EQ(Model().Mode(), Mode::None) << stored;
        EXPECT_FALSE(Model().ProxySecondary()) << stored;
    }
    Preferences::SetInt("ProxyMode", 2);
    Store().Load();
    EXPECT_EQ(Model().Mode(), Mode::Custom);
}

TEST_F(Proxies, TheDialogStoresOnSaveAndRestoresOnDiscard) {
    auto& dialog = Get<ProxyPopup>("Update/ProxyDialog");
    auto& custom = Get<platform::Toggle>("Update/**/tglProxyCustom");
    dialog.Show();
    custom.SetIsOn(true);
    // The toggle that is on cannot be switched off by itself, so that a mode stays chosen.
    custom.SetIsOn(false);
    EXPECT_TRUE(custom.IsOn());
    Type("inpProxyAddress", "127.0.0.1");
    Type("inpProxyPort", "1");
    Type("inpProxyPassword", "geheim");
    dialog.Save();
    EXPECT_TRUE(UpdateCheck::Instance()->IsRunning());
    // Reads the file itself, since the model would show the password wherever it had been stored.
    EXPECT_THAT(*platform::ReadFile(platform::Folders::Config() / "preferences.json"),
                testing::Not(testing::HasSubstr("geheim")));

    const auto saved = Model().CustomProxyData();
    dialog.Show();
    Type("inpProxyPort", "2");
    Get<platform::Toggle>("Update/**/tglProxyNone").SetIsOn(true);
    dialog.Discard();
    EXPECT_EQ(Model().CustomProxyData(), saved);

    Start();
    // The new start reads the settings from disk. A proxy comes back here if the mode was restored
    // along with address and port, so neither the discarded port 2 nor the mode None was stored.
    EXPECT_EQ(Model().Proxy(), (platform::HttpProxy{"127.0.0.1", 1}));
}

TEST_F(Proxies, TheFormShowsThePortOfAModeWithDataAsANumberEvenWhenItIsZero) {
    Get<ProxyPopup>("Update/ProxyDialog").Show();
    const auto& port = Get<platform::InputField>("Update/**/inpProxyPort");
    Model().SetMode(Mode::Custom);
    // Zero has to appear as "0", because an empty field is what a mode without data shows.
    for (const int value : {8080, 0}) {
        Model().SetCustomPort(value);
        EXPECT_EQ(port.Content(), std::to_string(value));
    }
    Model().SetMode(Mode::None);
    EXPECT_EQ(port.Content(), "");
}

TEST_F(Proxies, TheInterfaceMasksThePasswordAndDoesNotTakeTheMaskForOne) {
    auto& proxy = Add<ApplicationProxyInterface>();
    Recorder shown(proxy.PasswordChanged);
    proxy.SetPassword("sü*");
    proxy.HandlePasswordChanged(proxy.Password());
    // The ü takes two bytes in UTF-8, so the mask counts characters: counted in bytes, "sü*" would
    // give four asterisks.
    EXPECT_EQ(shown.values.at(0), "***");
    // A text of nothing but asterisks is taken for the mask coming back from the field, so the
    // password stays. An asterisk among other characters, as above, is accepted.
    proxy.SetPassword("**");
    EXPECT_EQ(proxy.Password(), "sü*");
}

TEST_F(Proxies, ADownloadTriesItsProxiesInTurnAndReportsItsEndOnce) {
    const UpdateConnection connection{
        .ProxyList = {platform::HttpProxy{"127.0.0.1", 1}, std::nullopt}};
    const auto command = std::make_shared<UpdateOperationDataAcquire>(connection, server.Url());
    std::vector<int> reported;
    const RoutineHandle download = Flow().StartRoutine(UpdateOperation::AcquireMultipleProxied(
        command, nullptr, {}, {nullptr, [&] { reported.push_back(command->Progress); }}));
    ASSERT_TRUE(RunUntil([&] { return !download; }));
    EXPECT_EQ(command->ReturnCode, 0);
    // Two ways are tried, but the failed first one must not report an end of its own.
    EXPECT_EQ(std::ranges::count(reported, 100), 1);

    const auto cancelled = std::make_shared<AsyncTaskCancellation>();
    // Cancelled before it is sent, the request still has to finish, or whoever waits for IsDone
    // would wait for ever.
    cancelled->SetCancel(true);
    const auto state = AppWebRequest(server.Url()).SendWebRequest(cancelled);
    ASSERT_TRUE(RunUntil([&] { return state->IsDone(); }));
    EXPECT_EQ(state->ToString(), "ReturnCode: -11 IsDone: True Data: null");
}

TEST_F(Proxies, TheTesterPrintsTheOutcomeInShortLines) {
    SetFault([](const auto&, auto& response) { response.body = std::string(300, 'x'); });
    Load(
        R"([{"name": "Tester", "rect": {}, "components": {"Text": {}, "AppWebRequestTester": {"_text": ".", "_url": ")" +
        server.Url() + R"("}}}])");
    Get<AppWebRequestTester>("Tester").Do();
    // Of the 300 characters 256 are printed, followed by three dots, while the count still names
    // the full length.
    const std::string ending =
        "ReturnCode: 0 DownloadData: 300\n\n" + std::string(256, 'x') + "...\n\n";
    EXPECT_TRUE(
        RunUntil([&] { return Get<platform::Text>("Tester").Content().ends_with(ending); }));

    // Once the proxy settings have been forgotten at quit, it tries without a proxy.
    auto& tester = Get<AppWebRequestTester>("Tester");
    HelperComponent::Instance()->ApplicationQuitEvent().Add(&log, [&] { tester.Do(); });
    runtime->Quit();
    EXPECT_EQ(log.Count("URL: " + server.Url()), 2);
}

TEST_F(Proxies, TheTesterSwitchedOffStopsItsDownloadAndTestsAgainWhenAsked) {
    // Holding back the reply for 300 ms keeps the download under way when the tester is switched
    // off one step later.
    SetFault(
        [](const auto&, auto&) { std::this_thread::sleep_for(std::chrono::milliseconds(300)); });
    Load(R"([{"name": "Tester", "components": {"AppWebRequestTester": {"_url": ")" + server.Url() +
         R"("}}}])");
    auto& tester = Get<AppWebRequestTester>("Tester");
    tester.Do();
    Step();
    tester.Owner().SetActive(false);
    EXPECT_EQ(log.Count("The test was stopped"), 1);
    tester.Owner().SetActive(true);
    SetFault(nullptr);
    tester.Do();
    // One such line and not two: the stopped test must not write its own end afterwards.
    EXPECT_TRUE(RunUntil([&] { return log.Count("] End") == 1; }));
}

TEST_F(Proxies, TheServerChoiceFollowsItsTogglesAgainAfterAListenerThrew) {
    Load(
        R"([{"name": "Choice", "components": {"UpdateServerSelectionUI": {"_toggleOfficial": "Official",
                "_toggleOfficialTest": "Test", "_toggleCustom": "Custom"}},
              "children": [{"name": "Official", "rect": {}, "components": {"Toggle": {}}},
                           {"name": "Test", "rect": {}, "components": {"Toggle": {}}},
                           {"name": "Custom", "rect": {}, "components": {"Toggle": {}}}]}])");
    auto& choice = Get<UpdateServerSelectionUI>("Choice");
    bool throws = true;
    Get<platform::Toggle>("Choice/Custom").ValueChanged().Add(&log, [&] {
        // The exchange clears the flag as it reads it, so the listener throws at the first change
        // alone, while SetServerType is still busy with the toggles.
        if (std::exchange(throws, false)) {
            throw std::runtime_error("listener fault");
        }
    });
    EXPECT_THROW(choice.SetServerType(true, UpdateServerSelection::Mode::Custom),
                 std::runtime_error);
    // Whatever the interrupted call had set for its duration has to be undone by now, or this
    // choice would not reach the toggles.
    choice.SetServerType(true, UpdateServerSelection::Mode::OfficialTest);
    EXPECT_TRUE(Get<platform::Toggle>("Choice/Test").IsOn());
    EXPECT_FALSE(Get<platform::Toggle>("Choice/Custom").IsOn());
}
}
}
