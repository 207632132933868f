/*
 * Flies, walks and glides cameras through a small yard with a wall and checks where they end up,
 * which way they face and whether a movement is still under way. A test loads the yard with its
 * own objects, enables a controller and registers its input, then steers it by keys, fingers, a
 * click action or a direct call. Movements take time, so the checks come after enough frames have
 * run. Several tests interrupt a movement by a drag, by switching off or by removing the body.
 */
#include "InputTest.h"
#include "input_camera/SceneQueries.h"
#include "input_camera/click/CameraClickActions.h"
#include "input_camera/free/CamFly.h"
#include "input_camera/free/CameraFly.h"
#include "input_camera/free/NavMeshAgentCompanions.h"
#include "input_camera/orbit/CameraOrbit.h"
#include "platform/physics/RigidBody.h"

namespace orvanta {
namespace {

class FreeCameras : public InputTest {
protected:
    /// A floor with a wall across z = 0, open at both ends, and the given objects.
    void LoadYard(const std::string& objects) {
        // The floor is 1 thick and centred at -0.5, so one walks at y = 0. The wall reaches from x
        // = -3 to 3 and from z = -0.25 to 0.25 on a floor 20 wide, and most of the expected
        // positions follow from these numbers. The given objects come last in the list, so their
        // text must not end with a comma.
        Load(R"([{"name": "Yard", "components": {"NavMeshSurface": {}}, "children": [
            {"name": "Floor", "position": [0, -0.5, 0], "components": {"BoxCollider": {"Size": [20, 1, 20]}}},
            {"name": "Wall", "position": [0, 0.5, 0], "components": {"BoxCollider": {"Size": [6, 1, 0.5]}}}]},
          {"name": "Click", "components": {
            "ClickActionNavMeshAgentSetTarget": {"_layerMask": -1, "_fRaycastDistance": 100}}},)" +
             objects + "]");
    }

    template <class Controller>
    Controller& SwitchOn(std::string_view path) {
        Controller& controller = Get<Controller>(path);
        // Tests need both calls before they can steer: the controller is enabled first, then it
        // registers for input. The frames after that let it take up its starting state.
        controller.SetEnable(true);
        controller.RegisterInput();
        Step(3);
        return controller;
    }

    NavMeshAgentController& LoadWalker(const std::string& others = "") {
        // The text in others stands in front of the walker, so unlike the text for LoadYard it
        // must end with a comma. The body carries the agent, while the camera that the controller
        // turns is a child 3 above it, looking down by 15 degrees.
        LoadYard(others + R"({"name": "Body", "position": [0.5, 0, -4], "components": {
            "NavMeshAgent": {}, "CharacterController": {}, "NavMeshAgentCollider": {}}, "children": [
              {"name": "Eye", "position": [0, 3, 0], "rotation": [15, 0, 0], "components": {"Camera": {},
                "NavMeshAgentController": {"_navMeshAgent": "..",
                  "_navMeshAgentControllerSetStateMode": "SetDestinationAndAnglesSequential",
                  "_onSetEnable": [{"to": "/Marker", "call": "HandleCameraControllerSetEnabled"}]}}}]},
          {"name": "Marker", "components": {"MeshRenderer": {"Shape": "Plane"},
            "NavMeshAgentTarget": {"_curveGeometryScale": "linear"}}})");
        NavMeshAgentController& walker = SwitchOn<NavMeshAgentController>("Body/Eye");
        Run(2);
        return walker;
    }

    // Projects the world point onto the screen and hands it straight to the click action, without
    // passing through pointer input. The point must therefore lie in the camera's view when this
    // is called.
    void Tap(CameraController& controller, Vector3 point) {
        Get<ClickAction>("Click").CheckConsume(
            &controller, Vector2(controller.Camera()->WorldToScreenPoint(point)));
    }
    Vector3 PlaceOf(std::string_view path) { return Find(path).GetTransform().Position(); }
};

