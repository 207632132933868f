#pragma once

#include "input_camera/controller/CameraController.h"

namespace orvanta {

/// Hands a scene's controllers to the camera manager, and offers the manager to wiring. It must
/// not share an object with a controller, as that one is switched off with the controller.
class CameraManagerInterface final : public platform::Component {
public:
    /// When its own main controller becomes the manager's, at creation.
    enum class SetCameraControllerMainMode {
        DontSet,
        AlwaysSet,
        AlwaysSetNonNull,
        SetIfUnset,
        SetNonNullIfUnset
    };

    const std::vector<Ref<CameraController>>& CameraControllers() const {
        return _cameraControllers;
    }
    CameraController* CameraControllerMain() const { return _cameraControllerMain; }

    /// These step through this component's own controllers only.
    void NextCameraLocal() const { StepLocal(1); }
    void PreviousCameraLocal() const { StepLocal(-1); }

    static void NextCamera();
    static void PreviousCamera();
    static void SetMainCameraController(int index);
    static void SetMainCameraController(platform::Camera* camera);
    static void SetMainCameraController(CameraController* cc);
    static void SetMainCameraController(const std::string& name);
    static void SetActiveSecondaryCameraController(int index, bool isActive);
    static void SetActiveAll(bool isActive);
    static void AddCameraController(CameraController* cc);
    static void RemoveCameraController(CameraController* cc);
    static platform::Camera* GetCamera(const std::string& name);
    static CameraController* GetCameraController(const std::string& name);
    static int GetCameraControllerIndex(const CameraController* cc);

    void Created() override;
    void Removed() override;

    static void Describe(platform::TypeBuilder<CameraManagerInterface>& type);

    CameraControllerArgumentEvent MainCameraControllerChanged;
    CameraControllerCameraControllerArgumentEvent MainCameraControllerChangedExtended;
    CameraControllerArgumentEvent CameraControllerActivated;
    CameraControllerArgumentEvent CameraControllerDeactivated;
    CameraControllerArgumentEvent CameraControllerAdded;
    CameraControllerArgumentEvent CameraControllerRemoved;

private:
    template <class... Args>
    void Relay(Event<Args...>& from, Event<Args...>& to) {
        from.Add(this, [&to](Args... args) { to.Raise(args...); });
    }

    bool ShouldSetMain(bool managerHasMain) const;
    void StepLocal(int step) const;

    std::vector<Ref<CameraController>> _cameraControllers;
    SetCameraControllerMainMode _setMode = SetCameraControllerMainMode::SetNonNullIfUnset;
    Ref<CameraController> _cameraControllerMain;
};

/// Passes a controller's switch on as a plain flag.
class EventCameraControllerBoolToBool final : public platform::Component {
public:
    void HandleOnSetEnable(CameraController*, bool enabled) { _onInvoke.Raise(enabled); }

    static void Describe(platform::TypeBuilder<EventCameraControllerBoolToBool>& type);

private:
    Event<bool> _onInvoke;
};

/// Passes a controller on as its place in the camera manager's list, or -1.
class EventCameraControllerToIndex final : public platform::Component {
public:
    Event<int>& IndexAtCameraManager() { return _indexAtCameraManager; }
    Event<int>& IndexAtCameraManagerIfRegistered() { return _indexAtCameraManagerIfRegistered; }
    void HandleCameraController(CameraController* cc);

    static void Describe(platform::TypeBuilder<EventCameraControllerToIndex>& type);

private:
    Event<int> _indexAtCameraManager;
    Event<int> _indexAtCameraManagerIfRegistered;
};

}
