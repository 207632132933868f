/*
 * Saves and recalls camera views with the digit keys. FirstUpdate gives each controller listed at
 * that time its own set of slots and registers one handler for the release of ten keys.
 * HandleKeyEvent turns the key into a slot and the modifier into save or load, and AccessState
 * carries that out on the current controller. Controllers that join the manager later have no
 * slots, and keys pressed for them are ignored.
 */
#include "input_camera/diagnostics/CameraStateHolder.h"

#include "core/transition/InterpolationHelpers.h"
#include "core/values/EnumHelper.h"
#include "input_camera/controller/CameraManager.h"
#include "input_camera/input/InputProcessor.h"
#include "platform/base/Log.h"
#include "platform/reflect/TypeBuilder.h"

namespace orvanta {
namespace {

constexpr int kFirstDigit = static_cast<int>(platform::KeyCode::Digit0);
constexpr float kSmoothTime = 0.25f;
constexpr float kMaxSpeed = 100.0f;

// Relies on the key codes of the digits being consecutive from Digit0 upwards; HandleKeyEvent
// reverses the same sum.
platform::KeyCode DigitKey(int digit) {
    return static_cast<platform::KeyCode>(kFirstDigit + digit);
}

bool IsSlot(int index) {
    return index >= 0 && index < CameraStateHolder::kSlotCount;
}

}

void CameraStateHolder::CameraStateHolderItem::SetState(int index,
                                                        std::shared_ptr<CameraState> state) {
    if (IsSlot(index)) {
        _states[index] = std::move(state);
    }
}

const CameraState* CameraStateHolder::CameraStateHolderItem::GetState(int index) const {
    // A slot that was never saved gives null as well, so the caller cannot tell it from an invalid
    // index.
    return IsSlot(index) ? _states[index].get() : nullptr;
}

void CameraStateHolder::FirstUpdate() {
    const CameraManager* manager = CameraManager::Instance();
    InputProcessor* input = InputProcessor::Instance();
    if (!manager || !input) {
        return;
    }
    for (const CameraController* controller : manager->CameraControllers()) {
        if (controller) {
            _dicCameraControllerStates.try_emplace(controller->InstanceId());
        }
    }
    for (int digit = 0; digit < kSlotCount; ++digit) {
        input->RegisterKey(EKeyState::KeyStateUp, DigitKey(digit),
                           {this, &CameraStateHolder::HandleKeyEvent});
    }
}

void CameraStateHolder::Removed() {
    InputProcessor* input = InputProcessor::InstanceQuery();
    for (int digit = 0; input && digit < kSlotCount; ++digit) {
        // Key state, key and handler repeat those of FirstUpdate, so that each registration has
        // its counterpart.
        input->UnregisterKey(EKeyState::KeyStateUp, DigitKey(digit),
                             {this, &CameraStateHolder::HandleKeyEvent});
    }
}

// Digit1 gives 1 - 1 = 0 and so the first slot, while Digit0 gives -1, which Mod wraps to 9, the
// last slot.
void CameraStateHolder::HandleKeyEvent(Object*, KeyEventArgs& e) {
    Log::Info("CameraStateHolder.HandleKeyEvent: {}", EnumHelper::EnumToText(e.KeyModifier));
    // The slots run along the keyboard's row, which ends with 0.
    const int slot = MathHelper::Mod(static_cast<int>(e.KeyCode) - kFirstDigit - 1, kSlotCount);
    // The flag test lets a save go through when other modifiers are held along with the save
    // modifier.
    AccessState(CameraManager::CurrentCameraController(), slot,
                HasFlag(e.KeyModifier, _keyModifierSave));
}

void CameraStateHolder::AccessState(CameraController* controller, int stateIndex, bool saveState) {
    // The contains test has to come before operator[] below, which would otherwise create an empty
    // set of slots for an unknown controller.
    if (!controller || !_dicCameraControllerStates.contains(controller->InstanceId())) {
        return;
    }
    CameraStateHolderItem& slots = _dicCameraControllerStates[controller->InstanceId()];
    if (saveState) {
        slots.SetState(stateIndex, controller->GetCameraState());
    } else {
        CameraManager* manager = CameraManager::Instance();
        if (_bSwitchCameraOnStateLoad && manager) {
            manager->SetMainCameraController(controller);
        }
        const auto pattern = NullInterpolationHelper::GetSmoothDampInterpolation(
            kSmoothTime, kMaxSpeed, 0.0f, InterpolationValueType::Default);
        controller->SetCameraState(slots.GetState(stateIndex), pattern.get());
    }
    Log::Info("CameraStateHolder.AccessState: state {} {}", stateIndex,
              saveState ? "saved" : "loaded");
}

void CameraStateHolder::Describe(platform::TypeBuilder<CameraStateHolder>& type) {
    type.Field("_keyModifierSave", &CameraStateHolder::_keyModifierSave)
        .Field("_bUseTransition", &CameraStateHolder::_bUseTransition)
        .Field("_bSwitchCameraOnStateLoad", &CameraStateHolder::_bSwitchCameraOnStateLoad)
        .Handler("HandleKeyEvent", &CameraStateHolder::HandleKeyEvent);
}

}
