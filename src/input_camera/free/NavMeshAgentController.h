#pragma once

#include "input_camera/controller/CameraController.h"
#include "platform/navigation/NavMeshAgent.h"

namespace orvanta {

/// What turns by itself during a walk: the view along the path, and the view back to level.
enum class ENavMeshAgentControllerWalkFlag {
    None = 0,
    LookAtCenterAzimut = 1,
    LookAtCenterElevation = 2
};
void EnableFlags(ENavMeshAgentControllerWalkFlag);

struct CameraStateCameraNavMeshAgent : CameraState {
    float _fRotationAzimut = 0.0f;
    float _fRotationElevation = 0.0f;
    float _fRotationElevationMin = 0.0f;
    float _fRotationElevationMax = 0.0f;
    float _fDistance = 1.0f;
    ENavMeshAgentControllerWalkFlag _walkFlags{};
    float _fNavMeshAgenSpeed = 1.0f;
    float _fNavMeshAgenAccelration = 1.0f;
};

/// A first-person camera on a child of a nav-mesh agent: the body turns, the camera only pitches.
/// One finger or the primary button looks around; two fingers, the secondary button and the key
/// axes walk. A destination is walked to along the agent's path. Without an agent it stands still.
class NavMeshAgentController final : public CameraController {
public:
    using ENavMeshAgentControllerWalkFlag = orvanta::ENavMeshAgentControllerWalkFlag;
    using WalkFlag = ENavMeshAgentControllerWalkFlag;

    /// Whether a restored state's angles are taken on the way, or after the arrival.
    enum class ENavMeshAgentControllerSetStateMode {
        SetDestinationAndAnglesSimultaniously,
        SetDestinationAndAnglesSequential
    };

    Vector3 Position() const override;
    Vector3 Target() const override;
    Vector3 Destination() const override {
        return _navMeshAgent ? _navMeshAgent->Destination() : Position();
    }
    float Elevation() const override { return _cameraStateCurrentPartial._fRotationElevation; }
    float Azimut() const override { return _cameraStateCurrentPartial._fRotationAzimut; }
    float Distance() const override { return _cameraStateCurrentPartial._fDistance; }
    float AzimutInput() const { return _fRotateAzimutInput; }
    void SetAzimutInput(float value) { _fRotateAzimutInput = value; }
    float ElevationInput() const { return _fRotateElevationInput; }
    void SetElevationInput(float value) { _fRotateElevationInput = value; }

    WalkFlag WalkFlags() const { return _walkFlags; }
    void SetWalkFlags(WalkFlag flags);
    bool HasWalkFlags(WalkFlag flags) const { return HasFlag(_walkFlags, flags); }
    void AddFlags(WalkFlag flags) { SetWalkFlags(_walkFlags | flags); }
    void RemoveFlags(WalkFlag flags) { SetWalkFlags(_walkFlags & ~flags); }

    platform::NavMeshAgent* Agent() const { return _navMeshAgent; }
    bool AgentHasPath() const { return _navMeshAgent && _navMeshAgent->HasPath(); }
    bool AgentIsAtDestination() const;
    bool AgentDestinationReached() const { return AgentHasPath() && AgentIsAtDestination(); }
    bool AgentIsGoingToDestination() const { return AgentHasPath() && !AgentIsAtDestination(); }
    bool AgentHasNavMesh() const { return _navMeshAgent && _navMeshAgent->IsOnNavMesh(); }
    float AgentSpeed() const { return _navMeshAgent ? _navMeshAgent->Speed() : 0.0f; }
    void SetAgentSpeed(float speed);
    float AgentAccelration() const { return _navMeshAgent ? _navMeshAgent->Acceleration() : 0.0f; }
    void SetAgentAccelration(float acceleration);

