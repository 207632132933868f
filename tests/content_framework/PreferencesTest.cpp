/*
 * Checks that settings come back after a restart and that the key store behind them keeps its
 * rules. Initialize applies the stored values to what a setting controls; a later change is
 * written after about a second, or at once when the setting's object is switched off or its scene
 * is left. Camera keys end in the controller's name, as in VantoriCameraPan_M_Eye, so a test can
 * fill or read the store without the setting. Restart ends the scene, so references taken before
 * it must not be used afterwards.
 */
#include "content_framework/FrameworkTest.h"
#include "content_framework/localisation/LocalisationManager.h"
#include "content_framework/preferences/GraphicsPreference.h"
#include "content_framework/preferences/PreferenceHelper.h"
#include "content_framework/preferences/PreferenceManagerInterface.h"
#include "content_framework/preferences/PreferenceSettingCameras.h"
#include "input_camera/controller/CameraController.h"
#include "platform/base/Files.h"
#include "platform/base/Folders.h"
#include "platform/base/Json.h"
#include "platform/render/Quality.h"
#include "platform/services/Preferences.h"
#include "support/Scaling.h"

namespace orvanta {
namespace {

using platform::Preferences;

class PreferencesTest : public FrameworkTest {
protected:
    /// Before the setting starts, the controller may be given listeners.
    CameraInputSensitivity& LoadCamera(const std::function<void(CameraController&)>& prepare = {}) {
        auto& setting = LoadOne<PreferenceSettingCameras>(
            R"("PreferenceSettingCameras": {"_cameraControllers": ["Eye"]})", R"(
            {"name": "Eye", "components": {"Camera": {}, "CameraOrbit": {}}},
            {"components": {"CameraManagerInterface": {"_cameraControllers": ["Eye"], "_cameraControllerMain": "Eye"}}})");
        Step();
        auto& controller = Get<CameraController>("Eye");
        controller.SetInputSensitivityProfile(controller.InputSensitivityProfileMouse());
        // A prepared controller is expected to have a listener that throws, and Initialize has to
        // let that exception through. A prepare function that throws nothing would fail here.
        if (prepare) {
            prepare(controller);
            EXPECT_ANY_THROW(setting.Initialize());
        } else {
            // Started twice on purpose: a repeated start must neither list the module a second
            // time nor disturb the values.
            setting.Initialize();
            setting.Initialize();
        }
        return *controller.InputSensitivityProfileMouse();
    }
};

TEST_F(PreferencesTest, CameraSensitivitiesSurviveRestarts) {
    CameraInputSensitivity& mouse = LoadCamera();
    mouse.SetPanModify(2);
    mouse.SetRotateModify(-1);
    mouse.SetZoomModify(0.5f);
    // Nothing may be stored 0.9 seconds after the changes, but the value must be there after 1.1,
    // which puts the delay between the two.
    Run(0.9f);
    EXPECT_FALSE(Preferences::HasKey("VantoriCameraPan_M_Eye"));
    Run(0.2f);
    EXPECT_EQ(Preferences::GetFloat("VantoriCameraPan_M_Eye"), 2);

    // The second round shows that applying the restored values did not store something else in
    // their place. Running for 2 seconds lets a delayed store caused by the start itself take
    // effect first.
    for (int run = 0; run < 2; ++run) {
        Restart();
        const CameraInputSensitivity& restored = LoadCamera();
        Run(2);
        EXPECT_EQ(Vector3(restored.PanModify(), restored.RotateModify(), restored.ZoomModify()),
                  Vector3(2, -1, 0.5f));
        EXPECT_EQ(PreferenceManager::Instance()->PreferenceModules().size(), 1u);
    }
}

// A second camera setting looks for the controllers that the first one sets too, and costs that
// the same for each however many both list.
TEST_F(PreferencesTest, ASettingBesideAnotherChecksEachOfItsControllersInTheSameTime) {
    // Controllers are dealt out in turn: C0 and C2 go to the first setting, C1 and C3 to the
    // second, so no controller is shared. The first setting is started during the preparation, and
    // the returned callable starts only the second.
    const double growth = GrowthOverFourfold(1000, [&](int size) {
        std::string names[2];
        std::string cameras;
        for (int each = 0; each < 2 * size; ++each) {
            names[each % 2] += fmt::format(R"({}"C{}")", names[each % 2].empty() ? "" : ",", each);
            cameras += fmt::format(
                R"(,{{"name": "C{}", "components": {{"NullCameraController": {{}}}}}})", each);
        }
        Step();
        Load(fmt::format(
            R"([{{"name": "First", "components": {{"PreferenceSettingCameras": {{"_cameraControllers": [{}]}}}}}},
                {{"name": "Second", "components": {{"PreferenceSettingCameras": {{"_cameraControllers": [{}]}}}}}}{}])",
            names[0], names[1], cameras));
        Get<PreferenceSettingCameras>("First").Initialize();
        return [&second = Get<PreferenceSettingCameras>("Second")] { second.Initialize(); };
    });
    EXPECT_LT(growth, kMostLinearGrowth);
}