TEST_F(FreeCameras, TheFlyCameraFliesByKeysAndKeepsTheSceneUnderTwoFingers) {
    LoadYard(R"({"name": "Fly", "position": [0, 2, -8], "components": {"Camera": {}, "CameraFly": {
        "_fSensitivityAxisHorizontalVertical": 0.05, "_cameraInputSensitivityTouch": {"_fRotateX": -128},
        "_cameraSmoothingCurrent": {"_fMaxSpeedTarget": 50, "_fSmoothTimeTarget": 0.1}}}})");
    CameraFly& fly = SwitchOn<CameraFly>("Fly");
    // With _fRotateX at -128 these 900 pixels turn the camera by 90 degrees. W then flies it along
    // +x, from x = 0 to about 3, and the longer run after the release lets the smoothing settle.
    Swipe({100, 300}, {1000, 300}, 90);
    Run(3);
    EXPECT_NEAR(fly.Azimut(), 90, 0.01f);
    InputQueue::Key(KeyCode::W, true);
    Run(1);
    InputQueue::Key(KeyCode::W, false);
    Run(2);
    EXPECT_THAT(PlaceOf("Fly"), IsNearVector(Vector3(3, 2, -8), 0.1f));

    // Puts the scene at a depth of 6 under every pixel, as the yard has nothing suitable to grab
    // there. The point under the first finger can then be worked out before the fingers land.
    SceneQueries::BindDepth([](platform::Camera*, Vector2) { return 6.0f; });
    const Vector3 held = SceneQueries::GetDepthWorldPointStatic(fly.Camera(), {600, 300});
    Press(0, {600, 300});
    Press(1, {700, 400});
    // The fingers go from 100 apart on each axis to 200, so they pan and zoom at once.
    Slide({{{600, 300}, {500, 300}}, {{700, 400}, {700, 500}}});
    // A third finger lands before the second lifts. The change of fingers must not shift the view:
    // the point grabbed at first has to stay under the first finger at (500, 300).
    Press(2, {50, 50});
    Lift(1, {700, 500});
    Run(2);
    EXPECT_THAT(Vector2(fly.Camera()->WorldToScreenPoint(held)),
                IsNearVector(Vector2(500, 300), 1.0f));

    Lift(0, {500, 300});
    Lift(2, {50, 50});
    fly.ResetCamera();
    Step();
    EXPECT_THAT(PlaceOf("Fly"), IsNearVector(Vector3(0, 2, -8), 1e-3f));
}

TEST_F(FreeCameras, AWalkingClickSetsTheDestinationOfOtherCamerasAtOnce) {
    LoadYard(
        R"({"name": "Fly", "position": [0, 2, -8], "components": {"Camera": {}, "CameraFly": {}}},
      {"name": "Orbit", "position": [0, 2, -8], "components": {"Camera": {}, "CameraOrbit": {}}})");
    const Vector3 point(1, 0, -3);
    CameraFly& fly = SwitchOn<CameraFly>("Fly");
    Tap(fly, point);
    // The fly camera keeps its target one unit in front of itself, so a click changes only the
    // direction to it. The orbit camera below takes the clicked point itself as its target.
    EXPECT_THAT(fly.Target() - fly.Position(),
                IsNearVector(glm::normalize(point - fly.Position()), 1e-3f));
    CameraOrbit& orbit = SwitchOn<CameraOrbit>("Orbit");
    Tap(orbit, point);
    EXPECT_THAT(orbit.Target(), IsNearVector(point, 1e-2f));
    EXPECT_EQ(fly.ValueInterpolationCount() + orbit.ValueInterpolationCount(), 0)
        << "a bare template is never run";
}

TEST_F(FreeCameras, TheWalkerGoesRoundTheWallToATappedPoint) {
    NavMeshAgentController& walker = LoadWalker();
    walker.InputSensitivityProfile()->SetPanModify(-1);
    Tap(walker, {0, 0, 6});
    Step(2);
    EXPECT_TRUE(Find("Marker").Active());
    for (int frame = 0; frame < 600; ++frame) {
        Step();
        const Vector3 place = glm::abs(PlaceOf("Body"));
        // The wall's half sizes are 3 and 0.25, and a margin of 0.2 is added to both. In each
        // frame the body must be past an end of the wall or clear of its faces, so a walk through
        // it fails at the frame where it happens.
        ASSERT_TRUE(place.x > 3.2f || place.z > 0.45f) << frame;
    }
    EXPECT_THAT(PlaceOf("Body"), IsNearVector(Vector3(0, 0, 6), 0.15f));
    EXPECT_NEAR(walker.Elevation(), 0, 0.1f);
    // From x = 0.5 the end at x = 3 gives the shorter way round. The last stretch then leads back
    // towards x = 0, and as 90 degrees points along +x, its heading is negative.
    EXPECT_LT(walker.Azimut(), -10) << "it faces the way it last walked";
    EXPECT_EQ(walker.ValueInterpolationCount(), 0);
    EXPECT_FALSE(Find("Marker").Active());

    // The way back goes round the wall again, hence the long run. The camera's pitch of 15
    // degrees, levelled by the walk, must return as well.
    walker.ResetCamera();
    Run(10);
    EXPECT_THAT(PlaceOf("Body"), IsNearVector(Vector3(0.5f, 0, -4), 0.15f));
    EXPECT_NEAR(walker.Elevation(), 15, 0.01f);
}

