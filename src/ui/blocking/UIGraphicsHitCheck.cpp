/*
 * Turns pointer presses into hit or miss events for a set of UI objects. The first update builds
 * the block list, and the handler tests presses against it. The handler is registered on
 * activation and again on the first update, so a press that comes between the two finds no list
 * and raises nothing.
 */
#include "ui/blocking/UIGraphicsHitCheck.h"

#include "input_camera/input/InputProcessor.h"
#include "platform/reflect/TypeBuilder.h"

namespace orvanta {

void UIGraphicsHitCheck::FirstUpdate() {
    // A copy, so that objects that content writes later never reach the test unchecked.
    UIBlockList list{nullptr, _gos};
    list.AutoFix();
    if (list.Validate()) {
        _blockList = list;
    }
    Register();
}

void UIGraphicsHitCheck::Register() {
    // Activation and the first update both register, so the earlier registration goes first, or
    // one press might raise its event twice.
    Unregister();
    if (InputProcessor* input = InputProcessor::Instance()) {
        input->RegisterPointerDown({this, &UIGraphicsHitCheck::HandlePointerDownEvent},
                                   _iEventReceiveOrder, _eventReceiveMode);
    }
}

void UIGraphicsHitCheck::Unregister() {
    if (InputProcessor* input = InputProcessor::InstanceQuery()) {
        input->UnregisterPointerDown({this, &UIGraphicsHitCheck::HandlePointerDownEvent});
    }
}

void UIGraphicsHitCheck::HandlePointerDownEvent(platform::Object*, PointerDownEventArgs& args) {
    if (_blockList) {
        (_blockList->IsHit(args.PositionPointer) ? _onHit : _onMiss).Raise();
    }
}

void UIGraphicsHitCheck::Describe(platform::TypeBuilder<UIGraphicsHitCheck>& type) {
    type.Field("_iEventReceiveOrder", &UIGraphicsHitCheck::_iEventReceiveOrder)
        .Field("_eventReceiveMode", &UIGraphicsHitCheck::_eventReceiveMode)
        .Field("_gos", &UIGraphicsHitCheck::_gos)
        .Field("_onHit", &UIGraphicsHitCheck::_onHit)
        .Field("_onMiss", &UIGraphicsHitCheck::_onMiss)
        .Handler("Register", &UIGraphicsHitCheck::Register)
        .Handler("Unregister", &UIGraphicsHitCheck::Unregister);
}

}
