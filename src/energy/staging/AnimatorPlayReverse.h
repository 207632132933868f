#pragma once

#include "platform/scene/Component.h"

namespace orvanta {

namespace platform {
class Animator;
}

/// Sets the trigger "play" of the animator beside it, and shows or hides a label each time.
class AnimatorPlayReverse final : public platform::Component {
public:
    void PlayReverse();

    void FirstUpdate() override;

    static void Describe(platform::TypeBuilder<AnimatorPlayReverse>& type);

private:
    Ref<platform::SceneObject> LabelKabelbaum;
    Ref<platform::Animator> animator;
};

}