TEST_F(FreeCameras, ADragStopsTheWalkAndKeysDoNotPassTheWall) {
    NavMeshAgentController& walker = LoadWalker();
    walker.InputSensitivityProfileTouch()->SetPanX(5);
    Tap(walker, {0.5f, 0, -1});
    Run(0.3f);
    EXPECT_TRUE(walker.AgentIsGoingToDestination());
    // A drag of 20 pixels is enough to drop the path, and the body is still near its start instead
    // of at the tapped z = -1.
    Swipe({600, 300}, {620, 300}, 2);
    EXPECT_FALSE(walker.AgentHasPath());
    EXPECT_LT(PlaceOf("Body").z, -3);

    InputQueue::Key(KeyCode::Up, true);
    Run(4);
    // The wall's near face is at z = -0.25, so the body's centre is held half a unit in front of
    // it.
    EXPECT_NEAR(PlaceOf("Body").z, -0.75f, 0.2f);
}

TEST_F(FreeCameras, TheWalkerPushesALooseCrate) {
    NavMeshAgentController& walker = LoadWalker(
        R"({"name": "Crate", "position": [3, 0.5, -4], "components": {"BoxCollider": {}, "RigidBody": {}}},)");
    walker.SetAgentSpeed(1);
    // The crate stands at x = 3 on the straight line from x = 0.5 to 5. To arrive, the walker has
    // to push it beyond 5, and its height must stay the same, so it is neither lifted nor sunk.
    walker.SetDestination({5, 0, -4});
    Run(7);
    EXPECT_GT(PlaceOf("Crate").x, 5);
    EXPECT_NEAR(PlaceOf("Crate").y, 0.5f, 0.05f);
}

TEST_F(FreeCameras, ThePhysicsFlierStopsAtAWallButGlidesThroughIt) {
    LoadYard(R"({"name": "Flier", "position": [0, 0.6, -3], "components": {"CamFly": {},
        "SphereCollider": {}, "RigidBody": {"UseGravity": false, "FreezeRotation": true}}})");
    InputQueue::Key(KeyCode::W, true);
    Run(4);
    EXPECT_NEAR(PlaceOf("Flier").z, -0.75f, 0.05f);

    InputQueue::Key(KeyCode::W, false);
    // A glide to a target ignores the wall that stopped the keys a moment ago. The key is released
    // first, so that only the glide moves the body.
    Get<CamFly>("Flier").setTarget({0, 0.6f, 3}, {10, 40, 0});
    Run(4);
    EXPECT_THAT(PlaceOf("Flier"), IsNearVector(Vector3(0, 0.6f, 3), 0.15f));

    auto& body = Get<platform::RigidBody>("Flier");
    body.SetVelocity(kUp);
    // Ten frames of a tenth of a second each. Braking that scales with the frame time could
    // overshoot at such steps, so the speed must not exceed the 1 it starts with.
    Step(10, 0.1f);
    EXPECT_LE(glm::length(body.Velocity()), 1) << "slow frames must not speed it up";

    platform::DestroyNow(&body);
    const Vector3 left = PlaceOf("Flier");
    InputQueue::Key(KeyCode::W, true);
    // With its body destroyed, the flier must follow neither the held key nor a new target, so its
    // place is compared exactly.
    Get<CamFly>("Flier").setTarget({0, 0.6f, -3}, {});
    Run(1);
    EXPECT_FALSE(Find("Flier").GetComponent<platform::RigidBody>()) << "it flies no other body";
    EXPECT_EQ(PlaceOf("Flier"), left);
}

TEST_F(FreeCameras, ThePhysicsFlierLeavesKeysTypedIntoAFieldAlone) {
    LoadYard(R"({"name": "Flier", "position": [0, 0.6, -3], "components": {"CamFly": {},
        "SphereCollider": {}, "RigidBody": {"UseGravity": false, "FreezeRotation": true}}},
        {"name": "Ui", "rect": {}, "components": {"Canvas": {}}, "children": [
         {"name": "Field", "rect": {"Size": [1280, 720]}, "components": {"Image": {}, "InputField": {}}}]})");
    // The field is as large as the screen, so a tap in the middle starts the editing. W and Space
    // are then held for a second and must not move the flier by any amount.
    Press(0, {640, 360});
    Lift(0, {640, 360});
    InputQueue::Key(KeyCode::W, true);
    InputQueue::Key(KeyCode::Space, true);
    Run(1);
    EXPECT_EQ(PlaceOf("Flier"), Vector3(0, 0.6f, -3));
}

TEST_F(FreeCameras, ThePhysicsFlierBringsItsOwnBody) {
    LoadYard(R"({"name": "Flier", "components": {"CamFly": {}}})");
    EXPECT_TRUE(Find("Flier").GetComponent<platform::RigidBody>());
}

