#pragma once

#include "platform/render/texture/Picture.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace orvanta::platform {

/// A media file that cannot be opened or decoded.
class MediaError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct VideoInfo {
    int width = 0;
    int height = 0;
    float frameRate = 0;
    std::uint64_t frameCount = 0;
    double duration = 0;
};

struct VideoFrame {
    double time = 0;
    Picture picture;
};

/// A run of interleaved stereo samples.
struct SoundChunk {
    static constexpr int kSampleRate = 48000;
    static constexpr int kChannels = 2;

    double time = 0;
    std::vector<float> samples;

    double Duration() const { return double(samples.size()) / (kSampleRate * kChannels); }
};

/// Blocking reader of the picture or the sound track of a file or an http(s) address. Times are
/// seconds from the start of the file. Every operation throws MediaError when it fails.
class MediaTrack {
public:
    enum class Kind { Picture, Sound };

    /// Raising `cancelled` from another thread interrupts a blocked read.
    MediaTrack(const std::string& url, Kind kind, const std::atomic<bool>& cancelled);
    ~MediaTrack();

    /// False when the file has no track of this kind; it then reads as empty.
    bool Exists() const;
    VideoInfo Info() const;

    /// The next picture or chunk read is the one that covers `time`.
    void Seek(double time);
    /// Nothing at the end of the track.
    std::optional<VideoFrame> ReadPicture();
    std::optional<SoundChunk> ReadSound();

private:
    struct State;
    std::unique_ptr<State> _state;
};

}
