/*
 * Looks up the animator once, at the first update, and then fires its trigger and flips the label
 * on each call.
 */
#include "energy/staging/AnimatorPlayReverse.h"

#include "platform/animation/Animator.h"
#include "platform/scene/SceneObject.h"

namespace orvanta {

void AnimatorPlayReverse::FirstUpdate() {
    animator = Owner().GetComponent<platform::Animator>();
}

void AnimatorPlayReverse::PlayReverse() {
    // Without an animator the label is not flipped either.
    if (!animator) {
        return;
    }
    if (LabelKabelbaum) {
        LabelKabelbaum->SetActive(!LabelKabelbaum->Active());
    }
    animator->SetTrigger("play");
}

void AnimatorPlayReverse::Describe(platform::TypeBuilder<AnimatorPlayReverse>& type) {
    type.Field("LabelKabelbaum", &AnimatorPlayReverse::LabelKabelbaum)
        .Handler("PlayReverse", &AnimatorPlayReverse::PlayReverse);
}

}
