/*
 * Drives the region, rating and performance settings through whole app starts and checks what the
 * user sees, what the renderer gets and what is stored. StartRegions and StartRating restart the
 * app in a known state, while stored preferences carry over from one start to the next, which is
 * how the tests show that a choice lasts. Time in the rating tests comes from a frozen clock that
 * AsksAfter moves on. Several tests destroy a panel or interface and then look for dead listeners
 * on the events that remain.
 */
#include "content_framework/preferences/PreferenceSetting.h"
#include "core/graphics/GraphicsHelper.h"
#include "core/lifecycle/HelperComponent.h"
#include "platform/base/Files.h"
#include "platform/base/Folders.h"
#include "platform/render/Quality.h"
#include "platform/render/camera/PostEffects.h"
#include "platform/services/Device.h"
#include "platform/services/Preferences.h"
#include "platform/services/WallClock.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Dropdown.h"
#include "platform/ui/text/Text.h"
#include "shell/ShellTest.h"
#include "shell/performance/PerformanceSettings.h"
#include "shell/performance/SetPostEffectsProfile.h"
#include "shell/performance/ToggleQualityOptions.h"
#include "shell/rating/MainResources.h"
#include "shell/rating/RatingPreference.h"
#include "shell/regions/RegionManager.h"
#include "shell/regions/RegionsLoader.h"
#include "shell/regions/UIPanelPreferencesRegion.h"
#include "shell/regions/UIPanelPreferencesRegionDropdown.h"
#include "support/Scaling.h"
#include "ui/preferences/UIPanelPreferencesLanguageItem.h"

#include <sys/stat.h>

namespace orvanta {
namespace {

using namespace std::chrono_literals;
using platform::Preferences;
using platform::WallClock;

class SettingsTest : public ShellTest {
protected:
    /// Answers the region that the app would start with.
    std::string StartRegions(std::string_view file, const char* culture) {
        // Preferences outlast the restart, so a region picked in an earlier call decides this one
        // too unless the caller deletes them first.
        Restart();
        platform::Device::SetCultureName(culture);
        WriteContent("regions.json", file);
        LoadUi(R"({"name": "Regions", "components": {
            "RegionsLoader": {"_regionOnFail": {"_id": "ch"}}, "RegionSet": {"_preferredLanguages": [""]},
            "PreferenceSettingRegion": {"_regionSet": "."}, "Row": {},
            "UIPanelPreferencesRegion": {"_transformRegionItems": ".", "_itemTemplate": {"template": "templates/shell/settings/choice"}}}})");
        // The list has to be loaded before Initialize, which chooses the region from it.
        Ui<RegionsLoader>("Regions").LoadFromResource("regions.json");
        Ui<PreferenceSetting>("Regions").Initialize();
        return RegionManager::Instance()->Region()->ID();
    }

    // Starts the app at the given minute past 14:00 on a fixed day. A reference from an earlier
    // call must not be used afterwards, since the restart ends the app it belonged to.
    MainResources& StartRating(int minute) {
        Restart();
        WriteAsset("scenes/24h.json", R"({"objects": []})");
        // Frozen before the shell loads, so that whatever the start reads from the clock is the
        // given minute.
        WallClock::Freeze(*platform::DateTime::From(2024, 5, 13, 14, minute));
        LoadShell(
            R"("MainResources": {"_ratingDialogue": "Dialog"}, "PreferenceSettingRating": {"_ratingsManager": "."})",
            R"({"name": "Dialog"})");
        // Has the preferences stored when the app is torn down, so that the next start finds them.
        PreferenceManager::Instance()->SetStorePreferencesOnCleanup(true);
        Get<PreferenceSetting>("Shell").Initialize();
        return Get<MainResources>("Shell");
    }

    // Moves the clock on and enters the overview, the moment at which the reminder may open its
    // dialog. Waits add up over calls: 0s, 15min 59s and 1s end 16 minutes after the start.
    bool AsksAfter(std::chrono::seconds wait) {
        WallClock::Advance(wait);
        Chapters::LoadOverviewSceneStatic();
        return Get<MainResources>("Shell").DialogOpen();
    }

    static constexpr char kRegions[] =
        R"({"_regions": [{"_id": "at"}, {"_id": "de"}, {"_id": "gb"}]})";
};

