#include "content_framework/FrameworkTest.h"
#include "content_framework/localisation/LocalisationManager.h"
#include "content_framework/preferences/GraphicsPreference.h"
#include "content_framework/preferences/PreferenceHelper.h"
#include "content_framework/preferences/PreferenceManagerInterface.h"
#include "content_framework/preferences/PreferenceSettingCameras.h"
#include "input_camera/controller/CameraController.h"
#include "platform/render/Quality.h"
#include "platform/services/Preferences.h"

namespace orvanta {
namespace {

using platform::Preferences;

class PreferencesTest : public FrameworkTest {
protected:
    CameraInputSensitivity& LoadCamera() {
        auto& setting = LoadOne<PreferenceSettingCameras>(
            R"("PreferenceSettingCameras": {"_cameraControllers": ["Eye"]})", R"(
            {"name": "Eye", "components": {"Camera": {}, "CameraOrbit": {}}},
            {"components": {"CameraManagerInterface": {"_cameraControllers": ["Eye"], "_cameraControllerMain": "Eye"}}})");
        Step();
        auto& controller = Get<CameraController>("Eye");
        controller.SetInputSensitivityProfile(controller.InputSensitivityProfileMouse());
        setting.Initialize();
        setting.Initialize();
        return *controller.InputSensitivityProfileMouse();
    }
};

TEST_F(PreferencesTest, CameraSensitivitiesSurviveRestarts) {
    CameraInputSensitivity& mouse = LoadCamera();
    mouse.SetPanModify(2);
    mouse.SetRotateModify(-1);
    mouse.SetZoomModify(0.5f);
    Run(0.9f);
    EXPECT_FALSE(Preferences::HasKey("VantoriCameraPan_M_Eye"));
    Run(0.2f);
    EXPECT_EQ(Preferences::GetFloat("VantoriCameraPan_M_Eye"), 2);

    for (int run = 0; run < 2; ++run) {
        Restart();
        const CameraInputSensitivity& restored = LoadCamera();
        Run(2);
        EXPECT_EQ(Vector3(restored.PanModify(), restored.RotateModify(), restored.ZoomModify()),
                  Vector3(2, -1, 0.5f));
        EXPECT_EQ(PreferenceManager::Instance()->PreferenceModules().size(), 1u);
    }
}

TEST_F(PreferencesTest, AChangeIsWrittenEvenWhenItsSceneIsLeftAtOnce) {
    LoadCamera().SetZoomModify(3);
    Load("[]");
    EXPECT_EQ(Preferences::GetFloat("VantoriCameraZoom_M_Eye"), 3);
    EXPECT_THAT(PreferenceManager::Instance()->PreferenceModules(), IsEmpty());
}

TEST_F(PreferencesTest, TheChosenLanguageComesBeforeTheConfiguredOnes) {
    const auto start = [&] {
        Restart();
        LanguageList languages;
        for (const char* id : {"de", "en"}) {
            languages.push_back(std::make_shared<LocalisationLanguage>(
                id, id, nullptr, LocalisationLanguage::Texts{}));
        }
        LocalisationManager::Instance()->SetLanguages(languages);
        LoadOne<PreferenceSetting>(
            R"("PreferenceSettingLocalisation": {"_localisationLanguageSet": "."},
                                      "LocalisationLanguageSet": {"_preferredLanguages": ["de"]})")
            .Initialize();
        return LocalisationManager::Instance()->Language()->ID();
    };
    EXPECT_EQ(start(), "de");
    LocalisationManager::Instance()->SetLanguage("en", false);
    EXPECT_EQ(start(), "en");
}

TEST_F(PreferencesTest, OnlyANewBuildWipesAndItsModulesCanStoreAgain) {
    const auto start = [&] {
        Restart();
        auto& manager = Add<PreferenceManagerInterface>();
        manager.SetClearModuleOnAdd(true);
        manager.CheckNewAppBuild(PreferenceClear::Modules);
        Add<PreferenceSettingGraphics>().Initialize();
        EXPECT_TRUE(PreferenceManager::Instance()->PreferenceModules().front()->CanStore());
        return Preferences::HasKey(platform::Quality::kStoredLevelKey);
    };
    platform::Quality::SetLevel(0);
    EXPECT_FALSE(start());
    platform::Quality::SetLevel(0);
    EXPECT_TRUE(start());
    EXPECT_EQ(platform::Quality::Level(), 0);
    PreferenceManager::Instance()->SetAppHashStored(PreferenceManager::Instance()->AppHash() ^ 1);
    EXPECT_FALSE(start());
}

TEST_F(PreferencesTest, TheCleanSwitchEmptiesTheStore) {
    PreferenceHelper::PutBool("Seen", true);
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
