/*
 * Counts two gestures, each raising its own event when its count is reached. The touch version
 * looks at the touches in every update; the mouse version is called on pointer releases between
 * FirstUpdate and Removed. A broken gesture sets the count back to zero. Both compare for
 * equality, so going on past the target raises nothing more until a reset.
 */
#include "shell/fair/OperatorGestures.h"

#include "input_camera/input/InputProcessor.h"
#include "platform/input/Input.h"
#include "platform/reflect/TypeBuilder.h"

namespace orvanta {

void FiveFingerTap::Update() {
    constexpr std::size_t kRestingFingers = 3;
    constexpr std::size_t kTappingFinger = 4;
    const std::vector<platform::Touch>& touches = platform::Input::Touches();
    // Three or four touches leave the count alone, so the fifth finger can lift between taps.
    if (touches.size() < kRestingFingers) {
        _currentCount = 0;
    } else if (touches.size() > kTappingFinger &&
               touches[kTappingFinger].phase == platform::TouchPhase::Ended &&
               ++_currentCount == _count) {
        _triggered.Raise();
    }
}

void MouseLeftDownRightCount::FirstUpdate() {
    if (auto* input = InputProcessor::Instance()) {
        input->RegisterPointerUp({this, &MouseLeftDownRightCount::HandlePointerUp},
                                 _inputRegisterOrder, EEventReceive::Default,
                                 "MouseLeftDownRightCount");
    }
}

void MouseLeftDownRightCount::Removed() {
    if (auto* input = InputProcessor::InstanceQuery()) {
        input->UnregisterPointerUp({this, &MouseLeftDownRightCount::HandlePointerUp});
    }
}

void MouseLeftDownRightCount::HandlePointerUp(platform::Object*, PointerUpEventArgs& up) {
    // The release of another button, or one from another source, starts the count anew. All bits
    // of the hold mask are needed: with a mask of 5, IDs of 7 give 5 and count, while IDs of 3
    // give 1 and reset.
    if (up.Source != EPointerSource::PointerSourceMouse || up.IDActive != _idTrigger ||
        (up.IDs & _idsHold) != _idsHold) {
        _currentCount = 0;
    } else if (++_currentCount == _count) {
        _triggered.Raise();
    }
}

void FiveFingerTap::Describe(platform::TypeBuilder<FiveFingerTap>& type) {
    type.Field("_count", &FiveFingerTap::_count).Field("_triggered", &FiveFingerTap::_triggered);
}

void MouseLeftDownRightCount::Describe(platform::TypeBuilder<MouseLeftDownRightCount>& type) {
    type.Field("_count", &MouseLeftDownRightCount::_count)
        .Field("_idsHold", &MouseLeftDownRightCount::_idsHold)
        .Field("_idTrigger", &MouseLeftDownRightCount::_idTrigger)
        .Field("_triggered", &MouseLeftDownRightCount::_triggered)
        .Field("_inputRegisterOrder", &MouseLeftDownRightCount::_inputRegisterOrder);
}

}