// The keys of a camera setting are named after its controllers, so one of many controllers costs
// the same to change, store and load as one of a few, as with a file that holds more keys than may
// be stored now.
TEST_F(PreferencesTest, ASettingOfManyControllersStoresAndLoadsEachInTheSameTime) {
    std::vector<CameraInputSensitivity*> profiles;
    const double growth = GrowthOverFourfold(300, [&](int size) {
        std::string names;
        std::string cameras;
        // Three kinds and two sources make six keys for each controller, so the runs with 300 and
        // 1200 controllers begin with 1800 and 7200 stored keys.
        platform::Json::Members stored;
        for (int each = 0; each < size; ++each) {
            names += fmt::format(R"({}"C{}")", each == 0 ? "" : ",", each);
            cameras += fmt::format(
                R"(,{{"name": "C{}", "components": {{"NullCameraController": {{}}}}}})", each);
            for (const char* kind : {"Pan", "Rotate", "Zoom"}) {
                for (const char* source : {"_M_", "_T_"}) {
                    stored.emplace_back(fmt::format("VantoriCamera{}{}C{}", kind, source, each),
                                        platform::Json::Members{{"float", 1.5}});
                }
            }
        }
        Step();
        Preferences::Reload();
        platform::WriteFileAtomically(platform::Folders::Config() / "preferences.json",
                                      platform::Json(stored).Dump(2));
        Load(fmt::format(
            R"([{{"name": "Settings", "components": {{"PreferenceSettingCameras": {{"_cameraControllers": [{}]}}}}}}{}])",
            names, cameras));
        profiles.clear();
        for (int each = 0; each < size; ++each) {
            auto& controller = Get<CameraController>(fmt::format("C{}", each));
            controller.SetInputSensitivityProfile(controller.InputSensitivityProfileMouse());
            profiles.push_back(controller.InputSensitivityProfileMouse());
        }
        Get<PreferenceSettingCameras>("Settings").Initialize();
        // The callable refers to profiles, which is declared outside the preparation and therefore
        // outlives it; names, cameras and stored are gone by the time it runs.
        return [&, &setting = Get<PreferenceSettingCameras>("Settings")] {
            for (CameraInputSensitivity* profile : profiles) {
                profile->SetPanModify(2);
            }
            // Switched off, the setting stores what waits; started again, it loads it back.
            Find("Settings").SetActive(false);
            Find("Settings").SetActive(true);
            setting.Initialize();
        };
    });
    EXPECT_LT(growth, kMostLinearGrowth);
    // C1199 is the last of the 1200 controllers in the larger run. Its pan shows the changed 2,
    // while its untouched zoom still has the 1.5 from the file, so storing and loading reached the
    // end of the list.
    EXPECT_EQ(Preferences::GetFloat("VantoriCameraPan_M_C1199"), 2);
    EXPECT_EQ(profiles.back()->PanModify(), 2);
    EXPECT_EQ(profiles.back()->ZoomModify(), 1.5f);
}

// Content that names ever new controllers cannot grow the file without end: past the most keys a
// new one is refused, naming the setting that asked, while those there can still change and go.
TEST_F(PreferencesTest, NewKeysPastTheMostThatAreStoredAreRefusedNamingWhoAsked) {
    // Counting from 1 leaves room for exactly one more key. Storing the camera setting writes all
    // six of its keys, not just the changed pan: pan for the mouse takes the last place and the
    // other five are refused, which gives the five errors below.
    for (std::size_t each = 1; each < Preferences::kMostKeys; ++each) {
        Preferences::SetInt(fmt::format("Earlier{}", each), 1);
    }
    CameraInputSensitivity& mouse = LoadCamera();
    mouse.SetPanModify(2);
    Run(1.1f);
    EXPECT_EQ(Preferences::GetFloat("VantoriCameraPan_M_Eye"), 2);
    EXPECT_FALSE(Preferences::HasKey("VantoriCameraRotate_M_Eye"));
    const std::vector<std::string> errors = log.TakeErrors();
    ASSERT_EQ(errors.size(), 5u);
    EXPECT_THAT(errors[0], HasSubstr("PreferenceSettingCameras"));
    EXPECT_THAT(errors[0], HasSubstr("VantoriCameraRotate_M_Eye"));

    mouse.SetPanModify(3);
    // Deleting one key makes room for one of the five refused, and the next store gives it to
    // rotate with its unchanged value of 1. The pan key already exists, so it can change even with
    // the store full.
    Preferences::DeleteKey("Earlier1");
    Run(1.1f);
    // Drops the errors for the keys that still find no place.
    log.TakeErrors();
    EXPECT_EQ(Preferences::GetFloat("VantoriCameraPan_M_Eye"), 3);
    EXPECT_EQ(Preferences::GetFloat("VantoriCameraRotate_M_Eye"), 1) << "in the place set free";
    Restart();
    EXPECT_EQ(Preferences::GetInt("Earlier999"), 1);
}