TEST_F(SettingsTest, TheRegionIsTheDevicesElseTheFirstElseTheFallback) {
    // For de-AT the language matches de and wins although at is listed too; en-GB has no en but
    // finds gb by country; en-AU matches neither and takes the first. An empty object and broken
    // JSON both lead to the fallback ch.
    for (const auto& [file, culture, region] :
         {std::tuple<const char*, const char*, const char*>{kRegions, "de-AT", "de"},
          {kRegions, "en-GB", "gb"},
          {kRegions, "en-AU", "at"},
          {"{}", "de-DE", "ch"},
          {"{", "de-DE", "ch"}}) {
        // Without this, the region stored by the previous case would be restored instead of chosen
        // anew.
        Preferences::DeleteAll();
        EXPECT_EQ(StartRegions(file, culture), region) << culture;
    }
    // One error for five starts: the broken JSON reports, while the object without regions does
    // not.
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("[RegionsLoader.Load] Exception:")));

    // One that is there but cannot be read is said so too; a folder is no file at all.
    for (const bool folder : {false, true}) {
        const auto path = platform::Folders::Data() / "content/regions.json";
        std::filesystem::remove_all(path);
        if (folder) {
            std::filesystem::create_directories(path);
        } else {
            // A named pipe exists at the path but is no regular file, which stands for a file that
            // cannot be read.
            ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
        }
        Ui<RegionsLoader>("Regions").LoadFromResource("regions.json");
        EXPECT_EQ(RegionManager::Instance()->Regions().at(0)->ID(), "ch");
        const std::vector<std::string> errors = log.TakeErrors();
        EXPECT_EQ(errors.size(), folder ? 0u : 1u);
        // Each also holds for an empty list, so the folder case passes with no errors at all.
        EXPECT_THAT(errors, testing::Each(HasSubstr("[RegionsLoader.Load] Exception:\n")));
    }
}

TEST_F(SettingsTest, APickedRegionIsMarkedAndOutlastsARestart) {
    StartRegions(kRegions, "en-GB");
    // Three choices share this name, and the tap reaches the first, which is at.
    Tap("btnChoice");
    EXPECT_FALSE(Ui<platform::Button>("btnChoice").Interactable());
    // The culture alone would give gb, so at can only come from the stored pick.
    EXPECT_EQ(StartRegions(kRegions, "en-GB"), "at");
}

TEST_F(SettingsTest, ARemovedRegionPanelLeavesNoListenerBehind) {
    StartRegions(kRegions, "en-GB");
    // Only the panel component goes; its object and the items below stay, so their events can
    // still be inspected.
    platform::DestroyNow(&Ui<UIPanelPreferencesRegion>("Regions"));
    RegionManager& regions = *RegionManager::Instance();
    std::vector<const platform::EventBase*> events{
        &regions.RegionChanged(), &regions.RegionCurrentModified(), &regions.RegionsChanged()};
    for (auto* item :
         Find("Ui/Regions").GetComponentsInChildren<UIPanelPreferencesLanguageItem>()) {
        events.push_back(&item->OnActivate());
    }
    // Three region events and one for each of the three items. The count guards against a search
    // that finds no items and leaves the loop with less to check.
    ASSERT_EQ(events.size(), 6u);
    for (const platform::EventBase* event : events) {
        EXPECT_EQ(DeadListeners(*event), 0);
    }
}

TEST_F(SettingsTest, TheRegionPanelBuildsItsListWhileTheAppQuits) {
    StartRegions(kRegions, "en-GB");
    // Fetched beforehand because Instance() answers null while the app quits, although the manager
    // itself can still be used.
    RegionManager* regions = RegionManager::Instance();
    HelperComponent::Instance()->ApplicationQuitEvent().Add(&log, [regions] {
        ASSERT_EQ(RegionManager::Instance(), nullptr);
        regions->SetRegions({std::make_shared<Region>("fr", "France")});
    });
    runtime->Quit();
    EXPECT_EQ(log.Count("[qwe.asd] args: 1"), 1);
}

