#include "energy/EnergyTest.h"
#include "energy/chart/ResolutionIdependentSVG.h"
#include "energy/day/TimeValueModel.h"
#include "platform/base/Folders.h"
#include "resources/registry/ResourceManager.h"
#include "shell/regions/RegionManager.h"

namespace orvanta {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The house's day, with a CSV file for "de" and "at", where "at" breaks off at its fourth column,
/// an entry without a file for "ch" and none at all for "fr".
class RegionDay : public EnergyTest {
protected:
    RegionDay() {
        const auto write = [](const std::string& path, std::string_view text) {
            platform::WriteFileAtomically(platform::Folders::Data() / "content" / path, text);
        };
        write("csv/de.csv",
              "t;gen;use;in;bat;charge;text;pump\n"
              "01.06.2026 00:00;0;1;0;0;10;1;0\n"
              "01.06.2026 12:00;5;2;3;1;60;;2\n");
        write("csv/at.csv",
              "t;gen;use;in;bat;charge;text;pump\n"
              "01.06.2026 00:00;0;1;0;0;much;1;0\n");
        const ResourceSourceDefinition day = ResourceObjectHelper::GetResourceDefinition24h();
        write(day.Path, R"({"_timeModel": {"_files": [{"_key": "de", "_value": "csv/de.csv"},
            {"_key": "at", "_value": "csv/at.csv"}, {"_key": "ch", "_value": "csv/ch.csv"}],
            "_filterRadius": 1, "_rowStart": 0, "_columnTime": 0, "_columnPowerGeneration": 1,
            "_columnPowerConsumption": 2, "_columnPowerFeedIn": 3, "_columnPowerBattery": 4,
            "_columnBatteryCharge": 5, "_columnTextIDs": 6, "_columnPowerHeatPumpConsumption": 7}})");
        ResourceManager::Instance()->AddSource(day);
        Add<platform::Component>().StartRoutine(
            ResourceManager::Instance()->VerifyResources(std::make_shared<ResourceVerifyReport>()));
        Step(3);

        RegionManager& regions = *RegionManager::Instance();
        regions.SetRegions({std::make_shared<Region>("de", "Deutschland"),
                            std::make_shared<Region>("at", "Österreich"),
                            std::make_shared<Region>("ch", "Schweiz"),
                            std::make_shared<Region>("fr", "France")});
        regions.SetRegion("de", false);
        LoadHouse();
        Step();
    }

    void LoadHouse() {
        Load(R"([{"name": "Screen", "rect": {}, "components": {"Canvas": {}}, "children": [
            {"name": "Chart", "components": {"Image": {}, "ResolutionIdependentSVG": {},
                "GraphAdapter": {"_graphGenerator": ".", "_svgGraphic": "."},
                "SVGGraphBuilder": {"_viewportRect": [0, 0, 1440, 100], "_clipRect": [0, 0, 1440, 100],
                    "_graphRect": [0, 0, 1440, 100], "_graphs": [{}, {}, {}]}}}]},
            {"name": "Day", "components": {"TimeValueModel": {},
                "Chapter24hResources": {"_timeValueModel": ".", "_graphAdapter": "Screen/Chart"}}}])");
    }

    /// Which of the model's curves hold keys, and whether the chart draws anything.
    std::pair<std::vector<bool>, bool> Shown() {
        std::vector<bool> curves;
        for (int property = 0; property < TimeValueModel::kPropertyCount; ++property) {
            curves.push_back(!Get<TimeValueModel>("Day")
                                  .GetCurve(static_cast<TimeValueModel::PropertyName>(property))
                                  ->IsEmpty());
        }
        const bool drawn =
            Get<ResolutionIdependentSVG>("Screen/Chart").SvgImageString().find("<path") !=
            std::string::npos;
        return {curves, drawn};
    }
};

// Model and chart always show the same day: whatever keeps a region's day from being read
// leaves both empty, not the last region's chart beside an empty or half-filled model.
TEST_F(RegionDay, ModelAndChartShowTheSameDayWhateverTheRegionsFile) {
    const std::pair<std::vector<bool>, bool> whole{std::vector<bool>(6, true), true};
    const std::pair<std::vector<bool>, bool> none{std::vector<bool>(6, false), false};
    ASSERT_EQ(Shown(), whole);

    const struct {
        const char* region;
        const char* error;
    } cases[] = {{"fr", nullptr}, {"at", "csv/at.csv"}, {"ch", "csv/ch.csv"}};
    for (const auto& [region, error] : cases) {
        SCOPED_TRACE(region);
        RegionManager::Instance()->SetRegion(region, false);
        EXPECT_EQ(Shown(), none);
        if (error) {
            EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr(error)));
        }
        RegionManager::Instance()->SetRegion("de", false);
        EXPECT_EQ(Shown(), whole);
        EXPECT_THAT(log.TakeErrors(), IsEmpty());
    }
}

// The house is loaded at every visit: its day is read again only when the file changes, and a
// file far larger than any day is refused before it holds up a frame.
TEST_F(RegionDay, ADayIsReadOnceAndAFileFarLargerThanAnyDayIsRefused) {
    const std::filesystem::path file = platform::Folders::Data() / "content/csv/de.csv";
    const auto written = std::filesystem::last_write_time(file);
    std::string text = *platform::ReadFile(file);
    text.replace(text.find(";60;"), 4, ";xx;");
    platform::WriteFileAtomically(file, text);
    std::filesystem::last_write_time(file, written);
    LoadHouse();
    Step();
    EXPECT_EQ(Shown().first, std::vector<bool>(6, true)) << "the day read before";

    std::string large = "t;gen;use;in;bat;charge;text;pump\n";
    while (large.size() <= (2 << 20)) {
        large += "01.06.2026 00:00;0;1;0;0;10;1;0\n";
    }
    platform::WriteFileAtomically(file, large);
    RegionManager::Instance()->SetRegion("fr", false);
    RegionManager::Instance()->SetRegion("de", false);
    EXPECT_EQ(Shown().first, std::vector<bool>(6, false));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("csv/de.csv: the file is refused")));
}

}
}
