/*
 * Blocks chosen pointer events that fall on UI. The component registers its items on the first
 * update and takes them off when it is removed. An item registers one handler per chosen event,
 * and the handlers pass a position to BlockOnHit, which consumes the event if HitCheck finds UI
 * there. The check is made anew for every event, so block lists registered later count as well.
 */
#include "ui/blocking/UIRaycasterInputPorcessorRegister.h"

#include "core/components/ComponentHelper.h"
#include "input_camera/input/InputHelper.h"
#include "input_camera/input/InputProcessor.h"
#include "platform/reflect/TypeBuilder.h"
#include "ui/blocking/UIRaycaster.h"

namespace orvanta {

namespace {

using Item = UIRaycasterInputPorcessorRegisterItem;

}

void Item::Register() {
    // Clears what an earlier call registered, so that calling twice does not leave double
    // handlers.
    Unregister();
    InputProcessor* input = InputProcessor::Instance();
    if (!input) {
        return;
    }
    using enum EUIRaycasterRegisterEvent;
    // The flags combine: a value of 5 is PointerDown and PointerDragStartPosition, 1 + 4, and
    // registers two handlers. With both drag flags, one drag event is tested at its start and at
    // the current position.
    if (HasFlag(_eventType, PointerDown)) {
        input->RegisterPointerDown({this, &Item::HandlePointerDown}, _iOrder);
    }
    if (HasFlag(_eventType, PointerUp)) {
        input->RegisterPointerUp({this, &Item::HandlePointerUp}, _iOrder);
    }
    if (HasFlag(_eventType, PointerDragStartPosition)) {
        input->RegisterPointerDrag({this, &Item::HandlePointerDragPositionStart}, _iOrder);
    }
    if (HasFlag(_eventType, PointerDragCurrentPosition)) {
        input->RegisterPointerDrag({this, &Item::HandlePointerDragPositionEnd}, _iOrder);
    }
    if (HasFlag(_eventType, PointerHold)) {
        input->RegisterPointerHold({this, &Item::HandlePointerHold}, _iOrder);
    }
}

void Item::Unregister() {
    if (InputProcessor* input = InputProcessor::InstanceQuery()) {
        // Takes off all five whatever the flags say, so that a change of _eventType since
        // registration leaves none behind.
        input->UnregisterPointerDown({this, &Item::HandlePointerDown}, _iOrder);
        input->UnregisterPointerUp({this, &Item::HandlePointerUp}, _iOrder);
        input->UnregisterPointerDrag({this, &Item::HandlePointerDragPositionStart}, _iOrder);
        input->UnregisterPointerDrag({this, &Item::HandlePointerDragPositionEnd}, _iOrder);
        input->UnregisterPointerHold({this, &Item::HandlePointerHold}, _iOrder);
    }
}

bool Item::HitCheck(Vector2 position) const {
    const UIRaycaster* raycaster = UIRaycaster::Instance();
    switch (_checkMode) {
        case EUIRaycasterMode::AnyUI:
            // Asks the event system, so this mode works without registered lists.
            return UIRaycaster::PointerOverAnyUI(position);
        case EUIRaycasterMode::RegsiteredRaycaster:
            return raycaster && raycaster->PointerOverRegisteredRaycaster(position);
        case EUIRaycasterMode::RegisteredSceneObject:
            return raycaster && raycaster->PointerOverBlockable(position);
    }
    return false;
}

void Item::BlockOnHit(ConsumableEventArgs& args, Vector2 position) {
    if (HitCheck(position)) {
        args.Consume(this, EEventPasshrough::Block);
    }
}

void Item::HandlePointerDown(platform::Object*, PointerDownEventArgs& args) {
    BlockOnHit(args, args.PositionPointer);
}

void Item::HandlePointerUp(platform::Object*, PointerUpEventArgs& args) {
    BlockOnHit(args, args.PositionPointer);
}

void Item::HandlePointerDragPositionStart(platform::Object*, PointerDragEventArgs& args) {
    // Tested where the drag began, so a drag from free space is not blocked on passing over UI,
    // and one that began on UI stays blocked after leaving it.
    BlockOnHit(args, args.PositionDragStart);
}

void Item::HandlePointerDragPositionEnd(platform::Object*, PointerDragEventArgs& args) {
    BlockOnHit(args, InputHelper::GetPointerPosition(args.Source));
}

void Item::HandlePointerHold(platform::Object*, PointerHoldEventArgs& args) {
    BlockOnHit(args, args.PositionPointer);
}

void Item::Describe(platform::TypeBuilder<Item>& type) {
    type.Field("_eventType", &Item::_eventType)
        .Field("_checkMode", &Item::_checkMode)
        .Field("_iOrder", &Item::_iOrder);
}

void UIRaycasterInputPorcessorRegister::FirstUpdate() {
    if (!_items) {
        ComponentHelper::ComponentDestroyDeleteEmptySceneObject(this, true, false);
        return;
    }
    for (const auto& item : *_items) {
        if (item) {
            item->Register();
        }
    }
}

void UIRaycasterInputPorcessorRegister::Removed() {
    if (!_items) {
        return;
    }
    // The handlers refer to items that die with this component, so they must be off the input
    // processor before that.
    for (const auto& item : *_items) {
        if (item) {
            item->Unregister();
        }
    }
}

void UIRaycasterInputPorcessorRegister::Describe(
    platform::TypeBuilder<UIRaycasterInputPorcessorRegister>& type) {
    type.Field("_items", &UIRaycasterInputPorcessorRegister::_items);
}

}
