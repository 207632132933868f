#pragma once

namespace orvanta::platform {

/// Moves the window system's pending events into the input queue; call it before each frame. A
/// request to close the window asks the runtime to quit.
void PumpSystemEvents();

}