TEST_F(PreferencesTest, AChangeIsWrittenEvenWhenItsSceneIsLeftAtOnce) {
    LoadCamera().SetZoomModify(3);
    // Loading an empty scene takes the old one away before any time has passed, so the waiting
    // change has to be written as the setting goes.
    Load("[]");
    EXPECT_EQ(Preferences::GetFloat("VantoriCameraZoom_M_Eye"), 3);
    EXPECT_THAT(PreferenceManager::Instance()->PreferenceModules(), IsEmpty());

    // Or when the setting's object is switched off, which ends the wait.
    LoadCamera().SetZoomModify(4);
    Find("It").SetActive(false);
    EXPECT_EQ(Preferences::GetFloat("VantoriCameraZoom_M_Eye"), 4);
}

// The setting starts afresh when its object is switched on, as content may wire it: the delayed
// store switches it on, and a controller's listener may do so while stored values are applied.
TEST_F(PreferencesTest, ASettingStartedAfreshByItsOwnStoreOrApplyGoesOnWithWhatItHad) {
    Load(R"([{"name": "Eye", "components": {"Camera": {}, "CameraOrbit": {}}},
      {"name": "Ear", "components": {"Camera": {}, "CameraOrbit": {}}},
      {"name": "Settings", "components": {
        "PreferenceSettingCameras": {"_cameraControllers": ["Eye", "Ear"]},
        "LifecycleEvent": {"_onActivate": [{"call": "Initialize"}]}}}])");
    Step();
    auto& setting = Get<PreferenceSettingCameras>("Settings");
    auto& eye = Get<CameraController>("Eye");
    eye.SetInputSensitivityProfile(eye.InputSensitivityProfileMouse());
    Find("Settings").SetActive(false);
    // No time passes between this change and the checks. The change alone has to switch the object
    // on again, and its activation then calls Initialize while the store is still under way.
    eye.InputSensitivityProfileMouse()->SetZoomModify(2);
    EXPECT_TRUE(Find("Settings").Active());
    EXPECT_EQ(Preferences::GetFloat("VantoriCameraZoom_M_Eye"), 2) << "stored as it started again";

    // Applying the stored values, the first controller's echo starts the setting again.
    Preferences::SetFloat("VantoriCameraPan_M_Eye", 4);
    Preferences::SetFloat("VantoriCameraZoom_M_Ear", 3);
    bool again = true;
    // The flag lets the listener start the setting only once; applying stored values raises this
    // event, so an unguarded call could start it over and over. Ear comes after Eye in the list,
    // so its zoom of 3 shows that the interrupted pass still reaches later controllers.
    eye._onCameraInputSensitivityChanged.Add(nullptr, [&] {
        if (std::exchange(again, false)) {
            setting.Initialize();
        }
    });
    setting.Initialize();
    EXPECT_FALSE(again);
    EXPECT_EQ(eye.InputSensitivityProfileMouse()->PanModify(), 4);
    EXPECT_EQ(Get<CameraController>("Ear").InputSensitivityProfileMouse()->ZoomModify(), 3);
    EXPECT_EQ(PreferenceManager::Instance()->PreferenceModules().size(), 1u);
}

TEST_F(PreferencesTest, AListenerThatThrowsWhileStoredValuesAreAppliedStopsNoLaterStore) {
    // A stored pan that differs from the default makes Initialize change the controller, which is
    // what sets off the listener.
    Preferences::SetFloat("VantoriCameraPan_M_Eye", 5);
    Restart();
    bool fail = true;
    CameraInputSensitivity& mouse = LoadCamera([&](CameraController& eye) {
        eye._onCameraInputSensitivityChanged.Add(nullptr, [&] {
            if (std::exchange(fail, false)) {
                throw std::runtime_error("listener failed");
            }
        });
    });
    EXPECT_FALSE(fail);
    // The exception left Initialize midway. A change made now must still be stored, so no state of
    // applying values may outlast the throw.
    mouse.SetZoomModify(6);
    Run(1.1f);
    EXPECT_EQ(Preferences::GetFloat("VantoriCameraZoom_M_Eye"), 6);
}

