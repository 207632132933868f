/*
 * Opens the house scene chapter by chapter, as the shell would, and checks what a visitor finds
 * there. The fixture first loads a tiny shell scene; a test then passes a chapter's static loader
 * to Open, lets simulated time go by with Step and Run, and reads the clock, the player, the
 * panels and the camera through their scene paths. Those paths are plain strings, so renaming an
 * object in the scene breaks these tests.
 */
#include "energy/EnergyTest.h"
#include "energy/day/TimeOfDay.h"
#include "energy/day/TimeOfDayPlayer.h"
#include "input_camera/orbit/CameraOrbit.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/text/Text.h"
#include "platform/window/Screen.h"
#include "shell/navigation/SceneStackInterface.h"

namespace orvanta {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The packaged house scene, opened through the scene stack as one of its chapters.
class House : public EnergyTest {
protected:
    House() {
        // All the house needs of the shell is the trade-fair switch.
        Load(R"([{"name": "Shell", "persistent": true, "children": [
            {"name": "Fair", "components": {"FairMode": {}}}]}])");
        Step();
    }

    // Two frames pass between the loader's call and the check of the current scene. A failed
    // ASSERT here ends only this helper, so the calling test still goes on with whatever scene is
    // there.
    void Open(void (*chapter)()) {
        chapter();
        Step(2);
        ASSERT_EQ(platform::Scenes::Current().Name(), "24h");
        // There is no content, which the consent check reports.
        EXPECT_THAT(log.TakeErrors(), testing::Each(HasSubstr("ChapterMainResources not loaded")));
    }

    TimeOfDay& Clock() { return Get<TimeOfDay>("Day"); }

    // Corners 0 and 2 lie opposite each other and serve as minimum and maximum. World coordinates
    // let areas of objects with different parents be compared directly.
    Rect Area(std::string_view path) {
        const auto& rect = Get<platform::RectTransform>(path);
        return Rect::FromMinMax(rect.WorldCorners()[0], rect.WorldCorners()[2]);
    }
};

TEST_F(House, EachChapterSetsItsWindowItsPaceItsPanelsAndItsView) {
    struct Case {
        const char* name;
        void (*open)();
        std::pair<int, int> window;
        int firstMinute;
        // The pace of the clock: 60 means twelve minutes for each second that runs, 20 means four,
        // and 0 means the clock stands still.
        int minutesInFiveSeconds;
        // The active panels joined by spaces, in the order in which the loop below asks for them,
        // so a new case has to keep to that order.
        std::string shown;
        const char* view;
    };
    const Case cases[] = {
        {"overview",
         SceneStackInterface::LoadOverviewSceneStatic,
         {0, 1440},
         840,
         0,
         "OverviewScreen Things",
         "Overview"},
        {"whole day",
         SceneStackInterface::Load24hMainSceneStatic,
         {0, 1440},
         600,
         60,
         "DayScreen DayScreen/Details",
         "Day"},
        {"first detail",
         SceneStackInterface::Load24hSub1SceneStatic,
         {1080, 1200},
         1080,
         20,
         "DayScreen",
         "Kitchen"},
        {"second detail",
         SceneStackInterface::Load24hSub2SceneStatic,
         {1200, 1320},
         1200,
         20,
         "DayScreen",
         "Circuits"},
        {"basement",
         SceneStackInterface::LoadHouseBasementSceneStatic,
         {0, 1440},
         600,
         60,
         "DayScreen DayScreen/Devices",
         "Basement"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Open(each.open);
        EXPECT_EQ(std::pair(Clock().TimeMin(), Clock().TimeMax()), each.window);
        EXPECT_EQ(Clock().Time(), each.firstMinute);

        // A detail first eases towards the start of the day, which its window holds off.
        Run(2.5f);
        // The first reading comes after the settling time, so the pace is measured over exactly
        // the five seconds that follow. For the whole day the clock must gain 58 to 62 minutes.
        const int before = Clock().Time();
        Run(5);
        EXPECT_NEAR(Clock().Time() - before, each.minutesInFiveSeconds, 2);

        std::string shown;
        for (const char* panel :
             {"OverviewScreen", "Things", "DayScreen", "DayScreen/Details", "DayScreen/Devices"}) {
            // Activity in the hierarchy counts a panel as hidden when a parent is off, so
            // DayScreen/Details drops out together with DayScreen.
            if (Find(panel).IsActiveInHierarchy()) {
                shown += (shown.empty() ? "" : " ") + std::string(panel);
            }
        }
        EXPECT_EQ(shown, each.shown);
        EXPECT_LT(glm::distance(Get<CameraOrbit>("Rig/Camera").Target(),
                                Find(fmt::format("Views/{}", each.view)).GetTransform().Position()),
                  1e-3f);
    }
}

TEST_F(House, TheChartMarksEveryThirdHourAndItsMarkerKeepsToThePlayingClock) {
    Open(SceneStackInterface::Load24hMainSceneStatic);
    const auto markAt = [&](int hour) {
        return Area(fmt::format("DayScreen/Bar/Chart/Axis/Mark_{}", hour)).x;
    };
    const auto markerAt = [&] { return Area("DayScreen/Bar/Chart/Minute/Marker").Center().x; };

    // Two widths at the same height force a new layout: marks left where the first width put them
    // would miss on the second.
    for (const auto& [width, height] : {std::pair(1280, 720), {1920, 720}}) {
        platform::Screen::SetResolution(width, height);
        Step(2);
        const Rect axis = Area("DayScreen/Bar/Chart/Axis");
        std::vector<std::string> marks;
        for (const platform::Transform* mark :
             Find("DayScreen/Bar/Chart/Axis").GetTransform().Children()) {
            // Children without a text are passed over. The label itself gives the expected place:
            // "6" belongs at 6 / 24, a quarter of the way along the axis.
            if (const auto* label = mark->Owner().GetComponentInChildren<platform::Text>()) {
                marks.push_back(label->Content());
                EXPECT_NEAR(mark->Position().x,
                            axis.x + axis.width * std::stof(label->Content()) / 24, 0.5f)
                    << width;
            }
        }
        EXPECT_THAT(marks, ElementsAre("0", "3", "6", "9", "12", "15", "18", "21", "24"));
    }

    Run(1);
    ASSERT_EQ(Get<TimeOfDayPlayer>("Day").State(), VideoPlayerState::Play);
    const Rect axis = Area("DayScreen/Bar/Chart/Axis");
    // The axis spans the day's 1440 minutes, so at minute 600 the marker belongs at 600 / 1440,
    // about 0.417 of the width.
    EXPECT_NEAR(markerAt(), axis.x + axis.width * static_cast<float>(Clock().Time()) / 1440, 1);
    // Each of these hours has a mark to compare with, and 0 covers the left end of the axis.
    for (const int hour : {0, 9, 21}) {
        Clock().SetHour(hour);
        Step();
        EXPECT_NEAR(markerAt(), markAt(hour), 1) << hour;
    }
    EXPECT_EQ(Get<TimeOfDayPlayer>("Day").State(), VideoPlayerState::Play)
        << "following the clock is no drag of the marker";
}

}
}
