#pragma once

#include "platform/video/MediaTrack.h"

namespace orvanta::platform {

/// The loudspeaker, as a queue of sound. On a machine without one it swallows what it is given.
class SoundOutput {
public:
    SoundOutput();
    ~SoundOutput();
    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;

    void Queue(const SoundChunk& chunk);
    void SetPaused(bool paused);
    void Clear();

private:
    bool _driverStarted = false;
    std::uint32_t _device = 0;
};

}
