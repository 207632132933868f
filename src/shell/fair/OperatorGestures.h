#pragma once

#include "input_camera/input/InputEventArgs.h"
#include "platform/scene/Component.h"

namespace orvanta {

struct PointerUpEventArgs;

/// A hidden switch for the stand's staff: with three fingers kept down, the fifth taps so many
/// times.
class FiveFingerTap final : public platform::Component {
public:
    void Update() override;

    static void Describe(platform::TypeBuilder<FiveFingerTap>& type);

private:
    int _count = 8;
    Event<> _triggered;
    int _currentCount = 0;
};

/// The same for a mouse: with some buttons held, another is clicked so many times.
class MouseLeftDownRightCount final : public platform::Component {
public:
    void FirstUpdate() override;
    void Removed() override;

    static void Describe(platform::TypeBuilder<MouseLeftDownRightCount>& type);

private:
    void HandlePointerUp(platform::Object* sender, PointerUpEventArgs& up);

    int _count = 8;
    EPointerID _idsHold = EPointerID::PointerIDNone;
    EPointerID _idTrigger = EPointerID::PointerIDNone;
    Event<> _triggered;
    int _inputRegisterOrder = -20000;
    int _currentCount = 0;
};

}