    /// The smoothing that the elevation follows now: that for input, or that for walks.
    const orvanta::CameraSmoothing& CameraSmoothing() const {
        return _cameraSmoothingCurrent ? *_cameraSmoothingCurrent : _cameraSmoothingInput;
    }
    void SetCameraSmoothing(const orvanta::CameraSmoothing& smoothing) {
        _cameraSmoothingCurrent = smoothing;
    }
    const orvanta::CameraSmoothing* GetCameraSmoothing() const override {
        return &_cameraSmoothingInput;
    }

    void OnUserInput() override;
    void CancelTransition(bool notify) override;
    /// Puts the agent at the end of the walk under way, and stops it there.
    void ArriveAtDestination();
    std::shared_ptr<CameraState> GetCameraState(bool fromTransition = false) const override;
    /// The agent always walks to the state's position, with or without a template.
    void SetCameraState(const CameraState* cs, const NullInterpolation* interpolation) override;

    void Update() override;

    static void Describe(platform::TypeBuilder<NavMeshAgentController>& type);

protected:
    /// Puts the agent there at once.
    void WritePosition(Vector3 value) override;
    void WriteTarget(Vector3 value) override;
    void WriteDestination(Vector3 value) override;
    void WriteElevation(float value) override;
    void WriteAzimut(float value) override;
    void WriteDistance(float value) override;
    /// Any transition stands for a walk, which takes as long as it takes.
    Transition DestinationTransition(Vector3 value, const Transition& given) override;

    /// A walk under way ends at its destination too, as on arrival.
    void FinishTransition() override;
    void InitializeOverride() override;
    void RegisterHandlers() override;
    void UnregisterHandlers() override;
    void InputSensitivityProfileChanged(CameraInputSensitivity* profileOld,
                                        CameraInputSensitivity* profileNew) override;

private:
    float ClampedElevation(float elevation) const;
    void ManualManipulation();
    void StopAutoWalk();
    void MoveNavMeshAgentAxis(float forward, float right);
    bool WalkThenTurn(const CameraStateCameraNavMeshAgent& state,
                      const NullInterpolation* interpolation);

    void HandlePointerDown(Object* sender, PointerDownEventArgs& e);
    void HandlePointerDrag(Object* sender, PointerDragEventArgs& e);
    void HandlePointerUp(Object* sender, PointerUpEventArgs& e);
    void HandleAxis(Object* sender, AxisEventArgs& e);
    void HandlePanModifyChanged(float modifier);

    EPointerID _epidMouseRotate = EPointerID::PointerID0;
    EPointerID _epidMousePan = EPointerID::PointerID1;
    Ref<platform::NavMeshAgent> _navMeshAgent;
    ENavMeshAgentControllerSetStateMode _navMeshAgentControllerSetStateMode{};
    orvanta::CameraSmoothing _cameraSmoothingInput;
    orvanta::CameraSmoothing _cameraSmoothingAutoCenter;

    std::optional<orvanta::CameraSmoothing> _cameraSmoothingCurrent;
    WalkFlag _walkFlags = WalkFlag::None;
    /// Holds the angles, their limits and the distance.
    CameraStateCameraNavMeshAgent _cameraStateCurrentPartial;
    float _fRotateAzimutInput = 0.0f;
    float _fRotateElevationInput = 0.0f;
    float _fRotateAzimutVelocity = 0.0f;
    float _fRotateElevationVelocity = 0.0f;
    int _iSetDestinationCallFrame = -1;
    bool _bEnableDrag = false;
};

/// A walk as a transition: its first step sets the destination, and it is done on arrival.
class NavMeshAgentDestinationInterpolation final : public ValueInterpolation {
public:
    NavMeshAgentDestinationInterpolation(NavMeshAgentController& controller, Vector3 target);

    BoxedValue Value() const override { return _navMeshAgentController->Destination(); }
    void SetValue(const BoxedValue& value) override;
    bool IsDone() const override;
    bool IsValid() const override { return _navMeshAgentController; }
    std::string ID() const override;
    /// Ends the walk at once at its destination.
    void Arrive();

private:
    Ref<NavMeshAgentController> _navMeshAgentController;
    bool _bSet = false;
    bool _bArrived = false;
    int _iSetDestinationCallFrame = -1;
};

}
