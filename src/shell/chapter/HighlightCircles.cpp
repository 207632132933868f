/*
 * Triggers an animation on registered buttons after the user has been idle for a set time. Each
 * HighlightCircleItem finds the scene's controller when created and enters its animator there; the
 * controller registers with InputIdle in its first update. When the time is up, it withdraws its
 * callback and sets the trigger on every animator that still exists.
 */
#include "shell/chapter/HighlightCircles.h"

#include "input_camera/input/InputIdle.h"
#include "platform/animation/Animator.h"
#include "platform/reflect/TypeBuilder.h"
#include "shell/FindOnce.h"

namespace orvanta {

void HighlightCircleController::Register(platform::Animator* animator) {
    _animators.Add(animator);
}

void HighlightCircleController::Unregister(platform::Animator* animator) {
    _animators.Remove(animator);
}

void HighlightCircleController::ShowHighlights() {
    for (platform::Animator* animator : _animators) {
        // An animator may be gone while its entry remains.
        if (animator) {
            animator->SetTrigger("Animate");
        }
    }
}

void HighlightCircleController::FirstUpdate() {
    if (auto* idle = InputIdle::Instance()) {
        idle->RegisterCallback(_idleTime, {this, &HighlightCircleController::OnIdleTimeUp}, false);
    }
}

void HighlightCircleController::Removed() {
    if (auto* idle = InputIdle::InstanceQuery()) {
        // Names the same time and handler as the registration, so _idleTime has to stay unchanged
        // in between.
        idle->UnregisterCallback(_idleTime, {this, &HighlightCircleController::OnIdleTimeUp});
    }
}

void HighlightCircleController::OnIdleTimeUp() {
    // This runs as InputIdle's own callback, hence the delayed form of unregistering. Withdrawing
    // it is what limits the highlights to one showing.
    InputIdle::Instance()->UnregisterCallbackDelayed(
        _idleTime, {this, &HighlightCircleController::OnIdleTimeUp});
    ShowHighlights();
}

void HighlightCircleItem::Created() {
    // Without a controller in the loaded scenes the item stays unregistered.
    if (FindOnce(_controller)) {
        _controller->Register(_animator);
    }
}

void HighlightCircleItem::Removed() {
    // No new lookup here: only the controller found at creation can hold the animator.
    if (_controller) {
        _controller->Unregister(_animator);
    }
}

void HighlightCircleController::Describe(platform::TypeBuilder<HighlightCircleController>& type) {
    type.Field("_idleTime", &HighlightCircleController::_idleTime)
        .Field("_animators", &HighlightCircleController::_animators)
        .Handler("Register", &HighlightCircleController::Register)
        .Handler("Unregister", &HighlightCircleController::Unregister)
        .Handler("ShowHighlights", &HighlightCircleController::ShowHighlights);
}

void HighlightCircleItem::Describe(platform::TypeBuilder<HighlightCircleItem>& type) {
    type.Field("_animator", &HighlightCircleItem::_animator);
}

}
