/*
 * Drives the one CameraManager through small JSON scenes and checks which controller is main,
 * which objects are switched on, and what the events and their adaptors report. A scene's
 * CameraManagerInterface hands its listed controllers to the manager, and switching the main one
 * goes through a moment with none. The idle turn, the background quad and the cost of large
 * numbers of controllers or key holders are checked on the same manager. Loading a new scene
 * replaces the one before, so tests can start from their own.
 */
#include "input_camera/controller/CameraManager.h"

#include "InputTest.h"
#include "input_camera/controller/CameraManagerInterface.h"
#include "input_camera/controller/NullCameraController.h"
#include "input_camera/orbit/CameraOrbit.h"
#include "input_camera/staging/MainCameraFollowers.h"
#include "input_camera/staging/PostEffectsResetProjectionInterface.h"
#include "support/Scaling.h"

namespace orvanta {
namespace {

using testing::ElementsAre;

// Loads three cameras, A, B and C, with A as main. The interface stands before B and C in the
// scene, so its list names objects that come later.
class CameraManagerTest : public InputTest {
protected:
    CameraManagerTest() {
        Load(R"([
          {"name": "A", "components": {"Camera": {"FarClip": 100}, "CameraOrbit": {}},
           "children": [{"name": "Backdrop"}]},
          {"name": "Cameras", "components": {
            "CameraManagerInterface": {"_cameraControllers": ["A", "B", "C"], "_cameraControllerMain": "A"},
            "CameraBackgroundQuad": {"_transformBackgroundQuad": "A/Backdrop", "_monitorFoVChange": true},
            "CameraIdleTimer": {"_cameraController": "A"}, "CameraIdleAzimut": {},
            "CameraIdle": {"_cameraIdleTimer": ".", "_cameraIdleInterface": "."}}},
          {"name": "B", "components": {"Camera": {}, "NullCameraController": {}}},
          {"name": "C", "components": {"Camera": {}, "NullCameraController": {}}}])");
    }

    static std::string NameOf(const CameraController* cc) { return cc ? cc->Owner().Name() : "-"; }
    static std::string Main() { return NameOf(CameraManager::CurrentCameraController()); }

    // Bound before the constructor body loads the scene, and still used after tests load another
    // one, so the manager has to outlive the scenes.
    CameraManager& manager = *CameraManager::Instance();
};

TEST_F(CameraManagerTest, SwitchingPassesThroughNoMainController) {
    EXPECT_TRUE(Find("A").Active());
    EXPECT_FALSE(Find("B").Active());
    std::vector<std::string> seen;
    // The handlers write to the local list by reference, and put a word before the name so that
    // one list shows the order across three events.
    const auto note = [&](CameraControllerArgumentEvent& event, std::string what) {
        event.Add(nullptr,
                  [&seen, what](CameraController* cc) { seen.push_back(what + NameOf(cc)); });
    };
    note(manager.CameraControllerDeactivated, "off ");
    note(manager.CameraControllerActivated, "on ");
    note(manager.MainCameraControllerChanged, "main ");
    manager.NextCamera();
    // The old camera goes off and the main one is reported as null before B comes on, so listeners
    // must accept a null controller.
    EXPECT_THAT(seen, ElementsAre("off A", "main -", "on B", "main B"));
    EXPECT_FALSE(Find("A").Active());
    // Drops the handler that refers to the local list, so a later change of the main controller
    // cannot write to it once the test has returned.
    manager.MainCameraControllerChanged.Clear();
}

TEST_F(CameraManagerTest, SelectionWrapsAndARemovedMainIsFollowedByTheNext) {
    // A has index 0, so one step back wraps round to C at index 2.
    manager.PreviousCamera();
    EXPECT_EQ(Main(), "C");
    // An index past the end wraps too: 4 modulo 3 is 1, which is B.
    manager.SetMainCameraController(4);
    EXPECT_EQ(Main(), "B");
    // The controller after the removed one takes over, so C follows B.
    platform::DestroyNow(&Find("B"));
    EXPECT_EQ(Main(), "C");
    // An unknown name leaves no main controller at all, rather than keeping C, and the current
    // camera is then null.
    manager.SetMainCameraController("unknown");
    EXPECT_EQ(CameraManager::CurrentCamera(), nullptr);
    Load("[]");
    EXPECT_TRUE(manager.CameraControllers().empty());
}

TEST_F(CameraManagerTest, TheInterfaceAddsEveryControllerItListedWhenAReportRewritesTheList) {
    // The added event overwrites _cameraControllers with three nulls while the interface is still
    // working through that list. B and C both arrive only if the loop does not depend on the list
    // staying as it was.
    Load(
        R"([{"name": "Cameras", "components": {"CameraManagerInterface": {"_cameraControllers": ["B", "C"],
            "CameraControllerAdded": [{"call": "_cameraControllers", "with": [null, null, null]}]}}},
        {"name": "B", "components": {"Camera": {}, "NullCameraController": {}}},
        {"name": "C", "components": {"Camera": {}, "NullCameraController": {}}}])");
    std::vector<std::string> names;
    for (const CameraController* cc : manager.CameraControllers()) {
        names.push_back(NameOf(cc));
    }
    EXPECT_THAT(names, ElementsAre("B", "C"));
}

