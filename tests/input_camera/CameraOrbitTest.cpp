/*
 * Drives the orbit camera with touches, mouse, wheel and keys, and with presets and transitions,
 * and checks where it ends up. Gesture tests note the world point under a pointer, run the
 * gesture, let the damping settle and then ask where that point is drawn. Transition tests look at
 * the final values and at how often the finished and cancelled events fire. Both rest on the same
 * scene, whose Start preset sets the limits that the numbers below refer to.
 */
#include "input_camera/orbit/CameraOrbit.h"

#include "InputTest.h"
#include "core/transition/PropertyInterpolation.h"
#include "input_camera/SceneQueries.h"
#include "input_camera/click/CameraClickActions.h"
#include "input_camera/diagnostics/CameraStateHolder.h"
#include "input_camera/input/InputProcessor.h"
#include "input_camera/staging/CameraProjectionOffsetDriver.h"
#include "input_camera/staging/SetCameraControllerTransitioned.h"
#include "input_camera/staging/SetCameraOrbitPresetTransitioned.h"
#include "platform/math/Random.h"
#include "platform/math/Vectors.h"
#include "platform/window/Screen.h"

namespace orvanta {
namespace {

using Setter = SetCameraOrbitPresetTransitioned;

/// The app's own camera template before a wall that faces it, 10 metres away.
class CameraOrbitTest : public InputTest {
protected:
    // The wall is centred at z 0.5 and is 1 thick, so its front lies at z 0, in the plane of the
    // target and 10 from the camera. Start allows distances from 3 to 25 and elevations from -10
    // to 60, and its room of 8 lets the target move 4 either way on each axis.
    CameraOrbitTest() {
        Load(R"([
          {"name": "Wall", "position": [0, 0, 0.5], "components": {"BoxCollider": {"Size": [12, 8, 1]}}},
          {"name": "Start", "template": "templates/orbit_preset",
           "with": {"elevation": 0, "distance": 10, "nearest": 3, "farthest": 25, "lowest": -10,
                    "highest": 60, "room": [8, 8, 8]}},
          {"name": "Far", "position": [1.3, 0.7, -2.1], "template": "templates/orbit_preset",
           "with": {"azimut": 200, "elevation": 33.3, "distance": 7.7, "fov": 41}},
          {"name": "Rig", "template": "templates/orbit_camera", "with": {"preset": "Start"},
           "components": {"SetCameraControllerTransitioned": {"_cc": "Camera",
               "_presets": [{"_sID": "soft", "_mode": "SmoothDamp", "_fMaxSpeed": 400}]}}}])");
        camera = &Get<CameraOrbit>("Rig/Camera");
        camera->RegisterInput();
        // Depth comes from a ray cast against the colliders, given as the z of the hit in screen
        // space. Where the ray hits nothing, the default depth stands in, and the sky test depends
        // on that.
        SceneQueries::BindDepth([](platform::Camera* view, Vector2 at) {
            const auto hit = platform::Physics::Raycast(view->ScreenPointToRay(at));
            return hit ? view->WorldToScreenPoint(hit->point).z
                       : SceneQueries::GetDepthDefault(*view);
        });
        Step(2);
    }

    // The counterpart of OnScreen: it must be called before a gesture, since afterwards another
    // point lies under the same pixel.
    Vector3 PointUnder(Vector2 at) {
        return SceneQueries::GetDepthWorldPointStatic(camera->Camera(), at);
    }
    Vector2 OnScreen(Vector3 point) { return Vector2(camera->Camera()->WorldToScreenPoint(point)); }
    // Three seconds, for damping and transitions to run out before final values are compared.
    void Settle() { Run(3); }