TEST_F(PreferencesTest, TheChosenLanguageComesBeforeTheConfiguredOnes) {
    const auto start = [&] {
        Restart();
        LanguageList languages;
        for (const char* id : {"de", "en"}) {
            languages.push_back(std::make_shared<LocalisationLanguage>(
                id, id, nullptr, LocalisationLanguage::Texts{}));
        }
        // The languages must be listed before the setting is initialised, because that is when one
        // of them is chosen.
        LocalisationManager::Instance()->SetLanguages(languages);
        LoadOne<PreferenceSetting>(
            R"("PreferenceSettingLocalisation": {"_localisationLanguageSet": "."},
                                      "LocalisationLanguageSet": {"_preferredLanguages": ["de"]})")
            .Initialize();
        return LocalisationManager::Instance()->Language()->ID();
    };
    EXPECT_EQ(start(), "de");
    // Chosen while the setting from the last start is still alive, so that it can store the
    // choice. The next start then prefers en over the configured de.
    LocalisationManager::Instance()->SetLanguage("en", false);
    EXPECT_EQ(start(), "en");
}

TEST_F(PreferencesTest, OnlyANewBuildWipesAndItsModulesCanStoreAgain) {
    const auto start = [&] {
        Restart();
        auto& manager = Add<PreferenceManagerInterface>();
        manager.SetClearModuleOnAdd(true);
        // The check comes before the graphics setting is added. If it finds a new build, the keys
        // of a module added afterwards are wiped, and that module must be able to store again.
        manager.CheckNewAppBuild(PreferenceClear::Modules);
        Add<PreferenceSettingGraphics>().Initialize();
        EXPECT_TRUE(PreferenceManager::Instance()->PreferenceModules().front()->CanStore());
        return Preferences::HasKey(platform::Quality::kStoredLevelKey);
    };
    platform::Quality::SetLevel(0);
    // With no earlier build on record, the first start counts as new and the level's key is gone.
    // The second start finds the same build and keeps it.
    EXPECT_FALSE(start());
    platform::Quality::SetLevel(0);
    EXPECT_TRUE(start());
    EXPECT_EQ(platform::Quality::Level(), 0);
    // Flipping the lowest bit gives a hash that is sure to differ from the current one, so the
    // next start sees a new build.
    PreferenceManager::Instance()->SetAppHashStored(PreferenceManager::Instance()->AppHash() ^ 1);
    EXPECT_FALSE(start());
}

// A file written by another version, or by hand, may hold a key with a value of another kind.
TEST_F(PreferencesTest, AStoredValueOfAnotherKindReadsAsMissingWithAWarningNamingTheKey) {
    platform::WriteFileAtomically(platform::Folders::Config() / "preferences.json", R"({
        "Count": {"float": 2.5}, "Scale": {"text": "x"}, "Seen": {"text": "yes"},
        "Name": {"int": 3}, "Odd": 7, "Right": {"float": 1.5}})");
    Restart();
    // Each variable starts with something other than its expected result, so the test sees that a
    // failed fetch also resets it: 9 becomes 0, true becomes false and stale becomes empty.
    int count = 9;
    float scale = 9;
    bool seen = true;
    std::string name = "stale";
    EXPECT_FALSE(PreferenceHelper::FetchInt("Count", count));
    EXPECT_FALSE(PreferenceHelper::FetchFloat("Scale", scale));
    EXPECT_FALSE(PreferenceHelper::FetchBool("Seen", seen));
    EXPECT_FALSE(PreferenceHelper::FetchString("Name", name));
    EXPECT_EQ(std::tuple(count, scale, seen, name), std::tuple(0, 0.0f, false, ""));
    // Odd holds a bare number instead of an object with a kind, and counts as a wrong kind like
    // the others.
    EXPECT_FALSE(PreferenceHelper::FetchFloat("Odd", scale));
    const std::vector<std::string> warnings = log.Warnings();
    EXPECT_EQ(warnings.size(), 5u);
    for (const char* key : {"Count", "Scale", "Seen", "Name", "Odd"}) {
        EXPECT_EQ(log.Count(fmt::format("The value of {} is of another kind", key)), 1) << key;
    }
    EXPECT_TRUE(PreferenceHelper::FetchFloat("Right", scale));
    EXPECT_EQ(scale, 1.5f);
    EXPECT_FALSE(PreferenceHelper::FetchInt("Missing", count));
    EXPECT_EQ(log.Warnings().size(), 5u) << "a missing key is no fault";
}

TEST_F(PreferencesTest, TheCleanSwitchEmptiesTheStore) {
    PreferenceHelper::PutBool("Seen", true);
    // Without the switch on the command line this call must leave the store alone; the same call
    // after the restart with -clean empties it.
    Add<PreferenceManagerInterface>().CheckCommandLineClear(false);
    EXPECT_TRUE(PreferenceHelper::HasKey("Seen"));
    Restart({"-clean"});
    Add<PreferenceManagerInterface>().CheckCommandLineClear(false);
    bool seen = true;
    EXPECT_FALSE(PreferenceHelper::FetchBool("Seen", seen));
    EXPECT_FALSE(seen);
}

}
}
