#include "input_camera/controller/CameraManager.h"

#include "core/math/MathHelper.h"
#include "platform/scene/SceneObject.h"

#include <algorithm>

namespace orvanta {
namespace {

bool IsGone(const Ref<CameraController>& cc) {
    return !cc;
}

}

template <class Test>
int CameraManager::IndexWhere(Test test) const {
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
    if (!platform::IsPresent(cc) || GetCameraControllerIndex(cc) >= 0) {
        return;
    }
    _cameraControllers.emplace_back(cc);
    RegisterCameraController(*cc);
    CameraControllerAdded.Raise(cc);
}

void CameraManager::RemoveCameraController(CameraController* cc) {
    const int index = GetCameraControllerIndex(cc);
    if (index < 0) {
        return;
    }
    _cameraControllers.erase(_cameraControllers.begin() + index);
    UnregisterCameraController(*cc);
    CameraControllerRemoved.Raise(cc);
    if (cc == _cameraControllerMain) {
        SetMainCameraController(index);
    }
}

void CameraManager::SetMainCameraController(int index) {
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
    SetMainCameraController(GetCameraControllerIndex(_cameraControllerMain) + 1);
}

void CameraManager::PreviousCamera() {
    CleanCameraControllers();
    const int index = GetCameraControllerIndex(_cameraControllerMain);
    const int count = static_cast<int>(_cameraControllers.size());
    SetMainCameraController(index < 0 ? 0 : MathHelper::Mod(index - 1, count));
}

void CameraManager::SetActiveSecondaryCameraController(int index, bool isActive) {
    if (CameraController* cc = CleanAndPick(index)) {
        cc->SetEnable(isActive);
    }
}

void CameraManager::SetActiveAll(bool isActive) {
    CleanCameraControllers();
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
    return IndexWhere([=](const CameraController& listed) { return &listed == cc; });
}

void CameraManager::Cleanup() {
    for (CameraController* cc : std::exchange(_cameraControllers, {})) {
        if (cc) {
            UnregisterCameraController(*cc);
        }
    }
    SetCameraControllerMain(nullptr);
    SingletonPlain::Cleanup();
}

void CameraManager::CleanCameraControllers() {
    std::erase_if(_cameraControllers, IsGone);
}

void CameraManager::CleanCameraControllers(int& index) {
    const auto before = std::clamp<std::ptrdiff_t>(index, 0, std::ssize(_cameraControllers));
    index -= static_cast<int>(
        std::count_if(_cameraControllers.begin(), _cameraControllers.begin() + before, IsGone));
    CleanCameraControllers();
}

CameraController* CameraManager::CleanAndPick(int index) {
    CleanCameraControllers(index);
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
    if (!enabled && cc == _cameraControllerMain) {
        SetCameraControllerMain(nullptr);
    }
}

void CameraManager::HandleCameraControllerDestroyed(platform::Object* sender) {
    RemoveCameraController(dynamic_cast<CameraController*>(sender));
}

}