// Nothing moves a walker that is switched off, so a walk under way ends at its destination, as
// finished: one that turns once there, and one set at once, without a transition.
TEST_F(FreeCameras, AWalkCutShortBySwitchingOffEndsAtItsDestination) {
    NavMeshAgentController& walker = LoadWalker();
    Recorder finished(walker._onTransitionFinished);
    Recorder cancelled(walker._onTransitionCancelled);
    // Must be called during a walk. Switching off completes it at once, leaving no destination and
    // no running interpolation, and the second after switching on shows that nothing pulls the
    // walker away again.
    const auto switchOffAndOn = [&] {
        ASSERT_TRUE(walker.AgentIsGoingToDestination());
        walker.SetEnable(false);
        EXPECT_FALSE(walker.AgentIsGoingToDestination());
        EXPECT_EQ(walker.ValueInterpolationCount(), 0);
        walker.SetEnable(true);
        Run(1);
    };
    auto state = std::dynamic_pointer_cast<CameraStateCameraNavMeshAgent>(walker.GetCameraState());
    // Changes the state obtained from the walker and hands it back as the goal. In the sequential
    // mode set by LoadWalker the turn comes after the walk, so half a second later the angles are
    // still to be reached and must be completed too.
    state->_v3PositionCamera = {0, 0, 6};
    state->_fRotationAzimut = 90;
    state->_fRotationElevation = 10;
    walker.SetCameraState(state.get(), nullptr);
    Run(0.5f);
    switchOffAndOn();
    EXPECT_THAT(PlaceOf("Body"), IsNearVector(Vector3(0, 0, 6), 0.1f));
    EXPECT_NEAR(walker.Azimut(), 90, 0.01f);
    EXPECT_NEAR(walker.Elevation(), 10, 0.01f);
    EXPECT_EQ(finished.Count(), 1);

    // Gives a place but no angles. Such a walk must also report that it finished, which makes two
    // in all, and neither may count as cancelled.
    walker.SetDestination(Vector3(0.5f, 0, -4));
    Run(0.5f);
    switchOffAndOn();
    EXPECT_THAT(PlaceOf("Body"), IsNearVector(Vector3(0.5f, 0, -4), 0.1f));
    EXPECT_EQ(finished.Count(), 2);
    EXPECT_EQ(cancelled.Count(), 0);
}

TEST_F(FreeCameras, TheWalkerGoesToAPickedDepthAndIsIdleOnlyOnceItHasArrived) {
    NavMeshAgentController& walker = LoadWalker(R"({"name": "Idle", "components": {
        "CameraIdleTimerNMAC": {"_cameraController": "Body/Eye"}, "ClickActionNavMeshAgentSetTargetDepth": {}}},)");
    // The z of a projected point is its depth. Returning that depth for the pick turns the screen
    // position back into (2, 0, 6), whatever the ray would meet on the way.
    const Vector3 seen = walker.Camera()->WorldToScreenPoint({2, 0, 6});
    SceneQueries::BindDepth([=](platform::Camera*, Vector2) { return seen.z; });
    EXPECT_TRUE(Get<ClickAction>("Idle").CheckConsume(&walker, Vector2(seen)));
    Run(1.5f);
    // The timer must stay at 0 while the walker is under way, although there has been no input
    // since the click, and may count only after the arrival.
    EXPECT_EQ(Get<CameraIdleTimer>("Idle").TimeIdle(), 0);
    Run(8);
    EXPECT_THAT(PlaceOf("Body"), IsNearVector(Vector3(2, 0, 6), 0.15f));
    EXPECT_GT(Get<CameraIdleTimer>("Idle").TimeIdle(), 1);
}

TEST_F(FreeCameras, TheFlyCameraStartsOnItsPresetAndPansOnlyInsideItsRoom) {
    LoadYard(R"({"name": "View", "template": "templates/orbit_preset",
        "with": {"elevation": 0, "lowest": 0, "distance": 3, "room": [4, 4, 8]}},
      {"name": "Fly", "components": {"Camera": {}, "CameraFly": {"_cameraOrbitPresetInit": "View"}}})");
    CameraFly& fly = SwitchOn<CameraFly>("Fly");
    EXPECT_THAT(PlaceOf("Fly"), IsNearVector(Vector3(0, 0, -3), 1e-4f));
    // The drag and the wheel would carry the camera beyond its room. The room measures 4 by 4 by 8
    // about the origin, so it stops at half of that, x = 2 and z = -4.
    MouseDrag(platform::kSecondaryButton, {1000, 360}, {100, 360});
    InputQueue::Wheel({0, 1});
    Run(6);
    EXPECT_THAT(fly.Position(), IsNearVector(Vector3(2, 0, -4), 1e-2f));
}

}
}
