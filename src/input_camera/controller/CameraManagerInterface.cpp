/*
 * Gives a scene component and its static calls access to the one CameraManager, and repeats the
 * manager's events as events of this component. The static methods look the manager up anew on
 * each call; without one they do nothing, or answer null or -1. Created attaches the relays, then
 * hands over the component's own controllers and possibly its main one, and Removed detaches the
 * relays again. StepLocal cycles through the component's own list but still ends in the manager,
 * by way of a static setter. The event adapters for wiring are described here too, and one of them
 * turns a controller into its index at the manager.
 */
#include "input_camera/controller/CameraManagerInterface.h"

#include "core/components/ComponentHelper.h"
#include "core/math/MathHelper.h"
#include "input_camera/controller/CameraManager.h"
#include "platform/reflect/TypeBuilder.h"

#include <algorithm>

namespace orvanta {

void CameraManagerInterface::NextCamera() {
    if (CameraManager* manager = CameraManager::Instance()) {
        manager->NextCamera();
    }
}

void CameraManagerInterface::PreviousCamera() {
    if (CameraManager* manager = CameraManager::Instance()) {
        manager->PreviousCamera();
    }
}

// The four overloads differ only in how the controller is named. A bare nullptr fits both pointer
// overloads and does not compile, so a caller that passes null needs a typed pointer, as Created
// does with Get().
void CameraManagerInterface::SetMainCameraController(int index) {
    if (CameraManager* manager = CameraManager::Instance()) {
        manager->SetMainCameraController(index);
    }
}

void CameraManagerInterface::SetMainCameraController(platform::Camera* camera) {
    if (CameraManager* manager = CameraManager::Instance()) {
        manager->SetMainCameraController(camera);
    }
}

void CameraManagerInterface::SetMainCameraController(CameraController* cc) {
    if (CameraManager* manager = CameraManager::Instance()) {
        manager->SetMainCameraController(cc);
    }
}

void CameraManagerInterface::SetMainCameraController(const std::string& name) {
    if (CameraManager* manager = CameraManager::Instance()) {
        manager->SetMainCameraController(name);
    }
}

void CameraManagerInterface::SetActiveSecondaryCameraController(int index, bool isActive) {
    if (CameraManager* manager = CameraManager::Instance()) {
        manager->SetActiveSecondaryCameraController(index, isActive);
    }
}

void CameraManagerInterface::SetActiveAll(bool isActive) {
    if (CameraManager* manager = CameraManager::Instance()) {
        manager->SetActiveAll(isActive);
    }
}

void CameraManagerInterface::AddCameraController(CameraController* cc) {
    if (CameraManager* manager = CameraManager::Instance()) {
        manager->AddCameraController(cc);
    }
}

void CameraManagerInterface::RemoveCameraController(CameraController* cc) {
    if (CameraManager* manager = CameraManager::Instance()) {
        manager->RemoveCameraController(cc);
    }
}

platform::Camera* CameraManagerInterface::GetCamera(const std::string& name) {
    const CameraManager* manager = CameraManager::Instance();
    return manager ? manager->GetCamera(name) : nullptr;
}

CameraController* CameraManagerInterface::GetCameraController(const std::string& name) {
    const CameraManager* manager = CameraManager::Instance();
    return manager ? manager->GetCameraController(name) : nullptr;
}

// With no manager the answer is -1, which HandleCameraController below also treats as "not
// registered". Index 0 is a valid place, so test for a negative value and not for zero.
int CameraManagerInterface::GetCameraControllerIndex(const CameraController* cc) {
    const CameraManager* manager = CameraManager::Instance();
    return manager ? manager->GetCameraControllerIndex(cc) : -1;
}

void CameraManagerInterface::Created() {
    CameraManager* manager = CameraManager::Instance();
    if (!manager) {
        // Without a manager there is nothing to relay or to fill, so the component has itself
        // destroyed. The return keeps the code below from using the null manager.
        ComponentHelper::ComponentDestroyDeleteEmptySceneObject(this, true, false);
        return;
    }
    // The relays come first, so that reports which the manager raises during the calls below
    // already reach this component's listeners. Each relay keeps a reference to one of this
    // component's events and must not outlive it, which is why Removed detaches them.
    Relay(manager->MainCameraControllerChanged, MainCameraControllerChanged);
    Relay(manager->MainCameraControllerChangedExtended, MainCameraControllerChangedExtended);
    Relay(manager->CameraControllerActivated, CameraControllerActivated);
    Relay(manager->CameraControllerDeactivated, CameraControllerDeactivated);
    Relay(manager->CameraControllerAdded, CameraControllerAdded);
    Relay(manager->CameraControllerRemoved, CameraControllerRemoved);
    // A listener of the relayed reports may rewrite the list.
    const std::vector<Ref<CameraController>> controllers = _cameraControllers;
    for (CameraController* cc : controllers) {
        manager->AddCameraController(cc);
    }
    // The manager is asked only after the additions. If it took on a main controller during them,
    // that one counts as set, and the two IfUnset modes leave it in place.
    if (ShouldSetMain(manager->CameraControllerMain() != nullptr)) {
        manager->SetMainCameraController(_cameraControllerMain.Get());
    }
}

void CameraManagerInterface::Removed() {
    if (CameraManager* manager = CameraManager::InstanceQuery()) {
        // This list has to name the same six events as the Relay calls in Created. A relay that is
        // added there and left out here would go on raising an event of a component that is gone.
        platform::StopListening(this, manager->MainCameraControllerChanged,
                                manager->MainCameraControllerChangedExtended,
                                manager->CameraControllerActivated,
                                manager->CameraControllerDeactivated,
                                manager->CameraControllerAdded, manager->CameraControllerRemoved);
    }
}

// Combines two questions: whether the mode allows a change now, and whether an empty main
// controller may be passed on. With the default SetNonNullIfUnset, a manager without a main and a
// controller set here, both hold and the result is true; once the manager has a main, the result
// is false. DontSet fails the first test in each case.
bool CameraManagerInterface::ShouldSetMain(bool managerHasMain) const {
    using enum SetCameraControllerMainMode;
    const bool timely =
        _setMode == AlwaysSet || _setMode == AlwaysSetNonNull ||
        (!managerHasMain && (_setMode == SetIfUnset || _setMode == SetNonNullIfUnset));
    // In these two modes an empty _cameraControllerMain is a valid choice, and Created then passes
    // null to the manager.
    const bool acceptsNull = _setMode == AlwaysSet || _setMode == SetIfUnset;
    return timely && (acceptsNull || _cameraControllerMain);
}

// Moves from the current controller to its neighbour in this component's list and wraps at both
// ends. With 3 controllers, index 2 and step 1 give Mod(3, 3) = 0, and index 0 and step -1 must
// give 2. Mod therefore has to return a value from 0 to count - 1 for a negative input too, since
// the result indexes the list.
void CameraManagerInterface::StepLocal(int step) const {
    if (_cameraControllers.empty()) {
        return;
    }
    // The size is made signed so that index + step can become -1 without turning into a huge
    // unsigned number.
    const int count = static_cast<int>(_cameraControllers.size());
    // The search compares plain pointers. If the current controller is not in this list, the
    // result is the end position, so index equals count and the step starts at entry 0 in either
    // direction.
    const auto current = std::ranges::find(
        _cameraControllers, CameraManager::CurrentCameraController(), &Ref<CameraController>::Get);
    const auto index = static_cast<int>(current - _cameraControllers.begin());
    SetMainCameraController(
        _cameraControllers[index == count ? 0 : MathHelper::Mod(index + step, count)].Get());
}

void EventCameraControllerToIndex::HandleCameraController(CameraController* cc) {
    const CameraManager* manager = CameraManager::Instance();
    if (!manager) {
        return;
    }
    // The first event receives every result, -1 included, and the second one only a real place. An
    // unlisted controller thus raises -1 on the first and nothing on the second; without a manager
    // neither is raised.
    const int index = manager->GetCameraControllerIndex(cc);
    _indexAtCameraManager.Raise(index);
    if (index >= 0) {
        _indexAtCameraManagerIfRegistered.Raise(index);
    }
}

void CameraManagerInterface::Describe(platform::TypeBuilder<CameraManagerInterface>& type) {
    using Self = CameraManagerInterface;
    // The texts are the names under which members are registered, separate from the C++
    // identifiers, so renaming a member does not change them. SetMainCameraController is entered
    // once per parameter type, and Overload picks the function because the bare name stands for
    // four.
    type.Field("_cameraControllers", &Self::_cameraControllers)
        .Field("_setMode", &Self::_setMode)
        .Field("_cameraControllerMain", &Self::_cameraControllerMain)
        .Field("MainCameraControllerChanged", &Self::MainCameraControllerChanged)
        .Field("MainCameraControllerChangedExtended", &Self::MainCameraControllerChangedExtended)
        .Field("CameraControllerActivated", &Self::CameraControllerActivated)
        .Field("CameraControllerDeactivated", &Self::CameraControllerDeactivated)
        .Field("CameraControllerAdded", &Self::CameraControllerAdded)
        .Field("CameraControllerRemoved", &Self::CameraControllerRemoved)
        .Handler("NextCamera", &Self::NextCamera)
        .Handler("PreviousCamera", &Self::PreviousCamera)
        .Handler("NextCameraLocal", &Self::NextCameraLocal)
        .Handler("PreviousCameraLocal", &Self::PreviousCameraLocal)
        .Handler("SetMainCameraController", Overload<int>(&Self::SetMainCameraController))
        .Handler("SetMainCameraController",
                 Overload<CameraController*>(&Self::SetMainCameraController))
        .Handler("SetMainCameraController",
                 Overload<platform::Camera*>(&Self::SetMainCameraController))
        .Handler("SetMainCameraController",
                 Overload<const std::string&>(&Self::SetMainCameraController))
        .Handler("SetActiveSecondaryCameraController", &Self::SetActiveSecondaryCameraController)
        .Handler("SetActiveAll", &Self::SetActiveAll)
        .Handler("AddCameraController", &Self::AddCameraController)
        .Handler("RemoveCameraController", &Self::RemoveCameraController);
}

void EventCameraControllerBoolToBool::Describe(
    platform::TypeBuilder<EventCameraControllerBoolToBool>& type) {
    type.Field("_onInvoke", &EventCameraControllerBoolToBool::_onInvoke)
        .Handler("HandleOnSetEnable", &EventCameraControllerBoolToBool::HandleOnSetEnable);
}

void EventCameraControllerToIndex::Describe(
    platform::TypeBuilder<EventCameraControllerToIndex>& type) {
    using Self = EventCameraControllerToIndex;
    type.Field("_indexAtCameraManager", &Self::_indexAtCameraManager)
        .Field("_indexAtCameraManagerIfRegistered", &Self::_indexAtCameraManagerIfRegistered)
        .Handler("HandleCameraController", &Self::HandleCameraController);
}

}
