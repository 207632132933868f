/*
 * Destroys shell components one at a time and checks that the events they listened to, which
 * belong to longer-lived objects, hold no listener of theirs afterwards. Each row of the table
 * supplies a scene, a way to set up the component and the events to look at. The single test body
 * loads the scene, lets it start, sets up the subject, runs a few frames so that late
 * registrations happen, and then hands subject and events to the removal check. A new component is
 * covered by adding a row.
 */
#include "content_framework/localisation/LocalisationManager.h"
#include "content_framework/preferences/PreferenceManager.h"
#include "core/graphics/GraphicsHelper.h"
#include "input_camera/input/InputProcessor.h"
#include "input_camera/orbit/CameraOrbit.h"
#include "platform/scene/Scenes.h"
#include "shell/ShellTest.h"
#include "shell/fair/AnimationFairMode.h"
#include "shell/fair/FairMode.h"
#include "shell/fair/FairModePreference.h"
#include "shell/performance/PerformanceAppliers.h"
#include "shell/performance/PerformanceSettings.h"
#include "shell/rating/RatingPreference.h"
#include "shell/regions/RegionManager.h"
#include "shell/regions/RegionManagerInterface.h"
#include "shell/tracking/ModelListeners.h"
#include "shell/tracking/PageViewListener.h"
#include "shell/tracking/SendModels.h"

#include <functional>

