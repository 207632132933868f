#pragma once

#include "platform/base/Event.h"

namespace orvanta {

/// Of a video, and of the energy day's clock.
enum class VideoPlayerState { Unset = 0, Stop = 1, Pause = 2, Play = 3 };

using VideoPlayerStateArgumentEvent = Event<VideoPlayerState>;

}
