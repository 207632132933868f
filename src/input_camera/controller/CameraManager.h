#pragma once

#include "core/lifecycle/SingletonPlain.h"
#include "input_camera/controller/CameraController.h"

#include <unordered_map>

namespace orvanta {

/// Knows the camera controllers and which of them is the main one, whose camera everything else
/// treats as the current camera.
class CameraManager final : public SingletonPlain<CameraManager> {
public:
    /// Null when there is none.
    static CameraController* CurrentCameraController();
    static CameraController* MainCameraController() { return CurrentCameraController(); }
    static platform::Camera* CurrentCamera();

    CameraController* CameraControllerMain() const { return _cameraControllerMain; }
    const std::vector<Ref<CameraController>>& CameraControllers() const {
        CloseUp();
        return _cameraControllers;
    }

    /// Neither switches the controller on nor makes it the main one.
    void AddCameraController(CameraController* cc);
    /// The controller after a removed main one takes its place.
    void RemoveCameraController(CameraController* cc);

    /// An index wraps around. A negative one, or anything that is not listed, leaves no main one.
    void SetMainCameraController(int index);
    void SetMainCameraController(platform::Camera* camera);
    void SetMainCameraController(CameraController* cc);
    void SetMainCameraController(const std::string& name);
    void NextCamera();
    void PreviousCamera();

    /// These switch controllers without choosing a main one; switching that one off clears it.
    void SetActiveSecondaryCameraController(int index, bool isActive);
    void SetActiveAll(bool isActive);

    /// By the name of the controller's object.
    platform::Camera* GetCamera(const std::string& name) const;
    CameraController* GetCameraController(const std::string& name) const;
    /// -1 when it is not listed.
    int GetCameraControllerIndex(const CameraController* cc) const;

    void Cleanup() override;

    /// A change from one controller to another passes through null.
    CameraControllerArgumentEvent MainCameraControllerChanged;
    /// With the new and the previous one.
    CameraControllerCameraControllerArgumentEvent MainCameraControllerChangedExtended;
    CameraControllerArgumentEvent CameraControllerActivated;
    CameraControllerArgumentEvent CameraControllerDeactivated;
    CameraControllerArgumentEvent CameraControllerAdded;
    CameraControllerArgumentEvent CameraControllerRemoved;

private:
    template <class Test>
    int IndexWhere(Test test) const;
    /// Drops destroyed entries, and answers the entry that the index then stands for.
    /// Drops the destroyed entries. With an index, keeps it on the same entry.
    void CleanCameraControllers();
    void CleanCameraControllers(int& index);
    /// Closes up the places of removed controllers, which outside callers never see.
    void CloseUp() const;
    /// Where the controller is listed, or -1, whether places are to be closed up or not.
    int PlaceOf(const CameraController* cc) const;
    void IndexPlaces() const;
    CameraController* CleanAndPick(int index);
    void SetCameraControllerMain(CameraController* cc);
    void RegisterCameraController(CameraController& cc);
    void UnregisterCameraController(CameraController& cc);
    void HandleCameraControllerSetEnabled(CameraController* cc, bool enabled);
    void HandleCameraControllerDestroyed(platform::Object* sender);

    // A removed controller leaves an empty place, closed up before anyone outside looks, so that
    // adding and removing each controller of a long list stays cheap.
    mutable std::vector<Ref<CameraController>> _cameraControllers;
    mutable std::unordered_map<const CameraController*, std::size_t> _placeOf;
    mutable std::size_t _removedPlaces = 0;
    Ref<CameraController> _cameraControllerMain;
};

}