namespace orvanta {
namespace {

using Events = std::vector<const platform::EventBase*>;

// The member is public because the PageViews row reaches it from a lambda outside the class.
class RemovalTest : public ShellTest {
public:
    /// Outlives the page-view listener, as the tracking object's own model does.
    PageViewModel pageViews;
};

/// A component on the object "Subject", set up as its owner would, and the events of longer-lived
/// objects that it listens to.
struct Listening {
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // or underscores.
    std::string name;
    // A JSON array for Load, which has to contain an object named Subject.
    std::string scene;
    // Finishes the set-up and returns the component that the test will destroy.
    std::function<platform::Component&(RemovalTest&)> setUp;
    // A function and not a list, since the events belong to objects that do not exist until the
    // scene is loaded and set up. They must outlive the subject, because they are inspected after
    // its removal.
    std::function<Events(RemovalTest&)> events;
};

// googletest finds this by argument lookup and uses it in failure messages; without it the row
// would be printed as raw bytes.
void PrintTo(const Listening& listening, std::ostream* out) {
    *out << listening.name;
}

// Takes WithParamInterface and not TestWithParam, as the fixture already derives from
// testing::Test and a second such base would clash.
class ARemovedShellComponent : public RemovalTest, public testing::WithParamInterface<Listening> {};

TEST_P(ARemovedShellComponent, LeavesNoListenerBehind) {
    Load(GetParam().scene);
    // Lets the scene's components start before the row's set-up calls into them.
    Step();
    platform::Component& subject = GetParam().setUp(*this);
    // Some subjects register late, such as the region interface with OnFirstUpdate. Without these
    // frames the check could pass with nothing ever registered.
    Step(3);
    ExpectRemovalLeavesNoListener(subject, GetParam().events(*this));
}

// Builds a row's setUp: it fetches the T on Subject, runs the extra step if one is given, and
// returns the component.
template <class T>
std::function<platform::Component&(RemovalTest&)> Subject(
    std::function<void(RemovalTest&, T&)> setUp = {}) {
    // The step is captured by value because the returned function outlives this call.
    return [setUp](RemovalTest& test) -> platform::Component& {
        T& subject = test.Get<T>("Subject");
        if (setUp) {
            setUp(test, subject);
        }
        return subject;
    };
}

// The mode sits on an object of its own, so its events remain when the subject goes.
Events FairModeEvents(RemovalTest& test) {
    auto& mode = test.Get<FairMode>("Mode");
    return {&mode.FairModeActivated(), &mode.FairModeDeactivatated()};
}

// Holds one object without the array brackets, so that a row can add its subject beside it. Being
// a std::string, it can be joined to literals with +.
const std::string kMode = R"({"name": "Mode", "persistent": true, "components": {"FairMode": {}}})";

// The empty first argument leaves the suite without a prefix in the test names.
INSTANTIATE_TEST_SUITE_P(
    , ARemovedShellComponent,
    testing::Values(
        Listening{"LODScale", R"([{"name": "Subject", "components": {"PSLODScale": {}}}])",
                  Subject<PSLODScale>(),
                  [](RemovalTest&) -> Events {
                      return {&PerformanceSettings::Instance()->LODScaleChanged(),
                              &GraphicsHelper::onQualityLevelChanged()};
                  }},
        Listening{"PostAO", R"([{"name": "Subject", "components": {"PSPostAO": {}}}])",
                  Subject<PSPostAO>(),
                  [](RemovalTest&) -> Events {
                      return {&PerformanceSettings::Instance()->PostAOChanged()};
                  }},
        Listening{
            "FairModeListener",
            "[" + kMode +
                R"(, {"name": "Subject", "components": {"FairModeChangeListener": {"_fairMode": "Mode"}}}])",
            Subject<FairModeChangeListener>([](RemovalTest&, auto& it) { it.Initialize(nullptr); }),
            FairModeEvents},
        Listening{"LanguageListener",
                  R"([{"name": "Subject", "components": {"LanguageChangeListener": {}}}])",
                  Subject<LanguageChangeListener>([](RemovalTest&, auto& it) {
                      it.Initialize(nullptr, *LocalisationManager::Instance());
                  }),
                  [](RemovalTest&) -> Events {
                      return {&LocalisationManager::Instance()->LanguageChanged()};
                  }},
        Listening{
            "RegionInterface",
            R"([{"name": "Subject", "components": {"RegionManagerInterface": {"_registrationType": "OnFirstUpdate"}}}])",
            Subject<RegionManagerInterface>(),
            [](RemovalTest&) -> Events {
                RegionManager& manager = *RegionManager::Instance();
                return {&manager.RegionChanged(), &manager.RegionAnyModified(),
                        &manager.RegionCurrentModified(), &manager.RegionsChanged()};
            }},
        Listening{
            "PageViews", R"([{"name": "Subject", "components": {"PageViewListener": {}}}])",
            Subject<PageViewListener>([](RemovalTest& test, auto& it) {
                it.Initialize(&test.pageViews, InputProcessor::Instance());
            }),
            [](RemovalTest&) -> Events {
                return {&platform::Scenes::Loaded(), &SceneStack::Instance()->SceneStackChanged()};
            }},
        Listening{
            "RatingSetting",
            R"([{"name": "Subject", "components": {"MainResources": {}, "PreferenceSettingRating": {"_ratingsManager": "."}}}])",
            Subject<PreferenceSettingRating>([](RemovalTest&, auto& it) { it.Initialize(); }),
            [](RemovalTest&) -> Events {
                // The module is there only once Initialize has run with a ratings manager, and
                // front() on an empty list would be undefined. The events must therefore be
                // fetched after setUp.
                return {&PreferenceManager::Instance()
                             ->GetModules<PreferenceModuleRating>()
                             .front()
                             ->ValuesChanged()};
            }},
        Listening{
            "FairModeSetting",
            "[" + kMode +
                R"(, {"name": "Subject", "components": {"PreferenceSettingFairmode": {"_fairMode": "Mode"}}}])",
            Subject<PreferenceSettingFairmode>([](RemovalTest&, auto& it) { it.Initialize(); }),
            [](RemovalTest& test) -> Events {
                return {&test.Get<FairMode>("Mode").IdleTimeChanged()};
            }},
        Listening{
            "FairDemo",
            R"([{"name": "Rig", "persistent": true, "template": "templates/orbit_camera"},
                      {"name": "View", "template": "templates/orbit_preset", "with": {"azimut": 40}},
                      {"name": "Subject", "components": {"AnimationFairMode": {"_handParent": "Hand",
                          "_camera": "Rig/Camera", "_cameraTransition": "Rig", "_cameraPreset": "View"}},
                       "children": [{"name": "Hand", "active": false}]}])",
            Subject<AnimationFairMode>([](RemovalTest&, auto& it) { it.SetPlayAnimation(true); }),
            [](RemovalTest& test) -> Events {
                // The orbit belongs to Rig, not to Subject, so it is still there after the
                // removal. Both outcomes of a transition are checked, finished and cancelled.
                auto& orbit = test.Get<CameraOrbit>("Rig/Camera");
                return {&orbit._onTransitionFinished, &orbit._onTransitionCancelled};
            }}),
    [](const testing::TestParamInfo<Listening>& info) { return info.param.name; });

}
}