TEST_F(CameraManagerTest, ListingAndRemovingManyControllersGrowsLinearly) {
    // The outer lambda prepares the controllers and returns the work itself. Scanning the whole
    // list on each call would cost about 16 times as much for four times the controllers.
    const double growth = GrowthOverFourfold(2000, [&](int count) {
        Load("[]");
        Step();
        std::vector<CameraController*> controllers;
        for (int index = 0; index < count; ++index) {
            controllers.push_back(&Add<NullCameraController>());
        }
        // The vector is captured by value because the local one is gone by the time the returned
        // lambda runs.
        return [this, controllers] {
            for (CameraController* cc : controllers) {
                manager.AddCameraController(cc);
                // Adding a controller twice must list it once, which the size check below relies
                // on.
                manager.AddCameraController(cc);
            }
            EXPECT_EQ(manager.CameraControllers().size(), controllers.size());
            for (CameraController* cc : controllers) {
                manager.RemoveCameraController(cc);
            }
            EXPECT_TRUE(manager.CameraControllers().empty());
        };
    });
    EXPECT_LT(growth, kMostLinearGrowth);
}

// Each holder binds the ten digit keys when it starts and lets them go when it is removed.
TEST_F(CameraManagerTest, StartingAndRemovingManyStateHoldersGrowsLinearly) {
    const double growth = GrowthOverFourfold(1000, [&](int count) {
        std::string holders = R"([{"name": "A", "components": {"Camera": {}, "CameraOrbit": {}}})";
        for (int index = 0; index < count; ++index) {
            holders += R"(, {"components": {"CameraStateHolder": {}}})";
        }
        Load(holders + "]");
        return [this] {
            // The holders bind their keys when they start, so the step belongs to the returned
            // work, as does the empty scene that removes them.
            Step();
            Load("[]");
        };
    });
    EXPECT_LT(growth, kMostLinearGrowth);
}

TEST_F(CameraManagerTest, AnIdleCameraTurnsUntilItIsTouched) {
    CameraController& cc = *manager.CameraControllerMain();
    Run(3);
    EXPECT_NEAR(cc.Azimut(), 12, 0.3f);
    cc.OnUserInput();
    const float azimut = cc.Azimut();
    Run(0.9f);
    // Exact equality: after the input not even a small remainder of the idle turn may reach the
    // camera within 0.9 seconds.
    EXPECT_EQ(cc.Azimut(), azimut);
}

TEST_F(CameraManagerTest, TheBackgroundQuadCoversAShiftedView) {
    CameraController& cc = *manager.CameraControllerMain();
    for (const float offset : {-0.2f, 0.2f}) {
        cc.SetPerspectiveOffset({offset, offset});
        // The field of view moves to 49.8 and then 50.2 along with the offset, as the quad is set
        // to monitor that value.
        cc.SetFieldOfView(50 + offset);
        Step(2);
        for (const float side : {-0.5f, 0.5f}) {
            const Vector3 corner =
                Find("A/Backdrop").GetTransform().TransformPoint({side, side, 0});
            const Vector3 seen = cc.Camera()->WorldToViewportPoint(corner) - 0.5f;
            // The quad's corners are at 0.5 either side of its centre, and so are the view's edges
            // after the subtraction. A corner seen at -0.6 gives -0.6 / -0.5 = 1.2, so 1 or more
            // means that it reaches the edge or lies beyond it, on either side.
            EXPECT_GE(std::min(seen.x / side, seen.y / side), 1) << offset;
        }
    }
}

