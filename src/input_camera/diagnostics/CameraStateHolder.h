#pragma once

#include "input_camera/controller/CameraController.h"

#include <map>

namespace orvanta {

/// Ten memory slots on the digit keys for each controller that the camera manager lists at its
/// first frame: a digit with the save modifier stores the current view, a plain one returns to it.
class CameraStateHolder final : public platform::Component {
public:
    static constexpr int kSlotCount = 10;

    class CameraStateHolderItem {
    public:
        /// An index that names no slot is ignored, or answered with null.
        void SetState(int index, std::shared_ptr<CameraState> state);
        const CameraState* GetState(int index) const;

    private:
        std::array<std::shared_ptr<CameraState>, kSlotCount> _states;
    };

    void FirstUpdate() override;
    void Removed() override;

    static void Describe(platform::TypeBuilder<CameraStateHolder>& type);

private:
    void HandleKeyEvent(Object* sender, KeyEventArgs& e);
    void AccessState(CameraController* controller, int stateIndex, bool saveState);

    EKeyModifier _keyModifierSave = EKeyModifier::KeyShift;
    /// Accepted in scene files; a load always uses the transition.
    bool _bUseTransition = true;
    bool _bSwitchCameraOnStateLoad = false;
    /// By the controller's number.
    std::map<int, CameraStateHolderItem> _dicCameraControllerStates;
};

}
