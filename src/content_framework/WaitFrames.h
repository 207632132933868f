#pragma once

#include "platform/scene/Routine.h"

namespace orvanta {

/// Lets that many frames pass; none for 0 or less.
inline Routine WaitFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        co_await NextFrame();
    }
}

}