TEST_F(CameraManagerTest, AdaptorsTurnControllersIntoFlagsAndIndices) {
    Load(R"([{"name": "Lamp", "active": false},
      {"name": "Cameras", "components": {"EventCameraControllerToIndex": {},
        "EventCameraControllerBoolToBool": {"_onInvoke": [{"to": "Lamp", "call": "SetActive"}]},
        "CameraManagerInterface": {"_cameraControllers": ["A", "B"], "_cameraControllerMain": "A",
          "MainCameraControllerChanged": [{"call": "HandleCameraController"}]}}},
      {"name": "A", "components": {"Camera": {}, "NullCameraController": {},
        "PostEffectsResetProjectionInterface": {}}},
      {"name": "B", "components": {"Camera": {},
        "NullCameraController": {"_onSetEnable": [{"to": "Cameras", "call": "HandleOnSetEnable"}]}}}])");
    Step();
    EXPECT_FALSE(Find("A").GetComponent<PostEffectsResetProjectionInterface>());

    // Attached after the first step, so the recorders hold only what the switch below causes.
    Recorder all(Get<EventCameraControllerToIndex>("Cameras").IndexAtCameraManager());
    Recorder listed(
        Get<EventCameraControllerToIndex>("Cameras").IndexAtCameraManagerIfRegistered());
    Get<CameraManagerInterface>("Cameras").PreviousCameraLocal();
    // Stepping back from A wraps to B at index 1. The null main controller in between is reported
    // as -1 by one event and left out by the other.
    EXPECT_THAT(all.values, ElementsAre(-1, 1));
    EXPECT_THAT(listed.values, ElementsAre(1));
    // The lamp starts inactive, so it can only be on because B reported being enabled.
    EXPECT_TRUE(Find("Lamp").Active());
}

TEST_F(CameraManagerTest, ACameraMovedBeforeItsCreationStartsSwitchedOffWhereItWasMoved) {
    // Early stands first and Side last, so the preset call reaches Side before Side has been
    // created. The preset's values have to survive that creation, although the rig's camera
    // becomes the main one and Side ends up off.
    Load(R"([
      {"name": "Early", "components": {"PlatformDependantEvent": {"_mode": "Runtime", "_items": [
        {"_trigger": {"_platforms": ["Android"]},
         "_onInvoke": [{"to": "Side", "call": "SetCameraOrbitPreset", "with": "Aside"}]}]}}},
      {"name": "Lamp"},
      {"name": "Switch", "components": {
        "EventCameraControllerBoolToBool": {"_onInvoke": [{"to": "Lamp", "call": "SetActive"}]}}},
      {"name": "Aside", "position": [2, 0, 0], "template": "templates/orbit_preset",
       "with": {"azimut": 40, "distance": 6}},
      {"name": "Rig", "template": "templates/orbit_camera"},
      {"name": "Side", "components": {"Camera": {},
        "CameraOrbit": {"_onSetEnable": [{"to": "Switch", "call": "HandleOnSetEnable"}]},
        "SetCameraOrbitPresetTransitioned": {"_co": "."}}}])");
    Step();
    const auto& side = Get<CameraOrbit>("Side");
    EXPECT_EQ(Main(), "Camera");
    EXPECT_FALSE(Find("Side").Active());
    EXPECT_FALSE(side.Enabled());
    EXPECT_FALSE(side.Camera()->Enabled());
    // The lamp starts active, so its being off shows that Side did report the switch to disabled.
    EXPECT_FALSE(Find("Lamp").Active());
    EXPECT_EQ(side.Target(), Vector3(2, 0, 0));
    EXPECT_EQ(side.Azimut(), 40);
    EXPECT_EQ(side.Distance(), 6);
}
}
}