TEST_F(SettingsTest, TheRegionDropdownPicksAndKeepsItsMarkWhenTheListChanges) {
    RegionManager& regions = *RegionManager::Instance();
    const auto region = [](const char* id) { return std::make_shared<Region>(id, id); };
    regions.SetRegions({region("de"), region("gb")});
    regions.SetRegion("gb", false);
    LoadUi(R"({"name": "D", "template": "templates/ui/dropdown",
        "components": {"UIPanelPreferencesRegionDropdown": {"_uiDDExtendedRegions": "."}}})");
    auto& dropdown = Ui<platform::Dropdown>("D");
    EXPECT_EQ(dropdown.Value(), 1);

    // The old entries are read before SetRegions runs, so the same region objects move to places 1
    // and 2. The mark has to follow gb from 1 to 2 and not stay on its old index.
    regions.SetRegions({region("at"), regions.Regions()[0], regions.Regions()[1]});
    EXPECT_EQ(dropdown.Value(), 2);
    // The opposite direction: a choice made in the control must reach the manager.
    dropdown.SetValue(0);
    EXPECT_EQ(regions.Region()->ID(), "at");

    // A new name shows in the list at once, and in the caption from the next choice on.
    const auto caption = [this] { return Ui<platform::Text>("D/Label").Content(); };
    regions.Region()->SetName("Austria");
    // The region is already at, yet the call renews its entry in the list; the caption keeps the
    // old text.
    regions.SetRegion("at", true);
    EXPECT_EQ(dropdown.Options()[0].text, "Austria");
    EXPECT_EQ(caption(), "at");
    // Goes to gb and back, since the caption takes the new name only when the choice changes.
    for (const char* id : {"gb", "at"}) {
        regions.SetRegion(id, false);
    }
    EXPECT_EQ(caption(), "Austria");

    // The dropdown control itself stays, so its own event is checked along with the manager's.
    platform::DestroyNow(&Ui<UIPanelPreferencesRegionDropdown>("D"));
    const std::vector<const platform::EventBase*> events{
        &regions.RegionChanged(), &regions.RegionCurrentModified(), &regions.RegionsChanged(),
        &dropdown.ValueChanged()};
    for (const platform::EventBase* event : events) {
        EXPECT_EQ(DeadListeners(*event), 0);
    }
}

// Adding regions keeps of each code the one listed first, and costs each the same however many
// the list holds.
TEST_F(SettingsTest, AddingRegionsKeepsTheFirstOfEachCodeInTheSameTimeHoweverManyAreListed) {
    RegionManager& regions = *RegionManager::Instance();
    // Lists every code twice, so that size 4 gives r0, r1, r0, r1. The size must be at least 2, or
    // the remainder would be taken by zero.
    const auto listOf = [](int size, const char* name) {
        RegionList list;
        for (int index = 0; index < size; ++index) {
            list.push_back(std::make_shared<Region>(fmt::format("r{}", index % (size / 2)), name));
        }
        return list;
    };
    regions.SetRegions(listOf(4, "listed"));
    regions.AddRegions(listOf(8, "added"));
    std::vector<std::string> kept;
    for (const auto& region : regions.Regions()) {
        kept.push_back(region->ID() + " " + region->Name());
    }
    // SetRegions keeps duplicates as given, hence r0 and r1 twice. Of the eight added, r0 and r1
    // are already known, and r2 and r3 enter once each.
    EXPECT_THAT(kept, ElementsAre("r0 listed", "r1 listed", "r0 listed", "r1 listed", "r2 added",
                                  "r3 added"));

    // The outer function prepares and the returned one does the adding, so building the list is no
    // part of AddRegions' work. The list is cleared first, or codes from a smaller round would
    // already be there.
    const double growth = GrowthOverFourfold(5000, [&](int size) {
        regions.ClearRegions();
        return [&regions, list = listOf(2 * size, "")] { regions.AddRegions(list); };
    });
    // Linear work grows about fourfold when the size does, whereas a search through the whole list
    // for each region would grow about sixteenfold.
    EXPECT_LT(growth, kMostLinearGrowth);
    // The last round has size 20000: 40000 entries are passed in and half of them are duplicates.
    EXPECT_EQ(regions.RegionCount(), 4 * 5000);
}

TEST_F(SettingsTest, TheRatingIntervalRunsOnAcrossStartsUntilTheUserSaysNever) {
    MainResources& first = StartRating(0);
    EXPECT_FALSE(AsksAfter(0s));
    // Fifteen minutes and 59 seconds are still 15 whole minutes; the next second makes 16, and the
    // dialog opens.
    EXPECT_FALSE(AsksAfter(15min + 59s));
    EXPECT_TRUE(AsksAfter(1s));
    first.HandleRatingLaterClicked();

    MainResources& second = StartRating(31);
    // Later was clicked at 14:16, and the interval runs from there and not from this start. At
    // 14:31 just 15 minutes have gone by, at 14:32 it is 16.
    EXPECT_EQ(Preferences::GetString("VantoriRatingTime"), "2024-05-13 14:16");
    EXPECT_FALSE(AsksAfter(0s));
    EXPECT_TRUE(AsksAfter(1min));
    second.HandleRatingNeverClicked();

    StartRating(59);
    // An hour is far beyond the interval, so it is the stored answer that keeps the dialog shut.
    EXPECT_FALSE(AsksAfter(1h));
}

