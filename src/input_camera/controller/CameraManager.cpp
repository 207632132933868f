/*
 * Keeps the list of camera controllers and hands the role of main controller from one to the next.
 * The ways of choosing a main one come down to an index or a controller, then CleanAndPick, then
 * SetCameraControllerMain, which switches the old one off and the new one on. Events of the listed
 * controllers lead back here, so one that is switched off or destroyed elsewhere also loses its
 * role. A map gives each controller's place in the list, and has to be rebuilt whenever entries
 * move.
 */
#include "input_camera/controller/CameraManager.h"

#include "core/math/MathHelper.h"
#include "platform/scene/SceneObject.h"

#include <algorithm>

namespace orvanta {
namespace {

// An entry is empty either because RemoveCameraController cleared it or because its controller was
// destroyed.
bool IsGone(const Ref<CameraController>& cc) {
    return !cc;
}

}

// The first match wins. The -1 for no match can go straight to SetMainCameraController, which then
// leaves no main one.
template <class Test>
int CameraManager::IndexWhere(Test test) const {
    CloseUp();
    const auto found = std::ranges::find_if(_cameraControllers,
                                            [&](CameraController* cc) { return cc && test(*cc); });
    return found == _cameraControllers.end() ? -1
                                             : static_cast<int>(found - _cameraControllers.begin());
}

CameraController* CameraManager::CurrentCameraController() {
    const CameraManager* manager = Instance();
    return manager ? manager->CameraControllerMain() : nullptr;
}

platform::Camera* CameraManager::CurrentCamera() {
    const CameraController* cc = CurrentCameraController();
    return cc ? cc->Camera() : nullptr;
}

void CameraManager::AddCameraController(CameraController* cc) {
    if (!platform::IsPresent(cc) || PlaceOf(cc) >= 0) {
        return;
    }
    // The size is the new entry's place even while removed places are still open, because the
    // entry goes to the end and the open ones count.
    _placeOf[cc] = _cameraControllers.size();
    _cameraControllers.emplace_back(cc);
    RegisterCameraController(*cc);
    CameraControllerAdded.Raise(cc);
}

void CameraManager::RemoveCameraController(CameraController* cc) {
    int index = PlaceOf(cc);
    if (index < 0) {
        return;
    }
    // Clearing the entry instead of erasing it keeps the other places in the map valid.
    _cameraControllers[index] = nullptr;
    _placeOf.erase(cc);
    ++_removedPlaces;
    // With the handlers gone, switching a removed main controller off below does not come back
    // through HandleCameraControllerSetEnabled.
    UnregisterCameraController(*cc);
    CameraControllerRemoved.Raise(cc);
    if (cc == _cameraControllerMain) {
        // The one behind the removed place takes its place.
        CleanCameraControllers(index);
        // The index may now equal the size and wraps: with C removed from A, B, C, index 2 of two
        // entries picks A. An empty list leaves no main one.
        SetMainCameraController(index);
    } else if (_removedPlaces * 2 > _cameraControllers.size()) {
        // Waits until more than half of the places are open: of four, the third removal closes
        // them up, as 6 > 4. The cost is thus spread over many removals.
        CloseUp();
    }
}

void CameraManager::SetMainCameraController(int index) {
    // A caller's index counts no removed places, so they must go before CleanAndPick corrects the
    // index for empty entries. With a removed place ahead of A and B, index 1 means B, but would
    // otherwise be lowered to 0 and pick A.
    CloseUp();
    SetCameraControllerMain(CleanAndPick(index));
}

void CameraManager::SetMainCameraController(platform::Camera* camera) {
    SetMainCameraController(
        IndexWhere([=](const CameraController& cc) { return cc.Camera() == camera; }));
}

void CameraManager::SetMainCameraController(CameraController* cc) {
    SetMainCameraController(GetCameraControllerIndex(cc));
}

void CameraManager::SetMainCameraController(const std::string& name) {
    SetMainCameraController(GetCameraController(name));
}

void CameraManager::NextCamera() {
    // Without a main one the index is -1, so this starts at the first controller.
    SetMainCameraController(GetCameraControllerIndex(_cameraControllerMain) + 1);
}

void CameraManager::PreviousCamera() {
    CleanCameraControllers();
    const int index = GetCameraControllerIndex(_cameraControllerMain);
    const int count = static_cast<int>(_cameraControllers.size());
    // Stepping back from the first entry gives -1, which would leave no main one if it were passed
    // on, so it is wrapped here.
    SetMainCameraController(index < 0 ? 0 : MathHelper::Mod(index - 1, count));
}

void CameraManager::SetActiveSecondaryCameraController(int index, bool isActive) {
    CloseUp();
    if (CameraController* cc = CleanAndPick(index)) {
        cc->SetEnable(isActive);
    }
}

void CameraManager::SetActiveAll(bool isActive) {
    CleanCameraControllers();
    // Runs over a copy, as SetEnable raises events whose listeners may add or remove controllers
    // and so change the list during the loop.
    for (CameraController* cc : std::vector(_cameraControllers)) {
        if (cc) {
            cc->SetEnable(isActive);
        }
    }
}

platform::Camera* CameraManager::GetCamera(const std::string& name) const {
    const CameraController* cc = GetCameraController(name);
    return cc ? cc->Camera() : nullptr;
}

CameraController* CameraManager::GetCameraController(const std::string& name) const {
    const int index =
        IndexWhere([&](const CameraController& cc) { return cc.Owner().Name() == name; });
    return index < 0 ? nullptr : _cameraControllers[index].Get();
}

int CameraManager::GetCameraControllerIndex(const CameraController* cc) const {
    CloseUp();
    return PlaceOf(cc);
}

int CameraManager::PlaceOf(const CameraController* cc) const {
    const auto found = cc ? _placeOf.find(cc) : _placeOf.end();
    // A destroyed controller's address may have been taken by a new one.
    if (found == _placeOf.end() || _cameraControllers[found->second].Get() != cc) {
        return -1;
    }
    return static_cast<int>(found->second);
}

// Does nothing while no place is open, so entries of destroyed controllers can remain and readers
// of the list still have to test for null. Erasing moves the later entries, hence the new index.
void CameraManager::CloseUp() const {
    if (_removedPlaces > 0) {
        std::erase_if(_cameraControllers, IsGone);
        IndexPlaces();
    }
}

void CameraManager::IndexPlaces() const {
    // Resetting the count is right only because each caller has just erased the empty entries or
    // emptied the list.
    _removedPlaces = 0;
    _placeOf.clear();
    for (std::size_t place = 0; place < _cameraControllers.size(); ++place) {
        if (const CameraController* cc = _cameraControllers[place]) {
            _placeOf.try_emplace(cc, place);
        }
    }
}

void CameraManager::Cleanup() {
    // The list is emptied and the handlers removed before the main controller is switched off, so
    // that its event does not come back here. The other controllers are left switched as they are.
    for (CameraController* cc : std::exchange(_cameraControllers, {})) {
        if (cc) {
            UnregisterCameraController(*cc);
        }
    }
    IndexPlaces();
    SetCameraControllerMain(nullptr);
    SingletonPlain::Cleanup();
}

void CameraManager::CleanCameraControllers() {
    std::erase_if(_cameraControllers, IsGone);
    IndexPlaces();
}

void CameraManager::CleanCameraControllers(int& index) {
    // Counts the empty entries ahead of the index: in A, empty, C, index 2 becomes 1 and still
    // means C. Index 1, the empty entry itself, stays 1 and now means C too. The clamp keeps the
    // count within the list, and a negative index stays as it is.
    const auto before = std::clamp<std::ptrdiff_t>(index, 0, std::ssize(_cameraControllers));
    index -= static_cast<int>(
        std::count_if(_cameraControllers.begin(), _cameraControllers.begin() + before, IsGone));
    CleanCameraControllers();
}

CameraController* CameraManager::CleanAndPick(int index) {
    CleanCameraControllers(index);
    // The test for an empty list also keeps the wrap below from dividing by zero. With three
    // entries, index 3 picks the first.
    if (_cameraControllers.empty() || index < 0) {
        return nullptr;
    }
    return _cameraControllers[MathHelper::Mod(index, static_cast<int>(_cameraControllers.size()))];
}

void CameraManager::SetCameraControllerMain(CameraController* cc) {
    CameraController* old = _cameraControllerMain;
    if (cc == old) {
        return;
    }
    if (old) {
        // While it is listed, this comes back here and reports a change to null.
        old->SetEnable(false);
    }
    // Set before switching on, so that listeners of CameraControllerActivated already find the new
    // main one. The two change events follow after that.
    _cameraControllerMain = cc;
    if (cc) {
        cc->SetEnable(true);
    }
    MainCameraControllerChanged.Raise(cc);
    MainCameraControllerChangedExtended.Raise(cc, old);
}

void CameraManager::RegisterCameraController(CameraController& cc) {
    cc._onCameraControllerDestroyed.AddOnce(this, &CameraManager::HandleCameraControllerDestroyed);
    cc._onSetEnable.AddOnce(this, &CameraManager::HandleCameraControllerSetEnabled);
}

void CameraManager::UnregisterCameraController(CameraController& cc) {
    cc._onCameraControllerDestroyed.RemoveAll(this);
    cc._onSetEnable.RemoveAll(this);
}

void CameraManager::HandleCameraControllerSetEnabled(CameraController* cc, bool enabled) {
    (enabled ? CameraControllerActivated : CameraControllerDeactivated).Raise(cc);
    // Switching the main one off by any route clears the role, whereas switching another one on
    // does not give it the role.
    if (!enabled && cc == _cameraControllerMain) {
        SetCameraControllerMain(nullptr);
    }
}

void CameraManager::HandleCameraControllerDestroyed(platform::Object* sender) {
    // A sender that is no controller becomes null, which has no place in the list, so the removal
    // does nothing.
    RemoveCameraController(dynamic_cast<CameraController*>(sender));
}

}
