/*
 * Queues 48 kHz stereo float sound on an SDL audio device. Without a driver or a device, _device
 * stays 0 and every operation does nothing, so callers need no check of their own.
 */
#include "platform/video/SoundOutput.h"

#include <SDL.h>

#include "platform/window/Window.h"

namespace orvanta::platform {
namespace {

constexpr Uint16 kDeviceBufferSamples = 1024;
// A clock that runs faster than the loudspeaker must not let the queue grow.
constexpr Uint32 kMaxQueuedBytes = SoundChunk::kSampleRate * SoundChunk::kChannels * sizeof(float);

bool StartDriver() {
    // An app that nobody sees is not heard either, unless the environment names a driver.
    if (!Window::Current() || Window::Current()->IsOffscreen()) {
        // The hint must be set before the audio subsystem starts, because that is when SDL chooses
        // its driver.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_DEFAULT);
    }
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

}

SoundOutput::SoundOutput() : _driverStarted(StartDriver()) {
    if (!_driverStarted) {
        return;
    }
    SDL_AudioSpec format = {};
    format.freq = SoundChunk::kSampleRate;
    format.format = AUDIO_F32SYS;
    format.channels = SoundChunk::kChannels;
    format.samples = kDeviceBufferSamples;
    // Allowing no format changes makes SDL convert where the hardware differs, so Queue can pass
    // samples on unchanged. The device opens paused and is silent until SetPaused(false).
    _device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
}

SoundOutput::~SoundOutput() {
    if (_device != 0) {
        SDL_CloseAudioDevice(_device);
    }
    if (_driverStarted) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SoundOutput::Queue(const SoundChunk& chunk) {
    // The limit is 384000 bytes, one second of sound. It is tested before adding, so the last
    // chunk may overshoot it; beyond that, chunks are dropped.
    if (_device != 0 && SDL_GetQueuedAudioSize(_device) < kMaxQueuedBytes) {
        SDL_QueueAudio(_device, chunk.samples.data(), Uint32(chunk.samples.size() * sizeof(float)));
    }
}

void SoundOutput::SetPaused(bool paused) {
    if (_device != 0) {
        SDL_PauseAudioDevice(_device, paused);
    }
}

void SoundOutput::Clear() {
    if (_device != 0) {
        SDL_ClearQueuedAudio(_device);
    }
}

}
