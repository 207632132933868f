#pragma once

#include "core/values/RefsInOrder.h"
#include "platform/scene/Component.h"

namespace orvanta {

namespace platform {
class Animator;
}

/// Draws the eye to the registered buttons, once in a scene, when the user has been idle.
class HighlightCircleController final : public platform::Component {
public:
    void Register(platform::Animator* animator);
    void Unregister(platform::Animator* animator);
    /// Sets the trigger "Animate" on each animator.
    void ShowHighlights();

    void FirstUpdate() override;
    void Removed() override;

    static void Describe(platform::TypeBuilder<HighlightCircleController>& type);

private:
    void OnIdleTimeUp();

    float _idleTime = 10;
    RefsInOrder<platform::Animator> _animators;
};

/// Registers a button's animator with the scene's highlight controller.
class HighlightCircleItem final : public platform::Component {
public:
    void Created() override;
    void Removed() override;

    static void Describe(platform::TypeBuilder<HighlightCircleItem>& type);

private:
    Ref<platform::Animator> _animator;
    Ref<HighlightCircleController> _controller;
};

}
