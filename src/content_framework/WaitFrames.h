#pragma once

#include "platform/scene/Routine.h"
#include "platform/scene/SceneObject.h"

namespace orvanta {

/// Lets that many frames pass; none for 0 or less.
inline Routine WaitFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        co_await NextFrame();
    }
}

/// Whether the object has no parent or an active one, so that only its own switch may be off. A
/// delay of no frames needs no routine, and runs there even while that switch refuses to go on;
/// under an inactive parent it is left out, as any frame delay.
inline bool ParentActive(const platform::SceneObject& object) {
    const platform::SceneObject* parent = object.Parent();
    return !parent || parent->IsActiveInHierarchy();
}

}
