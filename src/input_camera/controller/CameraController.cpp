/*
 * Drives the view values of a camera, either by a jump or by a transition stepped over several
 * frames. A setter that takes a transition offers it to StartTransition and writes the value
 * itself when that declines. Accepted transitions sit in _valueInterpolations, where
 * AddValueInterpolation keeps one per modified value, and RunTransitions steps them. Entries that
 * finish or are removed during a pass wait in _valueInterpolationsDone until its end. Camera
 * settings need _componentCamera, which Initialize looks up if it was not assigned.
 */
#include "input_camera/controller/CameraController.h"

#include "core/graphics/CameraHelper.h"
#include "core/transition/PropertyInterpolation.h"
#include "input_camera/controller/CameraInterpolationHelper.h"
#include "platform/math/Vectors.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"

#include <algorithm>

namespace orvanta {
namespace {

constexpr float kNearClipWithoutCamera = 0.1f;
constexpr float kFarClipWithoutCamera = 1.0f;
constexpr float kFieldOfViewWithoutCamera = 60.0f;

// Reads the angle back from the projection matrix, so it also reflects a matrix that was set
// directly.
float FieldOfViewOf(platform::Camera* camera) {
    return camera ? CameraHelper::GetFoV(camera->ProjectionMatrix()) : kFieldOfViewWithoutCamera;
}

/// Takes a transition through the rest of its way in one step. One that eases towards its target
/// rather than keeping time is put on the target.
void RunToEnd(ValueInterpolation& running) {
    InterpolationProgressor* progressor = running.Progressor();
    if (auto* timed = dynamic_cast<InterpolationProgressorLinearTime*>(progressor)) {
        // Twice the duration, so that no rounding leaves it a hair short of its end.
        if (timed->IsValid()) {
            // For a duration of 0.25 s DurationInv is 4, so the time becomes at least 2 / 4 = 0.5
            // s. The max keeps a transition that is already further on from being moved back.
            timed->SetTimePassed(std::max(timed->TimePassed(), 2.0f / timed->DurationInv()));
        }
    } else if (auto* damped = dynamic_cast<InterpolationProgressorSmoothDamp*>(progressor)) {
        damped->SetProgressExplicit(1.0f);
    }
    // A step of zero seconds applies the progress set above without adding time. A transition that
    // is still not done is then given its target value directly and stepped once more.
    running.Advance(0.0f);
    if (running.Enabled() && !running.IsDone()) {
        running.SetValue(running.TargetValue());
        running.Advance(0.0f);
    }
}

std::array<Event<float>*, 5> ChangeEventsOf(CameraInputSensitivity& profile) {
    return {&profile.PanXModifyChanged, &profile.PanYModifyChanged, &profile.RotateXModifyChanged,
            &profile.RotateYModifyChanged, &profile.ZoomModifyChanged};
}

}

// The angles are packed as elevation, then azimut: (30, 90) sets elevation 30 and azimut 90.
void CameraController::SetViewAngles(Vector2 value) {
    SetElevation(value.x);
    SetAzimut(value.y);
}

void CameraController::SetPosition(Vector3 value, const Transition& interpolation) {
    if (!StartTransition(value, interpolation)) {
        SetPosition(value);
    }
}

void CameraController::SetTarget(Vector3 value, const Transition& interpolation) {
    // Limited before the transition gets its target, so that an animated move ends at the same
    // point as a jump.
    value = LimitPoint(value);
    if (!StartTransition(value, interpolation)) {
        SetTarget(value);
    }
}

void CameraController::SetDestination(Vector3 value, const Transition& interpolation) {
    value = LimitPoint(value);
    // The caller's transition goes through DestinationTransition first, since StartTransition
    // would decline a bare template and the move would become a jump.
    if (!StartTransition(value, DestinationTransition(value, interpolation))) {
        SetDestination(value);
    }
}

void CameraController::SetLookAt(Vector3 value, const Transition& interpolation) {
    value = LimitPoint(value);
    if (!StartTransition(value, interpolation)) {
        SetLookAt(value);
    }
}

void CameraController::SetViewAngles(Vector2 value, const Transition& interpolation) {
    if (!StartTransition(value, interpolation)) {
        SetViewAngles(value);
    }
}

void CameraController::SetElevation(float value, const Transition& interpolation) {
    if (!StartTransition(value, interpolation)) {
        SetElevation(value);
    }
}

void CameraController::SetAzimut(float value, const Transition& interpolation) {
    // The current azimut is rewritten through ModAngle before the target goes through it, so both
    // are in the same form when the transition starts.
    SetAzimut(MathHelper::ModAngle(Azimut()));
    value = MathHelper::ModAngle(value);
    if (!StartTransition(value, interpolation)) {
        SetAzimut(value);
    }
}

void CameraController::SetDistance(float value, const Transition& interpolation) {
    value = LimitDistance(value);
    if (!StartTransition(value, interpolation)) {
        WriteDistance(value);
    }
}

float CameraController::FieldOfView() const {
    return FieldOfViewOf(_componentCamera);
}

void CameraController::SetFieldOfView(float degrees) {
    if (!_componentCamera) {
        return;
    }
    // Measured before and after rather than compared with the argument, so the event follows what
    // the matrix really became and carries that angle.
    const float before = FieldOfView();
    if (_bResetProjectionMatrixOnFoV) {
        _componentCamera->ResetProjectionMatrix();
    }
    CameraHelper::SetFieldOfViewToProjectionMatrix(*_componentCamera, degrees);
    // The calls above have changed the projection matrix, so the offset has to be put in again.
    ApplyPerspectiveOffsetValues();
    if (const float after = FieldOfView(); after != before) {
        _onFieldOfViewChanged.Raise(this, after);
    }
}

float CameraController::FieldOfViewInit() const {
    // Until an initial state is taken the camera is looked up on the owner, because
    // _componentCamera may still be empty before Initialize.
    return _cameraStateInit ? _cameraStateInit->fieldOfView
                            : FieldOfViewOf(Owner().GetComponent<platform::Camera>());
}

float CameraController::NearClipPlane() const {
    return _componentCamera ? _componentCamera->NearClip() : kNearClipWithoutCamera;
}

void CameraController::SetNearClipPlane(float distance) {
    if (_componentCamera) {
        _componentCamera->SetNearClip(distance);
        ApplyPerspectiveOffsetValues();
    }
}

float CameraController::FarClipPlane() const {
    return _componentCamera ? _componentCamera->FarClip() : kFarClipWithoutCamera;
}

void CameraController::SetFarClipPlane(float distance) {
    if (_componentCamera) {
        _componentCamera->SetFarClip(distance);
        ApplyPerspectiveOffsetValues();
    }
}

void CameraController::SetPerspectiveOffset(Vector2 offset) {
    // The tolerance drops tiny changes here, while StorePerspectiveOffset compares exactly.
    if (!platform::Approximately(offset, _v2PerspectiveOffset)) {
        StorePerspectiveOffset(offset);
    }
}

void CameraController::ApplyPerspectiveOffsetValues() {
    CameraHelper::PerspectiveOffCenter(_componentCamera, _v2PerspectiveOffset);
}

void CameraController::Initialize() {
    if (!IsInitialized()) {
        InitializeOverride();
        _state |= ComponentState::Initialized;
    }
}

void CameraController::SetEnable(bool value, bool) {
    // The first switch is always made, even when a move before the creation has initialised the
    // controller already: otherwise it would stay on beside the main one.
    if (_bSwitched && (value == IsActive() || (value && IsDestroyed()))) {
        return;
    }
    // Initialising first gives the override a camera to switch. The Active flag changes after the
    // override, so IsActive still tells the old state inside it, while listeners of _onSetEnable
    // see the new one.
    Initialize();
    _bSwitched = true;
    SetEnableOverride(value);
    _state = value ? _state | ComponentState::Active : _state & ~ComponentState::Active;
    _onSetEnable.Raise(this, value);
}

// Without a camera only the field of view, which is then 60, and the perspective offset are filled
// in; the other fields keep the defaults of CameraState.
std::shared_ptr<CameraState> CameraController::GetCameraState(bool) const {
    const auto state = std::make_shared<CameraState>();
    state->fieldOfView = FieldOfView();
    state->_v2PerspectiveOffset = _v2PerspectiveOffset;
    if (const platform::Camera* camera = _componentCamera) {
        state->backgroundColor = camera->BackgroundColor();
        state->clearFlags = camera->ClearMode();
        state->cullingMask = camera->CullingMask();
        state->depth = camera->Depth();
        state->farClipPlane = camera->FarClip();
        state->hdr = camera->AllowHdr();
        state->nearClipPlane = camera->NearClip();
        state->orthographic = camera->Orthographic();
        state->rect = camera->Viewport();
        state->renderingPath = camera->RenderingPath();
        state->useOcclusionCulling = camera->OcclusionCulling();
    }
    return state;
}

void CameraController::SetCameraState(const CameraState* cs,
                                      const NullInterpolation* interpolation) {
    platform::Camera* camera = _componentCamera;
    if (!cs || !camera) {
        return;
    }
    camera->SetBackgroundColor(cs->backgroundColor);
    camera->SetClearMode(cs->clearFlags);
    camera->SetCullingMask(cs->cullingMask);
    camera->SetDepth(cs->depth);
    camera->SetFarClip(cs->farClipPlane);
    camera->SetAllowHdr(cs->hdr);
    camera->SetNearClip(cs->nearClipPlane);
    camera->SetOrthographic(cs->orthographic);
    camera->SetViewport(cs->rect);
    camera->SetRenderingPath(cs->renderingPath);
    camera->SetOcclusionCulling(cs->useOcclusionCulling);
    // These two go by name through MoveProperty so that they can be animated; the settings above
    // switch at once.
    MoveProperty("FieldOfView", cs->fieldOfView, interpolation);
    MoveProperty("PerspectiveOffset", cs->_v2PerspectiveOffset, interpolation);
}

void CameraController::ResetCamera() {
    // Transitions are cancelled first, as their later steps could overwrite the restored values.
    // Without an initial state SetCameraState gets null and restores nothing.
    CancelTransition(true);
    SetCameraState(_cameraStateInit.get(), nullptr);
}

void CameraController::RegisterInput() {
    // Keeps a repeated call from attaching the handlers twice. Listeners of _onRegisterInput
    // therefore get false and then true on each registration.
    UnregisterInput();
    _onRegisterInput.Raise(this, true);
    RegisterHandlers();
    RegisterInputPost();
}

void CameraController::UnregisterInput() {
    _onRegisterInput.Raise(this, false);
    UnregisterHandlers();
    UnregisterInputPost();
}

void CameraController::OnUserInput() {
    // RunTransitions sets this flag back to true once a pass leaves no transition running, so
    // switching it off lasts only until then.
    if (_bInputInterruptsTransition) {
        CancelTransition(true);
    }
    OnUserInputInvoke();
}

void CameraController::SetInputSensitivityProfile(CameraInputSensitivity* profile) {
    CameraInputSensitivity* old = _cameraInputSensitivityProfile;
    if (profile == old) {
        return;
    }
    // The old profile is let go first, or its changes would still be reported as changes of the
    // current one.
    if (old) {
        for (Event<float>* changed : ChangeEventsOf(*old)) {
            changed->Remove(this, &CameraController::HandleSensitivityChanged);
        }
    }
    _cameraInputSensitivityProfile = profile;
    if (profile) {
        for (Event<float>* changed : ChangeEventsOf(*profile)) {
            changed->AddOnce(this, &CameraController::HandleSensitivityChanged);
        }
    }
    InputSensitivityProfileChanged(old, profile);
    // A switch of profile may alter all the values at once, so it is announced like a change
    // within one. The event carries null when the profile was taken away.
    HandleSensitivityChanged();
}

void CameraController::AddValueInterpolation(const Transition& interpolation,
                                             bool replaceExisting) {
    if (!interpolation) {
        return;
    }
    // A copy, as the argument may be the entry that is about to go.
    const Transition added = interpolation;
    const auto existing = std::ranges::find_if(
        _valueInterpolations,
        [&](const Transition& running) { return running->ModifiesSameValue(*added); });
    // Two transitions of one value would overwrite each other at every step, so one gives way: the
    // running one if replaceExisting is set, otherwise the new one, which is then dropped without
    // an event.
    if (existing != _valueInterpolations.end()) {
        if (!replaceExisting) {
            return;
        }
        _valueInterpolations.erase(existing);
    }
    added->OnTransitionDone().AddOnce(this, &CameraController::HandleTransitionDone);
    _valueInterpolations.push_back(added);
    _onInterpolationAdded.Raise(this, added.get());
}

void CameraController::RemoveValueInterpolation(const Transition& interpolation) {
    // Copied because the argument may refer to an element of the list, and the event below still
    // needs it after the erase.
    const Transition removed = interpolation;
    // During a pass the removal is only queued. An entry may be queued twice: the second erase
    // finds nothing, so the event is not repeated.
    if (_bProcessingValueInterpolations) {
        _valueInterpolationsDone.push_back(removed);
    } else if (std::erase(_valueInterpolations, removed) > 0) {
        _onInterpolationRemoved.Raise(this, removed.get());
    }
}

void CameraController::ClearValueInterpolations() {
    if (!_bProcessingValueInterpolations) {
        _valueInterpolations.clear();
    }
    // During a pass the list is kept and all of it is queued for removal at the end. Outside one
    // the list is empty by now, so this empties the queue too.
    _valueInterpolationsDone = _valueInterpolations;
}

void CameraController::RemoveValueInterpolations(std::string_view id) {
    if (_bProcessingValueInterpolations) {
        return;
    }
    // The matches are a list of their own, so erasing entries does not disturb this loop.
    for (const Transition& running : GetValueInterpolations(id)) {
        RemoveValueInterpolation(running);
    }
}

CameraController::Transition CameraController::GetValueInterpolation(std::string_view id) const {
    const std::vector<Transition> matches = GetValueInterpolations(id);
    return matches.empty() ? nullptr : matches.front();
}

std::vector<CameraController::Transition> CameraController::GetValueInterpolations(
    std::string_view id) const {
    const std::string wanted = GetInterpolationID(id);
    std::vector<Transition> matches;
    std::ranges::copy_if(_valueInterpolations, std::back_inserter(matches),
                         [&](const Transition& running) { return running->ID() == wanted; });
    return matches;
}

std::string CameraController::GetInterpolationID(std::string_view id) const {
    return PropertyInterpolation::MakeID(*this, id);
}

void CameraController::CancelTransition(bool notify) {
    // With nothing running there is nothing to cancel, so no event is raised even if notify is
    // set.
    if (_valueInterpolations.empty()) {
        return;
    }
    ClearValueInterpolations();
    if (notify) {
        _onTransitionCancelled.Raise(this);
    }
}

void CameraController::Created() {
    if (!IsActive()) {
        SetEnable(false);
    }
}

void CameraController::Removed() {
    // Set before the event, so that a listener already sees the controller as destroyed.
    _state |= ComponentState::Destroyed;
    UnregisterHandlers();
    _onCameraControllerDestroyed.Raise(this);
}

void CameraController::WriteDestination(Vector3 value) {
    WriteTarget(value);
    // Listeners get what Destination() reads back, which need not be the value passed in.
    OnDestinationChanged(Destination());
}

void CameraController::InitializeOverride() {
    if (!_componentCamera) {
        _componentCamera = Owner().GetComponent<platform::Camera>();
    }
    // An initial state taken earlier is kept, as ResetCamera goes back to it.
    if (!_cameraStateInit) {
        UpdateInitialState();
    }
}

void CameraController::SetEnableOverride(bool value) {
    if (_componentCamera) {
        _componentCamera->SetEnabled(value);
    }
    SetEnabled(value);
    Owner().SetActive(value);
    // The mouse profile is the default; a profile chosen before the switch stays in place.
    if (!_cameraInputSensitivityProfile) {
        SetInputSensitivityProfile(InputSensitivityProfileMouse());
    }
}

void CameraController::SetInputSensitivityProfile(EPointerSource source) {
    if (source == EPointerSource::PointerSourceTouch) {
        SetInputSensitivityProfile(InputSensitivityProfileTouch());
    } else if (source == EPointerSource::PointerSourceMouse) {
        SetInputSensitivityProfile(InputSensitivityProfileMouse());
    }
}

// Moves the transitions on by one frame's time, so a second call in the same frame would run them
// at double speed.
void CameraController::ApplyValueInterpolations() {
    RunTransitions([](ValueInterpolation& running) { running.Advance(platform::Time::Delta()); });
}

void CameraController::FinishTransition() {
    // A pass must not be nested: the inner one would clear the queue that the outer one is filling
    // and lower its flag early.
    if (!_bProcessingValueInterpolations) {
        RunTransitions(RunToEnd);
        return;
    }
    // Called from a step of the pass under way, whose end takes out what is done.
    for (const Transition& running : std::vector(_valueInterpolations)) {
        RunToEnd(*running);
    }
}

template <class Step>
void CameraController::RunTransitions(Step step) {
    // Returning here keeps _onTransitionFinished from being raised again on each idle frame.
    if (_valueInterpolations.empty()) {
        return;
    }
    _valueInterpolationsDone.clear();
    _bProcessingValueInterpolations = true;
    try {
        // Over a copy: a listener may add a transition, or replace one that is still to come.
        for (const Transition& running : std::vector(_valueInterpolations)) {
            // An entry replaced by an earlier step is still in the copy but no longer in the list,
            // and must not write its value over that of its successor.
            if (std::ranges::count(_valueInterpolations, running) > 0) {
                step(*running);
            }
        }
    } catch (...) {
        // If the flag stayed set, later removals would be queued as if a pass were still running.
        _bProcessingValueInterpolations = false;
        throw;
    }
    _bProcessingValueInterpolations = false;

    // With the flag down, RemoveValueInterpolation really erases and raises its event. The
    // exchange detaches the queue first, so listeners cannot change the list being walked.
    for (const Transition& done : std::exchange(_valueInterpolationsDone, {})) {
        RemoveValueInterpolation(done);
    }
    // Checked after the removals, since a listener may have added a transition; the movement then
    // goes on and is not reported as finished.
    if (_valueInterpolations.empty()) {
        _bInputInterruptsTransition = true;
        _onTransitionFinished.Raise(this);
    }
}

void CameraController::MoveProperty(Object* source, std::string_view name, const BoxedValue& value,
                                    const NullInterpolation* interpolation) {
    const std::optional<PropertyAccessor> property =
        PropertyInterpolation::GetPropertyInfo(name, source, KindOf(value));
    if (!property) {
        return;
    }
    const InterpolationValueType valueType =
        CameraInterpolationHelper::GetInterpolationValueTypeForProperty(name);
    // The value read now is the start of the move. If no transition is added, the property is set
    // at once, so the call is not lost.
    if (!CameraInterpolationHelper::AddPropertyInterpolation(this, interpolation, source, name,
                                                             property->get(), value, valueType)) {
        property->set(value);
    }
}

// False tells the caller to write the value itself. SetTargetValue comes last in the test, so a
// transition that is declined for another reason keeps its old target.
bool CameraController::StartTransition(const BoxedValue& value, const Transition& interpolation) {
    // A bare template would run and move nothing.
    if (!interpolation || dynamic_cast<NullInterpolation*>(interpolation.get()) ||
        !interpolation->IsValid() || !interpolation->SetTargetValue(value)) {
        return false;
    }
    AddValueInterpolation(interpolation, true);
    return true;
}

void CameraController::StorePerspectiveOffset(Vector2 offset) {
    if (offset == _v2PerspectiveOffset) {
        return;
    }
    // Stored before the next call, which reads the member.
    _v2PerspectiveOffset = offset;
    ApplyPerspectiveOffsetValues();
    PerspectiveOffsetChanged.Raise(offset);
}

void CameraController::HandleTransitionDone(Object* sender) {
    // Only queues the entry; RunTransitions erases it after the pass. A sender that has been
    // replaced meanwhile is not found and is ignored.
    const auto done =
        std::ranges::find(_valueInterpolations, sender,
                          [](const Transition& running) -> Object* { return running.get(); });
    if (done != _valueInterpolations.end()) {
        _valueInterpolationsDone.push_back(*done);
    }
}

void CameraController::HandleSensitivityChanged() {
    _onCameraInputSensitivityChanged.Raise(this, _cameraInputSensitivityProfile);
}

void CameraController::Describe(platform::TypeBuilder<CameraController>& type) {
    using Self = CameraController;
    // The names matter beyond this table: SetCameraState asks for "FieldOfView" and
    // "PerspectiveOffset" as strings, so a rename has to be made in both places. Overload picks
    // the setter without a transition where a name has both. Distance is written with
    // WriteDistance, the same call SetDistance uses for a jump.
    type.Field("_componentCamera", &Self::_componentCamera)
        .Field("_cameraInputSensitivityMouse", &Self::_cameraInputSensitivityMouse)
        .Field("_cameraInputSensitivityTouch", &Self::_cameraInputSensitivityTouch)
        .Field("_bResetProjectionMatrixOnFoV", &Self::_bResetProjectionMatrixOnFoV)
        .Field("_v2PerspectiveOffset", &Self::_v2PerspectiveOffset)
        .Field("_bInputInterruptsTransition", &Self::_bInputInterruptsTransition)
        .Field("_onInterpolationAdded", &Self::_onInterpolationAdded)
        .Field("_onInterpolationRemoved", &Self::_onInterpolationRemoved)
        .Field("PerspectiveOffsetChanged", &Self::PerspectiveOffsetChanged)
        .Field("_onSetEnable", &Self::_onSetEnable)
        .Field("_onRegisterInput", &Self::_onRegisterInput)
        .Field("_onRegisterInputPost", &Self::_onRegisterInputPost)
        .Property("Position", &Self::Position, Overload<Vector3>(&Self::SetPosition))
        .Property("Target", &Self::Target, Overload<Vector3>(&Self::SetTarget))
        .Property("Destination", &Self::Destination, Overload<Vector3>(&Self::SetDestination))
        .Property("LookAt", &Self::LookAt, Overload<Vector3>(&Self::SetLookAt))
        .Property("ViewAngles", &Self::ViewAngles, Overload<Vector2>(&Self::SetViewAngles))
        .Property("Elevation", &Self::Elevation, Overload<float>(&Self::SetElevation))
        .Property("Azimut", &Self::Azimut, Overload<float>(&Self::SetAzimut))
        .Property("Distance", &Self::Distance, &Self::WriteDistance)
        .Property("FieldOfView", &Self::FieldOfView, &Self::SetFieldOfView)
        .Property("NearClipPlane", &Self::NearClipPlane, &Self::SetNearClipPlane)
        .Property("FarClipPlane", &Self::FarClipPlane, &Self::SetFarClipPlane)
        .Property("PerspectiveOffset", &Self::PerspectiveOffset, &Self::SetPerspectiveOffset)
        .Property("PerspectiveOffsetX", &Self::PerspectiveOffsetX, &Self::SetPerspectiveOffsetX)
        .Property("PerspectiveOffsetY", &Self::PerspectiveOffsetY, &Self::SetPerspectiveOffsetY)
        .Property("ResetProjectionMatrixOnFoV", &Self::ResetProjectionMatrixOnFoV,
                  &Self::SetResetProjectionMatrixOnFoV)
        .Property("InputInterruptsTransition", &Self::InputInterruptsTransition,
                  &Self::SetInputInterruptsTransition)
        .Property("ValueInterpolationCount", &Self::ValueInterpolationCount)
        .Handler("SetEnable", &Self::SetEnable)
        .Handler("ResetCamera", &Self::ResetCamera)
        .Handler("UpdateInitialState", &Self::UpdateInitialState)
        .Handler("RegisterInput", &Self::RegisterInput)
        .Handler("UnregisterInput", &Self::UnregisterInput)
        .Handler("OnUserInput", &Self::OnUserInput)
        .Handler("CancelTransition", &Self::CancelTransition)
        .Handler("ApplyPerspectiveOffsetValues", &Self::ApplyPerspectiveOffsetValues);
}

}