TEST_F(SettingsTest, AnUnreadableRatingTimeOrAnotherBuildsAnswerCountsForNothing) {
    Preferences::SetString("VantoriRatingTime", "13.05.2024");
    StartRating(0);
    // A time that cannot be parsed must not pass for one long ago, which would open the dialog at
    // once.
    EXPECT_FALSE(AsksAfter(0s));

    // Restarted before the values are set, so that storing at the end of the previous run cannot
    // write over them.
    Restart();
    Preferences::SetString("VantoriRatingAppInfo", "older");
    Preferences::SetInt("VantoriRatingActive", 0);
    StartRating(0);
    // The second start works from what the first one left, so dropping the old answer has to last
    // beyond a single run.
    StartRating(0);
    AsksAfter(0s);
    EXPECT_TRUE(AsksAfter(16min));
}

TEST_F(SettingsTest, AStoredRatingAnswerOfAnotherKindLeavesTheReminderOn) {
    // An object stands where a number is expected. The reminder falls back to being on, and the
    // mismatch is logged once.
    platform::WriteFileAtomically(platform::Folders::Config() / "preferences.json",
                                  R"({"VantoriRatingActive": {"text": "no"}})");
    StartRating(0);
    EXPECT_FALSE(AsksAfter(0s));
    EXPECT_TRUE(AsksAfter(16min));
    EXPECT_EQ(log.Count("VantoriRatingActive is of another kind"), 1);
}

TEST_F(SettingsTest, ARatingSettingWithoutAReminderLeavesNoModuleBehind) {
    // No _ratingsManager is given here, and the setting must then not leave a module registered.
    LoadShell(R"("PreferenceSettingRating": {})");
    Get<PreferenceSetting>("Shell").Initialize();
    Step();
    EXPECT_THAT(PreferenceManager::Instance()->GetModules<PreferenceModuleRating>(), IsEmpty());
}

TEST_F(SettingsTest, PerformanceSettingsReachTheRendererAndAreWrittenOnceTheyRest) {
    LoadShell(
        R"("PreferenceSettingPerformance": {}, "PSLODScale": {}, "Camera": {}, "PostEffects": {},
                 "PSPostAO": {"_postEffects": "."}, "SetPostEffectsProfile": {})");
    Get<PreferenceSetting>("Shell").Initialize();
    const auto shared = MakeShared<platform::PostEffectsProfile>();
    shared->SetAmbientOcclusion(true);
    Get<SetPostEffectsProfile>("Shell").SetProfile(shared);
    Run(3);
    // Applying the defaults is no change by the user, so nothing is written however long the app
    // rests.
    EXPECT_FALSE(Preferences::HasKey("VantoriPerformanceLOD"));
    // The profile asks for ambient occlusion but the setting is off, so the camera shows no
    // effect. The shared profile keeps its own value, as others may use it too.
    EXPECT_FALSE(Get<platform::PostEffects>("Shell").HasEffect());
    EXPECT_TRUE(shared->AmbientOcclusion());

    PerformanceSettings::Instance()->SetLODScale(0.6f);
    GraphicsHelper::SetQualityLevel(0);
    // The scale must still hold after the quality level is switched.
    EXPECT_EQ(platform::Quality::Settings().lodBias, 0.6f);
    Run(1.5f);
    // This second change begins the rest period again. At 3 seconds only 1.5 have passed since it
    // and nothing is stored; at 4 seconds it is 2.5, and the scale is written.
    PerformanceSettings::Instance()->SetPostAO(true);
    EXPECT_TRUE(Get<platform::PostEffects>("Shell").HasEffect());
    Run(1.5f);
    EXPECT_FALSE(Preferences::HasKey("VantoriPerformanceLOD"));
    Run(1);
    EXPECT_EQ(Preferences::GetFloat("VantoriPerformanceLOD"), 0.6f);
}

