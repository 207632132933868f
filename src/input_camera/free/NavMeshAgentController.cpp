/*
 * Moves a first-person camera by means of a nav-mesh agent. Input, transitions and the agent's own
 * heading set the wanted angles, and Update then damps the current angles towards them, turning
 * the body by the azimuth and pitching only the camera. A walk starts in WriteDestination and ends
 * in StopAutoWalk; in between, the walk flags say which angles follow the path. As a transition, a
 * walk is wrapped in an interpolation that sets the destination once and then watches the agent.
 * Frame numbers keep arrival from being judged in the frame in which the destination was set.
 */
#include "input_camera/free/NavMeshAgentController.h"

#include "core/math/MathHelper.h"
#include "input_camera/SceneQueries.h"
#include "input_camera/controller/CameraInterpolationHelper.h"
#include "input_camera/input/InputHelper.h"
#include "input_camera/input/InputProcessor.h"
#include "platform/input/Input.h"
#include "platform/math/Vectors.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"

namespace orvanta {
namespace {

using platform::Time;
using Walker = NavMeshAgentController;

// Stops short of straight up or down, where the forward vector has no horizontal part left to walk
// along.
constexpr float kSteepestElevation = 89.0f;
/// Metres a frame at full deflection and a pan factor of 1.
constexpr float kAxisStep = 0.01f;

}

Vector3 Walker::Position() const {
    return GetTransform().Position();
}

Vector3 Walker::Target() const {
    return Position() + GetTransform().Forward() * Distance();
}

void Walker::SetWalkFlags(WalkFlag flags) {
    _walkFlags = flags;
    if (_navMeshAgent) {
        // The agent may turn the body only while the azimuth follows the path. At other times it
        // would work against the azimuth that ManualManipulation writes.
        _navMeshAgent->SetUpdateRotation(HasWalkFlags(WalkFlag::LookAtCenterAzimut));
    }
}

bool Walker::AgentIsAtDestination() const {
    // A missing agent counts as arrived, but the two tests built on this one also ask for a path,
    // so without an agent both of them are false.
    return !_navMeshAgent ||
           _navMeshAgent->RemainingDistance() <= _navMeshAgent->StoppingDistance();
}

void Walker::SetAgentSpeed(float speed) {
    if (_navMeshAgent) {
        _navMeshAgent->SetSpeed(speed);
    }
}

void Walker::SetAgentAccelration(float acceleration) {
    if (_navMeshAgent) {
        _navMeshAgent->SetAcceleration(acceleration);
    }
}

void Walker::OnUserInput() {
    _cameraSmoothingCurrent.reset();
    // The view stays where the walk had turned it instead of going on towards the old goal. This
    // has to come before the walk is stopped, because without a path the test is false.
    if (AgentIsGoingToDestination()) {
        _fRotateAzimutInput = Azimut();
        _fRotateElevationInput = Elevation();
    }
    // Both branches stop the agent; the first cancels the base class's transitions too.
    if (InputInterruptsTransition()) {
        CancelTransition(true);
    } else {
        StopAutoWalk();
    }
    OnUserInputInvoke();
}

void Walker::CancelTransition(bool notify) {
    StopAutoWalk();
    CameraController::CancelTransition(notify);
}

void Walker::FinishTransition() {
    // Counted before the base class finishes the transitions, since the answer is needed after
    // that.
    const bool withoutTransitions = ValueInterpolationCount() == 0;
    for (const Transition& running : GetValueInterpolations("Destination")) {
        if (auto* walk = dynamic_cast<NavMeshAgentDestinationInterpolation*>(running.get())) {
            // A walk whose turn has not come yet gets its destination first, so it is not skipped.
            walk->Arrive();
        }
    }
    CameraController::FinishTransition();
    if (AgentIsGoingToDestination()) {
        ArriveAtDestination();
        // A walk that was set at once has no transition whose end would tell of it.
        if (withoutTransitions) {
            _onTransitionFinished.Raise(this);
        }
    }
}

void Walker::ArriveAtDestination() {
    if (AgentIsGoingToDestination()) {
        // The destination is read while the path still exists; StopAutoWalk clears it.
        _navMeshAgent->Warp(_navMeshAgent->Destination());
        StopAutoWalk();
    }
}

std::shared_ptr<CameraState> Walker::GetCameraState(bool) const {
    const auto state = std::make_shared<CameraStateCameraNavMeshAgent>(_cameraStateCurrentPartial);
    // Assigning through the base type replaces only the common part. The elevation limits and the
    // distance copied above stay, and the live values then go over the rest.
    static_cast<CameraState&>(*state) = *CameraController::GetCameraState();
    state->_v3PositionCamera = Position();
    state->_fRotationAzimut = MathHelper::ModAngle(Azimut());
    state->_fRotationElevation = MathHelper::ModAngle(Elevation());
    state->_fNavMeshAgenSpeed = AgentSpeed();
    state->_fNavMeshAgenAccelration = AgentAccelration();
    return state;
}

void Walker::SetCameraState(const CameraState* cs, const NullInterpolation* interpolation) {
    // A walk or turn still under way would otherwise go on writing over the new state.
    CancelTransition(true);
    CameraController::SetCameraState(cs, interpolation);
    const auto* state = dynamic_cast<const CameraStateCameraNavMeshAgent*>(cs);
    // A state of another kind has only its common part applied.
    if (!state) {
        return;
    }
    SetAgentSpeed(state->_fNavMeshAgenSpeed);
    SetAgentAccelration(state->_fNavMeshAgenAccelration);
    _cameraStateCurrentPartial._fRotationElevationMin = state->_fRotationElevationMin;
    _cameraStateCurrentPartial._fRotationElevationMax = state->_fRotationElevationMax;

    const bool sequential = _navMeshAgentControllerSetStateMode ==
                            ENavMeshAgentControllerSetStateMode::SetDestinationAndAnglesSequential;
    // When no turn can be made for either angle, nothing has been added yet and the simultaneous
    // way below takes over.
    if (sequential && WalkThenTurn(*state, interpolation)) {
        return;
    }
    MoveProperty("Azimut", state->_fRotationAzimut, interpolation);
    MoveProperty("Elevation", state->_fRotationElevation, interpolation);
    if (interpolation) {
        AddValueInterpolation(
            std::make_shared<NavMeshAgentDestinationInterpolation>(*this, state->_v3PositionCamera),
            true);
    } else {
        SetDestination(state->_v3PositionCamera);
    }
}

void Walker::Update() {
    // A destination set earlier in this frame puts the whole update off to the next one, so the
    // arrival test below does not judge a walk that has only just been asked for.
    if (!_navMeshAgent || _iSetDestinationCallFrame == Time::FrameCount()) {
        return;
    }
    // Stopping clears the path, which this test needs, so one arrival is reported once.
    if (AgentDestinationReached()) {
        StopAutoWalk();
        _onTransitionFinished.Raise(this);
    }
    // Transitions go first, so that the angles they write reach the transforms in the same frame.
    ApplyValueInterpolations();
    ManualManipulation();
}

void Walker::WritePosition(Vector3 value) {
    StopAutoWalk();
    if (_navMeshAgent) {
        _navMeshAgent->Warp(value);
    }
    // Reports where the camera really is, which need not be the value asked for: the agent is what
    // gets warped, and without one nothing moves.
    OnPositionChanged(Position());
}

void Walker::WriteTarget(Vector3 value) {
    // A target at the camera's own position gives no direction to look in.
    if (platform::Approximately(value, Position())) {
        return;
    }
    float polar = 0.0f;
    float bearing = 0.0f;
    float distance = 0.0f;
    MathHelper::GetSphereCoordinates(Position(), value, polar, bearing, distance);
    // Turns radians into the camera's degrees: a polar angle of 90 degrees is level and 120 gives
    // an elevation of 30, while a bearing of 0 gives an azimuth of 90.
    SetElevation(polar * platform::kRadiansToDegrees - platform::kQuarterTurn);
    SetAzimut(platform::kQuarterTurn - bearing * platform::kRadiansToDegrees);
    WriteDistance(distance);
    OnTargetChanged(Target());
}

void Walker::WriteDestination(Vector3 value) {
    if (!_navMeshAgent) {
        return;
    }
    // Has to precede the flags below, because stopping a walk clears them.
    StopAutoWalk();
    _navMeshAgent->SetDestination(value);
    _iSetDestinationCallFrame = Time::FrameCount();
    SetWalkFlags(WalkFlag::LookAtCenterAzimut | WalkFlag::LookAtCenterElevation);
    // This smoothing outlasts the walk and stays in force until OnUserInput drops it. Only the
    // elevation is damped with it.
    SetCameraSmoothing(_cameraSmoothingAutoCenter);
    OnDestinationChanged(Destination());
}

void Walker::WriteElevation(float value) {
    _cameraStateCurrentPartial._fRotationElevation = value;
    // The wanted angle moves along with the current one, or the next update would damp the view
    // back to the old value. Dropping the flag keeps a walk from levelling the view again.
    _fRotateElevationInput = value;
    RemoveFlags(WalkFlag::LookAtCenterElevation);
    OnElevationChanged(value);
}

void Walker::WriteAzimut(float value) {
    _cameraStateCurrentPartial._fRotationAzimut = value;
    _fRotateAzimutInput = value;
    // Through SetWalkFlags this also takes the turning of the body away from the agent.
    RemoveFlags(WalkFlag::LookAtCenterAzimut);
    OnAzimutChanged(value);
}

void Walker::WriteDistance(float value) {
    _cameraStateCurrentPartial._fDistance = value;
    OnDistanceChanged(value);
}

CameraController::Transition Walker::DestinationTransition(Vector3 value, const Transition& given) {
    // Null stays null; anything else is replaced, so its own timing has no effect on the walk.
    return given ? std::make_shared<NavMeshAgentDestinationInterpolation>(*this, value) : nullptr;
}

void Walker::InitializeOverride() {
    CameraController::InitializeOverride();
    _cameraStateCurrentPartial._fRotationElevationMin = -kSteepestElevation;
    _cameraStateCurrentPartial._fRotationElevationMax = kSteepestElevation;
    // The starting angles come from the scene: the heading from the agent's body, the pitch from
    // the camera. They and the limits are in place before the initial state is updated.
    SetAzimut(_navMeshAgent ? _navMeshAgent->GetTransform().EulerAngles().y : 0.0f);
    SetElevation(GetTransform().LocalEulerAngles().x);
    UpdateInitialState();
    ResetCamera();
}

void Walker::RegisterHandlers() {
    if (InputProcessor* input = InputProcessor::Instance()) {
        // Releases and drags are received even when an event is not passed through, so a drag that
        // began here can go on and end anywhere. Presses keep the default mode.
        input->RegisterPointerUp({this, &Walker::HandlePointerUp}, 0, EEventReceive::Always);
        input->RegisterPointerDown({this, &Walker::HandlePointerDown});
        input->RegisterPointerDrag({this, &Walker::HandlePointerDrag}, 0, EEventReceive::Always);
        input->RegisterAxis(platform::kVerticalAxis, {this, &Walker::HandleAxis});
        input->RegisterAxis(platform::kHorizontalAxis, {this, &Walker::HandleAxis});
    }
}

void Walker::UnregisterHandlers() {
    // No release will be heard from here on, so a drag under way has to end now.
    _bEnableDrag = false;
    if (InputProcessor* input = InputProcessor::InstanceQuery()) {
        input->UnregisterPointerUp({this, &Walker::HandlePointerUp});
        input->UnregisterPointerDown({this, &Walker::HandlePointerDown});
        input->UnregisterPointerDrag({this, &Walker::HandlePointerDrag});
        input->UnregisterAxis(platform::kVerticalAxis, {this, &Walker::HandleAxis});
        input->UnregisterAxis(platform::kHorizontalAxis, {this, &Walker::HandleAxis});
    }
}

void Walker::InputSensitivityProfileChanged(CameraInputSensitivity* profileOld,
                                            CameraInputSensitivity* profileNew) {
    if (profileOld) {
        profileOld->PanXModifyChanged.Remove(this, &Walker::HandlePanModifyChanged);
    }
    if (profileNew) {
        profileNew->PanXModifyChanged.Add(this, &Walker::HandlePanModifyChanged);
        // The new profile's factor applies at once and not only from its next change.
        HandlePanModifyChanged(profileNew->PanXModify());
    }
}

float Walker::ClampedElevation(float elevation) const {
    return platform::Clamp(elevation, _cameraStateCurrentPartial._fRotationElevationMin,
                           _cameraStateCurrentPartial._fRotationElevationMax);
}

void Walker::ManualManipulation() {
    // Relies on Update having returned already when there is no agent.
    platform::Transform& body = _navMeshAgent->GetTransform();
    Vector3 angles = body.EulerAngles();
    // During a walk the agent turns the body along the path, and its heading becomes the wanted
    // azimuth. The wanted elevation is 0, which is level.
    if (HasWalkFlags(WalkFlag::LookAtCenterAzimut)) {
        _fRotateAzimutInput = angles.y;
    }
    if (HasWalkFlags(WalkFlag::LookAtCenterElevation)) {
        _fRotateElevationInput = 0.0f;
    }
    _cameraStateCurrentPartial._fRotationAzimut = _cameraSmoothingInput.SmoothDampAngle(
        Azimut(), _fRotateAzimutInput, _fRotateAzimutVelocity);
    // The damped result is clamped too, so a wanted angle set from outside cannot carry the view
    // past the limits.
    _cameraStateCurrentPartial._fRotationElevation =
        ClampedElevation(CameraSmoothing().SmoothDampAngleDefault(
            Elevation(), _fRotateElevationInput, _fRotateElevationVelocity));

    // The body takes only the azimuth and keeps its other angles, and the pitch goes to the camera
    // alone, so looking up or down does not tilt the agent.
    angles.y = Azimut();
    body.SetEulerAngles(angles);
    GetTransform().SetLocalEulerAngles({Elevation(), 0.0f, 0.0f});
}

void Walker::StopAutoWalk() {
    // With the agent off the mesh nothing happens, and the walk flags stay as they are.
    if (AgentHasNavMesh()) {
        _navMeshAgent->ResetPath();
        SetWalkFlags(WalkFlag::None);
    }
}

void Walker::MoveNavMeshAgentAxis(float forward, float right) {
    // An axis at rest must not cancel a transition, so a zero step ends here.
    if (!_navMeshAgent || (forward == 0.0f && right == 0.0f)) {
        return;
    }
    CancelTransition(true);
    // Moves the agent directly, without a path. Only horizontal directions count, so the pitch
    // does not lead the step up or down.
    _navMeshAgent->Move(platform::Flattened(GetTransform().Forward()) * forward +
                        platform::Flattened(GetTransform().Right()) * right);
}

bool Walker::WalkThenTurn(const CameraStateCameraNavMeshAgent& state,
                          const NullInterpolation* interpolation) {
    const auto turn = [&](std::string_view name, float from, float to) -> Transition {
        return CameraInterpolationHelper::GetPropertyInterpolation(
            interpolation, this, name, from, to, InterpolationValueType::Angle);
    };
    // Both turns are made before anything is added, so a failure leaves the controller unchanged
    // for the caller's other way.
    const std::array turns = {turn("Azimut", Azimut(), state._fRotationAzimut),
                              turn("Elevation", Elevation(), state._fRotationElevation)};
    if (!turns[0] || !turns[1]) {
        return false;
    }
    const auto walk =
        std::make_shared<NavMeshAgentDestinationInterpolation>(*this, state._v3PositionCamera);
    AddValueInterpolation(walk, true);
    for (const Transition& waiting : turns) {
        // The turns wait, disabled, until the walk reports its end. Their start angles were taken
        // before the walk, which turns the view itself, hence the handler that also updates the
        // source value.
        waiting->SetEnabled(false);
        walk->OnTransitionDone().Add(waiting.get(),
                                     &ValueInterpolation::SetEnabledUpdateSourceValue);
        AddValueInterpolation(waiting, true);
    }
    return true;
}

void Walker::HandlePointerDown(Object*, PointerDownEventArgs& e) {
    // The first pointer decides whether the drag counts. A second mouse button leaves that
    // decision alone, while a touch can decide anew when it starts.
    if (InputHelper::PointerIDsCount(e.IDs) == 1 ||
        (e.Source == EPointerSource::PointerSourceTouch &&
         InputHelper::IsPointerDownStart(e.IDs, e.Source))) {
        _bEnableDrag = !SceneQueries::PointerOverBlockable(e.PositionPointer);
    }
    SetInputSensitivityProfile(e.Source);
}

void Walker::HandlePointerDrag(Object*, PointerDragEventArgs& e) {
    if (!_bEnableDrag) {
        return;
    }
    SetInputSensitivityProfile(e.Source);
    const CameraInputSensitivity& profile = *InputSensitivityProfile();
    const Vector2 share = InputHelper::PixelToScreenSizeRelative(e.Delta);
    // Touches need the exact number of fingers, so two fingers walk without turning. With a mouse,
    // holding both buttons does both.
    const auto dragsWith = [&](EPointerID buttons, int fingers) {
        return InputHelper::IsTouch() ? platform::Input::TouchCount() == fingers
                                      : HasFlag(e.IDs, buttons);
    };
    if (dragsWith(_epidMouseRotate, 1)) {
        // Comes before the change to the angles, because during a walk it sets them to the current
        // view and would wipe the change out.
        OnUserInput();
        _fRotateAzimutInput += share.x * profile.RotateXResult();
        // Clamping the wanted angle keeps it from running on past the limit: at 85, a drag of 10
        // more stops at 89, and 5 back gives 84 at once.
        _fRotateElevationInput =
            ClampedElevation(_fRotateElevationInput - share.y * profile.RotateYResult());
        // Flags left over would make the next update replace both wanted angles.
        SetWalkFlags(WalkFlag::None);
    }
    if (dragsWith(_epidMousePan, 2)) {
        OnUserInput();
        // PanX scales steps forward and PanY steps sideways, here as in HandleAxis.
        MoveNavMeshAgentAxis(share.y * profile.PanXResult(), share.x * profile.PanYResult());
    }
}

void Walker::HandlePointerUp(Object*, PointerUpEventArgs& e) {
    // A release can only end the drag, and does so when no pointer is left down.
    _bEnableDrag = _bEnableDrag && e.IDs != EPointerID::PointerIDNone;
}

void Walker::HandleAxis(Object*, AxisEventArgs& e) {
    // Unlike the pointer handlers, this one selects no profile; it uses the current one and drops
    // the step if there is none.
    const CameraInputSensitivity* profile = InputSensitivityProfile();
    if (!profile) {
        return;
    }
    if (e.SAxisName == platform::kVerticalAxis) {
        // The absolute value keeps a negative factor from reversing the keys, though it does
        // reverse a drag. An axis at 1 with a factor of -2 steps 0.02 forward.
        MoveNavMeshAgentAxis(e.FValue * std::abs(profile->PanXResult()) * kAxisStep, 0.0f);
    } else {
        MoveNavMeshAgentAxis(0.0f, e.FValue * std::abs(profile->PanYResult()) * kAxisStep);
    }
}

void Walker::HandlePanModifyChanged(float modifier) {
    if (const auto* initial = dynamic_cast<const CameraStateCameraNavMeshAgent*>(InitialState())) {
        // Scales the initial values and not the current ones, so changes do not pile up: from a
        // speed of 3, a factor of 2 gives 6 and a later 1 gives 3 again.
        SetAgentSpeed(initial->_fNavMeshAgenSpeed * std::abs(modifier));
        SetAgentAccelration(initial->_fNavMeshAgenAccelration * std::abs(modifier));
    }
}

void Walker::Describe(platform::TypeBuilder<Walker>& type) {
    type.Base<CameraController>()
        .Field("_epidMouseRotate", &Walker::_epidMouseRotate)
        .Field("_epidMousePan", &Walker::_epidMousePan)
        .Field("_navMeshAgent", &Walker::_navMeshAgent)
        .Field("_navMeshAgentControllerSetStateMode", &Walker::_navMeshAgentControllerSetStateMode)
        .Field("_cameraSmoothingInput", &Walker::_cameraSmoothingInput)
        .Field("_cameraSmoothingAutoCenter", &Walker::_cameraSmoothingAutoCenter)
        .Property("WalkFlags", &Walker::WalkFlags, &Walker::SetWalkFlags)
        .Property("AgentSpeed", &Walker::AgentSpeed, &Walker::SetAgentSpeed)
        .Property("AgentAccelration", &Walker::AgentAccelration, &Walker::SetAgentAccelration)
        .Property("AzimutInput", &Walker::AzimutInput, &Walker::SetAzimutInput)
        .Property("ElevationInput", &Walker::ElevationInput, &Walker::SetElevationInput);
}

// The interpolated value is the fixed target, since the agent does the moving.
NavMeshAgentDestinationInterpolation::NavMeshAgentDestinationInterpolation(
    NavMeshAgentController& controller, Vector3 target)
    : ValueInterpolation({std::make_unique<InterpolationProgressorTrue>(),
                          std::make_unique<InterpolationInterpolatorConstant>(target)}),
      _navMeshAgentController(&controller) {}

void NavMeshAgentDestinationInterpolation::SetValue(const BoxedValue& value) {
    // Setting the destination again on later steps would stop and restart the walk each time.
    if (!_bSet) {
        _bSet = true;
        _iSetDestinationCallFrame = Time::FrameCount();
        _navMeshAgentController->SetDestination(std::get<Vector3>(value));
    }
}

bool NavMeshAgentDestinationInterpolation::IsDone() const {
    // A walk that was cut short counts as done as well, since the agent is then no longer on its
    // way. Until the destination is set, only Arrive can end it.
    return _bArrived || (_bSet && _iSetDestinationCallFrame != Time::FrameCount() &&
                         !_navMeshAgentController->AgentIsGoingToDestination());
}

void NavMeshAgentDestinationInterpolation::Arrive() {
    if (!_navMeshAgentController) {
        return;
    }
    // Does nothing if the walk has already begun; otherwise it gives the agent its destination
    // first.
    SetValue(TargetValue());
    _navMeshAgentController->ArriveAtDestination();
    // Makes the walk done even in the frame in which its destination was set.
    _bArrived = true;
}

std::string NavMeshAgentDestinationInterpolation::ID() const {
    // The name has to match the one under which FinishTransition looks for walks.
    return PropertyInterpolation::MakeID(*_navMeshAgentController, "Destination");
}

}
