/*
 * Puts scene objects on the raycaster's block lists and takes them off again. One component does
 * this for its own object as it is activated and deactivated, waiting for a parent if there is
 * none yet; the other does it for lists set up in the scene, from its first update or through its
 * handlers. The raycaster copies what it is given, so both keep their own lists to name what to
 * remove.
 */
#include "ui/blocking/UIBlockable.h"

#include "platform/reflect/TypeBuilder.h"
#include "ui/blocking/UIRaycaster.h"

#include <algorithm>

namespace orvanta {

void UIBlockable::Activated() {
    if (Owner().Parent()) {
        Register();
    } else {
        _waitRoutine = StartRoutine(RegisterOnceParented());
    }
}

void UIBlockable::Deactivated() {
    // Stopped first, or an object deactivated before it got a parent could still register later.
    _waitRoutine.Stop();
    Unregister();
}

Routine UIBlockable::RegisterOnceParented() {
    co_await Until([this] { return Owner().Parent() != nullptr; });
    Register();
}

void UIBlockable::Register() {
    // Takes the object off the list of its earlier canvas before the canvas is looked up again, as
    // it may have moved since.
    Unregister();
    UIRaycaster* raycaster = UIRaycaster::Instance();
    if (!raycaster) {
        return;
    }
    UIBlockList list{nullptr, {&Owner()}};
    list.AutoFix();
    if (list.Validate()) {
        // Kept with the canvas found now, so that Unregister names the same list after the object
        // has moved.
        _uiBlockList = list;
        raycaster->AddUIBlockList(list);
    }
}

void UIBlockable::Unregister() {
    if (UIRaycaster* raycaster = UIRaycaster::InstanceQuery(); raycaster && _uiBlockList) {
        raycaster->RemoveUIBlockList(*_uiBlockList);
    }
}

void UIBlockable::Describe(platform::TypeBuilder<UIBlockable>& type) {
    type.Handler("Register", &UIBlockable::Register)
        .Handler("Unregister", &UIBlockable::Unregister);
}

void UIBlockableMultiple::FirstUpdate() {
    if (!UIRaycaster::Instance()) {
        platform::Destroy(this);
        return;
    }
    // Fixing comes before validation, so that a missing canvas which AutoFix can find is not
    // logged as a fault.
    if (_bAutoFix) {
        AutoFixBlockList();
    }
    Validate();
    if (_bRegisterOnStart) {
        Register();
    }
    SetEnabled(false);
}

void UIBlockableMultiple::Register() {
    for (const UIBlockList& list : _blockLists) {
        if (UIRaycaster* raycaster = UIRaycaster::Instance()) {
            raycaster->AddUIBlockList(list);
        }
    }
}

void UIBlockableMultiple::Unregister() {
    for (const UIBlockList& list : _blockLists) {
        if (UIRaycaster* raycaster = UIRaycaster::Instance()) {
            raycaster->RemoveUIBlockList(list);
        }
    }
}

void UIBlockableMultiple::AutoFixBlockList() {
    std::ranges::for_each(_blockLists, &UIBlockList::AutoFix);
}

void UIBlockableMultiple::Validate() {
    std::ranges::for_each(_blockLists, &UIBlockList::Validate);
}

void UIBlockableMultiple::Describe(platform::TypeBuilder<UIBlockableMultiple>& type) {
    type.Field("_blockLists", &UIBlockableMultiple::_blockLists)
        .Field("_bRegisterOnStart", &UIBlockableMultiple::_bRegisterOnStart)
        .Field("_bAutoFix", &UIBlockableMultiple::_bAutoFix)
        .Handler("Register", &UIBlockableMultiple::Register)
        .Handler("Unregister", &UIBlockableMultiple::Unregister)
        .Handler("AutoFixBlockList", &UIBlockableMultiple::AutoFixBlockList)
        .Handler("Validate", &UIBlockableMultiple::Validate);
}

}