TEST_F(SettingsTest, AListenerThatThrowsWhileStoredPerformanceValuesAreAppliedStopsNoLaterStore) {
    LoadShell(R"("PreferenceSettingPerformance": {})");
    PerformanceSettings& settings = *PerformanceSettings::Instance();
    bool fail = true;
    settings.GrassDensityChanged().Add(nullptr, [&] {
        // The exchange makes the listener throw once, so later announcements go through.
        if (std::exchange(fail, false)) {
            throw std::runtime_error("listener failed");
        }
    });
    EXPECT_THROW(Get<PreferenceSetting>("Shell").Initialize(), std::runtime_error);
    // If the failed Initialize left storing switched off, this change would never be written.
    settings.SetLODScale(0.7f);
    Run(2.5f);
    EXPECT_EQ(Preferences::GetFloat("VantoriPerformanceLOD"), 0.7f);
}

// A control that shows the scale echoes it; what else the showing sets is written.
TEST_F(SettingsTest, APerformanceInterfaceTakesAnyWriteButTheEchoOfTheSettingItShows) {
    // Whenever the scale is shown, the hooks write 0.9 back to it, as a slider might, and 0.5 to
    // the grass density. The first is the echo to be ignored, the second a real write.
    LoadShell(R"("PerformanceSettingsInterface": {"LODScaleChanged": [
        {"to": ".:PerformanceSettingsInterface", "call": "LODScale", "with": 0.9},
        {"to": ".:PerformanceSettingsInterface", "call": "GrassDensity", "with": 0.5}]})");
    PerformanceSettings& settings = *PerformanceSettings::Instance();
    settings.SetLODScale(0.4f);
    EXPECT_EQ(settings.LODScale(), 0.4f);
    EXPECT_EQ(settings.GrassDensity(), 0.5f);
    // Moved away from 0.5 so that the renewed announcement has to write the density again to pass.
    settings.SetGrassDensity(1);
    Get<PerformanceSettingsInterface>("Shell").RequestInvoke();
    EXPECT_EQ(settings.LODScale(), 0.4f);
    EXPECT_EQ(settings.GrassDensity(), 0.5f);
}

TEST_F(SettingsTest, ARemovedPerformanceInterfaceLeavesNoListenerBehind) {
    LoadShell(R"("PerformanceSettingsInterface": {})");
    platform::DestroyNow(&Get<PerformanceSettingsInterface>("Shell"));
    PerformanceSettings& settings = *PerformanceSettings::Instance();
    // The list's type is spelled out so that events of different types can stand together as their
    // common base.
    for (const platform::EventBase* event : std::initializer_list<const platform::EventBase*>{
             &settings.LODScaleChanged(), &settings.GrassDensityChanged(),
             &settings.PostAOChanged()}) {
        EXPECT_EQ(DeadListeners(*event), 0);
    }
}

TEST_F(SettingsTest, TheDiagnosticTogglesPutBackWhatTheyTook) {
    LoadShell(R"("ToggleQualityOptions": {}, "Light": {"Shadows": "Soft"})",
              R"({"name": "Eye", "components": {"Camera": {}}})");
    auto& toggles = Get<ToggleQualityOptions>("Shell");
    // The first round takes shadows and samples away, the second must bring back soft shadows and
    // 8 samples.
    for (const auto& [shadows, samples] :
         {std::pair{platform::LightShadows::None, 0}, {platform::LightShadows::Soft, 8}}) {
        toggles.ToggleShadows();
        toggles.ToggleQuality();
        // Switching the samples turns the camera's object off, and it has to be on again within
        // two steps.
        EXPECT_FALSE(Find("Shell/Eye").Active());
        Step(2);
        EXPECT_TRUE(Find("Shell/Eye").Active());
        EXPECT_EQ(Get<platform::Light>("Shell").Shadows(), shadows);
        EXPECT_EQ(platform::Quality::Settings().antiAliasing, samples);
    }

    // The toggles may sit on a camera's object, which the switch turns off for a while.
    Load(R"([{"name": "Lens", "components": {"ToggleQualityOptions": {}, "Camera": {}}}])");
    // Here the toggles go inactive together with the camera, so turning it back on must not depend
    // on their own object being active.
    Get<ToggleQualityOptions>("Lens").ToggleQuality();
    EXPECT_FALSE(Find("Lens").Active());
    Step(2);
    EXPECT_TRUE(Find("Lens").Active());
    // The loop above ended with 8 samples, so this single switch leads to 0.
    EXPECT_EQ(platform::Quality::Settings().antiAliasing, 0);
}

}
}