    CameraOrbit* camera = nullptr;
};

TEST_F(CameraOrbitTest, StandsWhereItsAnglesSayAndReadsThemBackFromAPosition) {
    camera->SetViewAngles({30, 90});
    Step();
    // The angles are elevation, then azimut. At distance 10 the height is 10 sin 30 = 5 and the
    // horizontal part 10 cos 30 = 8.660. Azimut 90 looks along +x, so the camera stands on the -x
    // side.
    EXPECT_THAT(camera->GetTransform().Position(), IsNearVector(Vector3(-8.660f, 5, 0), 1e-3f));
    EXPECT_THAT(OnScreen({0, 0, 0}), IsNearVector(Vector2(640, 360), 0.01f));

    // The last position lies about 15.5 degrees below the target, past Start's lowest elevation of
    // -10, and is still expected back unchanged.
    for (const Vector3& position : {Vector3(0, 0, 4), Vector3(3, 2, -1), Vector3(-3, -1, 2)}) {
        camera->SetPosition(position);
        // A position on the target itself has distance 0 and no direction to read angles from, so
        // the call must leave the camera where it was.
        camera->SetPosition(camera->Target());
        EXPECT_THAT(camera->Position(), IsNearVector(position, 1e-4f));
    }
}

TEST_F(CameraOrbitTest, OneFingerOrTheMouseTurnsTheModelWithThePointer) {
    const Vector3 front(0, 0, -2);
    // The point at z -2 is nearer than the target and starts at the screen's centre, 640 by 360.
    // Turning the model with the finger carries it to the right and down, while the distance stays
    // at 10.
    Swipe({500, 400}, {700, 300});
    Settle();
    EXPECT_GT(OnScreen(front).x, 700);
    EXPECT_LT(OnScreen(front).y, 340);
    EXPECT_EQ(camera->Distance(), 10);

    const float azimut = camera->Azimut();
    MouseDrag(platform::kPrimaryButton, {700, 300}, {572, 300});
    Settle();
    // The drag covers -128 pixels, a tenth of the width, and turns the camera by -24 degrees, or
    // 0.1875 degrees per pixel.
    EXPECT_NEAR(camera->Azimut(), azimut - 24, 0.01f);
}

TEST_F(CameraOrbitTest, TheSceneStaysUnderTwoFingers) {
    using Path = std::pair<Vector2, Vector2>;
    // In the first pair the gap between the fingers grows from 200 to 400 pixels, which brings the
    // camera from 10 to about 5. In the last it shrinks from 400 to 200, which takes it to about
    // 20. Both stay within the limits of 3 and 25, as a limit would pull the points away from the
    // fingers.
    const std::vector<Path> gestures[] = {
        {{{560, 300}, {480, 240}}, {{720, 420}, {800, 480}}},  // spread
        {{{500, 300}, {650, 380}}, {{620, 400}, {770, 480}}},  // pan
        {{{440, 360}, {600, 300}}, {{840, 360}, {800, 300}}}}; // level fingers closing as they pan
    for (const Vector2& offset : {Vector2(), Vector2(0.1f, -0.05f)}) {
        for (const std::vector<Path>& paths : gestures) {
            camera->ResetCamera();
            camera->SetPerspectiveOffset(offset);
            Step();
            // Taken after the step, so that the points are worked out with the shifted projection.
            // The gesture has to use the same offset, or the points drift from the fingers.
            const std::array held = {PointUnder(paths[0].first), PointUnder(paths[1].first)};
            Press(0, paths[0].first);
            Press(1, paths[1].first);
            Slide(paths);
            Lift(0, paths[0].second);
            Lift(1, paths[1].second);
            Settle();
            EXPECT_THAT(OnScreen(held[0]), IsNearVector(paths[0].second, 1.0f));
            EXPECT_THAT(OnScreen(held[1]), IsNearVector(paths[1].second, 1.0f));
            // What the drag added must have been taken into the camera's own distance, with
            // nothing left over for the next gesture.
            EXPECT_EQ(camera->DistanceInputDrag(), 0);
        }
    }
}

TEST_F(CameraOrbitTest, TheSecondaryButtonPansAtTheDepthUnderIt) {
    // Also further than the target's distance over again: only the sky is held at the target.
    for (const float wall : {0.5f, 30.5f}) {
        camera->ResetCamera();
        // At 0.5 the wall's front is 10 from the camera, and at 30.5 it is 40 away. The same 60
        // pixels then have to move the target four times as far to keep the wall under the
        // pointer.
        Find("Wall").GetTransform().SetPosition({0, 0, wall});
        Settle();
        const Vector3 held = PointUnder({600, 300});
        MouseDrag(platform::kSecondaryButton, {600, 300}, {660, 340});
        Settle();
        EXPECT_THAT(OnScreen(held), IsNearVector(Vector2(660, 340), 0.5f)) << wall;
    }
}

TEST_F(CameraOrbitTest, APanOnTheSkyMovesTheTargetWithThePointer) {
    // From 25 away the wall no longer reaches the corner of the screen, so the ray at 20 by 700
    // finds nothing and the pan works at the target's depth.
    camera->SetDistance(25);
    Settle();
    const Vector2 before = OnScreen(camera->Target());
    // The old target is kept as a fixed world point, because the pan moves the camera's own target
    // along with the view.
    const Vector3 target = camera->Target();
    MouseDrag(platform::kSecondaryButton, {20, 700}, {70, 700});
    Settle();
    EXPECT_THAT(OnScreen(target), IsNearVector(before + Vector2(50, 0), 0.5f));
}

TEST_F(CameraOrbitTest, TheDigitKeysStoreAndRecallViews) {
    camera->SetViewAngles({20, 70});
    // Shift stores and the plain key recalls. Digit 0 stands for slot 9, the last of ten.
    Type(KeyCode::Digit0, KeyCode::LeftShift);
    EXPECT_EQ(log.Count("CameraStateHolder.AccessState: state 9 saved"), 1);
    camera->SetOrbitPreset(&Get<CameraOrbitPreset>("Far"));
    Type(KeyCode::Digit1);
    Settle();
    // Far's azimut of 200 reads back as -160, since angles are wrapped.
    EXPECT_EQ(camera->Azimut(), -160) << "an empty slot restores nothing";

    Type(KeyCode::Digit0);
    Run(5);
    EXPECT_EQ(camera->ViewAngles(), Vector2(20, 70));
    EXPECT_EQ(camera->Target(), Vector3());
    // The stored state includes the preset, so the recall brings back Start as well as the angles
    // and the target.
    EXPECT_EQ(camera->GetOrbitPreset(), &Get<CameraOrbitPreset>("Start"));

    // Attached only now, so the ten reports counted are those of the keys being released.
    Recorder<KeyRegistration> registrations(InputProcessor::Instance()->KeyRegistrationChanged());
    platform::DestroyNow(&Get<CameraStateHolder>("Rig"));
    EXPECT_EQ(registrations.Count(), 10) << "the holder takes its keys with it";
}

TEST_F(CameraOrbitTest, TheWheelZoomsAndEveryLimitHolds) {
    InputQueue::Wheel({0, 5});
    Settle();
    EXPECT_FLOAT_EQ(camera->Distance(), 9);
    // Ninety wheel steps are more than enough to run into either end, and the distance has to stop
    // on the limit exactly.
    for (const auto& [direction, limit] : {std::pair(1, 3.0f), std::pair(-1, 25.0f)}) {
        for (int i = 0; i < 90; ++i) {
            InputQueue::Wheel({0, direction});
            Step();
        }
        Settle();
        EXPECT_EQ(camera->Distance(), limit);
    }

    // Both drags ask for more than is allowed: the elevation stops at 60, and the target's x at 4,
    // half the room's width of 8.
    Swipe({640, 710}, {640, 10});
    MouseDrag(platform::kSecondaryButton, {1270, 360}, {10, 360});
    Settle();
    EXPECT_EQ(camera->Elevation(), 60);
    EXPECT_FLOAT_EQ(camera->Target().x, 4);

    camera->SetDistance(100);
    EXPECT_EQ(camera->Distance(), 25);
    // Going through the property skips the clamping that SetDistance does, so whoever writes it
    // this way must keep to the limits themselves.
    PropertyInterpolation::GetPropertyInfo("Distance", camera, ValueKind::Float)->set(100.0f);
    EXPECT_EQ(camera->Distance(), 100) << "the property itself knows no limits";
}

TEST_F(CameraOrbitTest, AGestureThatStartsOnBlockingUiMovesNothing) {
    SceneQueries::BindPointerOverBlockable([](Vector2 at) { return at.x < 200; });
    const Vector3 before = camera->Position();
    // Where the gesture starts decides: this one begins at x 100, inside the blocked strip, and
    // stays ignored after it leaves the strip at 200. The wheel is judged by where the mouse is.
    Swipe({100, 300}, {900, 500});
    InputQueue::MouseMove({100, 100});
    InputQueue::Wheel({0, 1});
    Settle();
    EXPECT_EQ(camera->Position(), before);
}

TEST_F(CameraOrbitTest, APresetMoveEndsExactlyOnItsPresetAtAnyFrameRate) {
    using enum Setter::ETransitionMode;
    Setter& setter = Get<Setter>("Rig");
    for (const auto mode : {Linear, LinearCurve, SmoothDamp}) {
        for (const int rate : {5, 120}) {
            SCOPED_TRACE(EnumName(mode) + " at " + std::to_string(rate));
            camera->ResetCamera();
            Recorder finished(camera->_onTransitionFinished);
            setter.SetMode(mode);
            // At 5 frames a second, 1.1 seconds is 5.5 frames, so the move ends between two
            // frames. It must then set the preset's values themselves, as the target, angles and
            // distance are compared exactly.
            setter.SetDuration(1.1f);
            setter.SetCameraOrbitPreset(&Get<CameraOrbitPreset>("Far"));
            // Start's nearest distance of 3 is lifted as soon as the move begins, so it cannot
            // hold the camera back on the way.
            EXPECT_EQ(camera->DistanceMin(), platform::kSmallestFloat);
            Step(6 * rate, 1.0f / rate);

            EXPECT_EQ(finished.Count(), 1);
            EXPECT_EQ(camera->Target(), Vector3(1.3f, 0.7f, -2.1f));
            EXPECT_EQ(camera->ViewAngles(), Vector2(33.3f, -160));
            EXPECT_EQ(camera->Distance(), 7.7f);
            EXPECT_NEAR(camera->FieldOfView(), 41, 1e-3f);
        }
    }
}

TEST_F(CameraOrbitTest, InputCancelsAMoveOnlyWhereItMay) {
    Setter& setter = Get<Setter>("Rig");
    Recorder cancelled(camera->_onTransitionCancelled);
    setter.SetCameraOrbitPreset(&Get<CameraOrbitPreset>("Far"));
    Swipe({500, 300}, {600, 300}, 10);
    // The default transition ignores the swipe, and once the move is over the camera reports that
    // input may interrupt again.
    EXPECT_EQ(cancelled.Count(), 0);
    Settle();
    EXPECT_TRUE(camera->InputInterruptsTransition());

    setter.SetPresetActive("interruptible");
    setter.SetCameraOrbitPreset(&Get<CameraOrbitPreset>("Start"));
    Swipe({500, 300}, {600, 300}, 10);
    EXPECT_EQ(cancelled.Count(), 1);

    setter.SetPresetActive("x");
    // An unknown id is reported once in the log.
    EXPECT_EQ(
        log.Count("[SetCameraOrbitPresetTransitioned.SetPresetActive] Preset id: x not found"), 1);
}

// Nothing moves a camera that is switched off, so its move ends there where it was heading, as
// finished, whether it keeps time or eases in.
TEST_F(CameraOrbitTest, AMoveOfACameraThatIsSwitchedOffEndsWhereItWasHeading) {
    Recorder cancelled(camera->_onTransitionCancelled);
    Recorder finished(camera->_onTransitionFinished);
    const auto switchOffAndOn = [&] {
        // Makes sure that the move is still running, as switching off a finished one would prove
        // nothing.
        ASSERT_GT(camera->ValueInterpolationCount(), 0);
        Find("Rig/Camera").SetActive(false);
        EXPECT_EQ(camera->ValueInterpolationCount(), 0);
        Find("Rig/Camera").SetActive(true);
        // Time passes after switching on again, so a remainder of the old move would show up as a
        // wrong final value.
        Settle();
    };
    Get<Setter>("Rig").SetCameraOrbitPreset(&Get<CameraOrbitPreset>("Far"));
    Step(10);
    switchOffAndOn();
    EXPECT_THAT(camera->Target(), IsNearVector(Vector3(1.3f, 0.7f, -2.1f), 1e-4f));
    EXPECT_NEAR(camera->Distance(), 7.7f, 1e-4f);
    EXPECT_NEAR(camera->Azimut(), -160, 1e-3f);

    auto& setter = Get<SetCameraControllerTransitioned>("Rig");
    for (const auto& [preset, distance] : {std::pair{"", 3.0f}, {"soft", 8.0f}}) {
        setter.SetPresetActive(preset);
        setter.SetDistance(distance);
        Step(3);
        switchOffAndOn();
        EXPECT_NEAR(camera->Distance(), distance, 1e-4f) << preset;
    }
    // One preset move and two distance moves, each finished once. Ending a move early by switching
    // off does not count as cancelling it.
    EXPECT_EQ(finished.Count(), 3);
    EXPECT_EQ(cancelled.Count(), 0);
}

// The offset's blend stops with its object, and the offset is then where it was heading.
TEST_F(CameraOrbitTest, TheOffsetOfADriverThatIsSwitchedOffIsWhereItWasHeading) {
    auto& driver = Get<CameraProjectionOffsetDriver>("Rig");
    driver.SetX(0.3f);
    Step(2);
    // After two steps the blend must still be on its way, or the jump to 0.3 below would go
    // unnoticed.
    ASSERT_LT(camera->PerspectiveOffset().x, 0.29f);
    Find("Rig").SetActive(false);
    EXPECT_THAT(camera->PerspectiveOffset(), IsNearVector(Vector2(0.3f, 0), 1e-6f));
    Find("Rig").SetActive(true);
    driver.SetX(-0.2f);
    Run(1);
    EXPECT_THAT(camera->PerspectiveOffset(), IsNearVector(Vector2(-0.2f, 0), 1e-6f));

    // A curve that ends halfway leaves the offset halfway, as the whole blend would have.
    driver.SetCurve(platform::Curve::Linear(0, 0, 1, 0.5f));
    // Half of the way from -0.2 to 0.4 is -0.2 + 0.5 * 0.6 = 0.1, the value expected below.
    driver.SetX(0.4f);
    Step(2);
    Find("Rig").SetActive(false);
    EXPECT_THAT(camera->PerspectiveOffset(), IsNearVector(Vector2(0.1f, 0), 1e-6f));
}

TEST_F(CameraOrbitTest, AFullTurnEndsAfterOneTurn) {
    auto& setter = Get<SetCameraControllerTransitioned>("Rig");
    for (const char* preset : {"", "soft"}) {
        setter.SetPresetActive(preset);
        setter.Do360Negative(2);
        float turned = 0;
        for (int frame = 0; frame < 600; ++frame) {
            const float before = camera->Azimut();
            Step();
            // A full turn ends at the azimut it began with, so the turn is summed frame by frame.
            // The wrapped difference is right as long as one frame turns by less than 180 degrees.
            turned += platform::DeltaAngle(before, camera->Azimut());
        }
        EXPECT_NEAR(turned, -360, 0.01f) << preset;
        EXPECT_EQ(camera->ValueInterpolationCount(), 0);
    }
    // Starts from 0, where the full turns ended, so 200 reads back as -160.
    setter.SetAzimutOffset(200);
    Settle();
    EXPECT_EQ(camera->Azimut(), -160);
}

TEST_F(CameraOrbitTest, RandomFingersNeverBreakTheCamera) {
    using platform::Random;
    // A fixed seed gives the same gestures on each run, so the frame number printed on failure can
    // be reached again.
    Random::Seed(7);
    // Presses left of 200, which include the grid columns at 0 and 160, are consumed as blocking,
    // so gestures mix fingers that count with fingers that do not.
    InputProcessor::Instance()->RegisterPointerDown(
        {nullptr,
         [](platform::Object*, PointerDownEventArgs& e) {
             e.Consume(nullptr, e.PositionPointer.x < 200 ? EEventPasshrough::Block
                                                          : EEventPasshrough::Pass);
         }},
        0);
    for (int frame = 0; frame < 20000; ++frame) {
        const int finger = Random::Range(0, 4);
        // A coarse grid makes fingers meet and line up.
        const Vector2 at = Vector2(Random::Range(0, 9), Random::Range(0, 5)) * 160.0f;
        // Actions are not matched to the finger's state: a finger may begin twice, or move and end
        // without having begun.
        const int action = Random::Range(0, 12);
        if (action < 2) {
            InputQueue::TouchBegin(finger, at);
        } else if (action < 4) {
            InputQueue::TouchEnd(finger, at);
        } else if (action == 4) {
            InputQueue::TouchCancel(finger);
        } else {
            InputQueue::TouchMove(finger, at);
        }
        Step();
        ASSERT_TRUE(platform::IsFinite(camera->GetTransform().Position())) << frame;
    }
    // Lifts whatever is still down, so that no drag is left when the final state is checked.
    for (int finger = 0; finger < 4; ++finger) {
        InputQueue::TouchCancel(finger);
    }
    Settle();
    EXPECT_EQ(camera->TargetInputDrag(), Vector3());
    EXPECT_THAT(camera->Distance(), testing::AllOf(testing::Ge(3), testing::Le(25)));
    // The farthest corner of the room is 4 * sqrt(3), about 6.93, from the origin.
    EXPECT_LE(glm::length(camera->Target()), 7);
}

TEST_F(CameraOrbitTest, TheOffsetDriverCentresTheTargetInTheFreeAreaAtAnySize) {
    auto& driver = Get<CameraProjectionOffsetDriver>("Rig");
    driver.SetByPadding({0.25f, 0, 0, 0.2f});
    Run(1);
    platform::Screen::SetResolution(800, 1000);
    Step(2);
    // A quarter is kept free on the left and a fifth at the bottom. At 800 by 1000 that leaves x
    // from 200 to 800 and y from 200 to 1000, with its centre at 500 by 600. The size changes
    // after the padding is set, so the driver has to follow it.
    EXPECT_THAT(OnScreen({0, 0, 0}), IsNearVector(Vector2(500, 600), 0.1f));
    // Equal steps in x and y must cover equal numbers of pixels, so the picture is not stretched
    // by the new size.
    EXPECT_NEAR(OnScreen({1, 1, 0}).x - 500, OnScreen({1, 1, 0}).y - 600, 0.1f);

    driver.SetScaleY(2);
    driver.SetY(0.1f);
    driver.SetX(0.3f);
    Run(1);
    // Only y is scaled, 0.1 * 2 = 0.2, and the padding's offset no longer counts.
    EXPECT_THAT(camera->PerspectiveOffset(), IsNearVector(Vector2(0.3f, 0.2f), 1e-4f));
}

TEST_F(CameraOrbitTest, ClickActionsTurnToOrGoToTheClickedPoint) {
    const Vector3 position = camera->Position();
    const Vector3 point = PointUnder({800, 400});
    EXPECT_TRUE(Add<ClickActionCameraControllerLookAt>().CheckConsume(camera, {800, 400}));
    Settle();
    EXPECT_THAT(camera->Target(), IsNearVector(point, 1e-3f));
    // Looking at the point moves the target there while the camera stays in place, so angles and
    // distance have to change together.
    EXPECT_THAT(camera->Position(), IsNearVector(position, 1e-2f));
}

TEST_F(CameraOrbitTest, APinchWorksWhileTheFirstFingerRests) {
    const Vector3 held = PointUnder({700, 400});
    Press(0, {600, 300});
    Press(1, {700, 400});
    // Only the second finger moves, and the gap between the two doubles. The point under it must
    // still follow, although the first finger never leaves its place.
    Slide({{{600, 300}, {600, 300}}, {{700, 400}, {800, 500}}});
    Settle();
    EXPECT_THAT(OnScreen(held), IsNearVector(Vector2(800, 500), 1.0f));
}

TEST_F(CameraOrbitTest, TheOtherPanTypesKeepToTheirPlaneAndZoomByThePinch) {
    using enum ECameraOrbitPanType;
    for (const auto& [type, axis] :
         {std::pair(HoriCamXVertCamZFlat, kForward), std::pair(HoriCamXVertWorldY, kUp)}) {
        camera->ResetCamera();
        camera->SetPanType(type);
        // Tilted, so that the flat forward axis differs from the direction of view.
        camera->SetElevation(30);
        Step();
        Press(0, {600, 400});
        Press(1, {700, 400});
        Slide({{{600, 400}, {600, 300}}, {{700, 400}, {800, 300}}}, 5);
        Lift(1, {800, 300});
        Lift(0, {600, 300});
        Settle();
        // The target starts at the origin, so its direction after the gesture is the direction of
        // the pan, and a share in another axis would show.
        EXPECT_THAT(glm::normalize(camera->Target()), IsNearVector(axis, 1e-4f));
        // The gap doubles from 100 to 200 pixels, yet the distance only goes from 10 to about 8.2,
        // as these types do not hold the scene under both fingers.
        EXPECT_NEAR(camera->Distance(), 8.2f, 0.2f);
    }
}

TEST_F(CameraOrbitTest, SingleValuesOfAPresetLeaveTheRestAndTheLimitsAlone) {
    using enum Setter::EOrbitPresetValues;
    Setter& setter = Get<Setter>("Rig");
    CameraOrbitPreset& far = Get<CameraOrbitPreset>("Far");
    for (const char* transition : {"", "instant"}) {
        camera->ResetCamera();
        setter.SetPresetActive(transition);
        setter.SetPresetValuesSet(Azimut | FieldOfView);
        setter.SetCameraOrbitPresetValues(&far);
        Settle();
        // Only the azimut comes from Far, and the elevation remains Start's 0 instead of 33.3.
        EXPECT_EQ(camera->ViewAngles(), Vector2(0, -160));
        EXPECT_NEAR(camera->FieldOfView(), 41, 1e-3f);

        setter.SetPresetValuesSet(Position);
        setter.SetCameraOrbitPresetValues(&far);
        Settle();
        EXPECT_THAT(camera->Position(), IsNearVector(far.Position(), 1e-3f));
        // Reaching Far's position alone means turning and zooming about the old target, with
        // Start's limit of 25 still in force.
        EXPECT_EQ(camera->Target(), Vector3());
        EXPECT_EQ(camera->DistanceMax(), 25);
    }
}

TEST_F(CameraOrbitTest, APresetGivesAPlainCameraTheSameView) {
    auto& plain = Add<platform::Camera>();
    Get<CameraOrbitPreset>("Far").ApplyParameters(&plain);
    camera->SetOrbitPreset(&Get<CameraOrbitPreset>("Far"));
    Step();
    // The compared point lies off the target, so a difference in position, angles or field of view
    // would move it on the screen.
    EXPECT_THAT(Vector2(plain.WorldToScreenPoint({2, 1, -1})),
                IsNearVector(OnScreen({2, 1, -1}), 0.01f));
}

TEST_F(CameraOrbitTest, EachAxisOfTheOffsetRedirectsARunningMoveWithoutUndoingTheOther) {
    const auto state = camera->GetCameraState();
    // Starts a move to the state just taken, so the two offset calls below meet a running move. If
    // the second one went back to the state's offset, the 0.3 in x would be lost.
    camera->SetCameraState(state.get(), Get<Setter>("Rig").PresetActive().Template().get());
    Get<CameraProjectionOffsetDriver>("Rig").SetX(0.3f);
    Get<CameraProjectionOffsetDriver>("Rig").SetY(0.2f);
    Settle();
    EXPECT_THAT(camera->PerspectiveOffset(), IsNearVector(Vector2(0.3f, 0.2f), 1e-4f));
}

TEST_F(CameraOrbitTest, WithoutItsCameraAControllerTakesEverythingAndStaysFinite) {
    // From here on the controller has no camera to project with, so gestures, click actions and
    // transitions have to cope with null.
    platform::DestroyNow(camera->Camera());
    Press(0, {600, 300});
    Press(1, {700, 400});
    Slide({{{600, 300}, {500, 300}}, {{700, 400}, {800, 500}}});
    Lift(1, {800, 500});
    Lift(0, {500, 300});
    MouseDrag(platform::kSecondaryButton, {600, 300}, {750, 380});
    camera->ResetCamera();
    Get<Setter>("Rig").SetCameraOrbitPreset(&Get<CameraOrbitPreset>("Far"));
    auto& look = Add<ClickActionCameraControllerLookAt>();
    look.CheckConsume(camera, {1, 1});
    // A null controller has to be accepted as well.
    look.CheckConsume(nullptr, {1, 1});
    Settle();
    // The click actions came after the move had begun and must not have redirected it. A value
    // that is not finite would fail here too.
    EXPECT_THAT(camera->Position(), IsNearVector(Get<CameraOrbitPreset>("Far").Position(), 1e-3f));
}

}
}
