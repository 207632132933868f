#pragma once

#include "platform/video/MediaTrack.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace orvanta::platform {

/// Opens and decodes one video on a thread of its own, a few pictures and a second of sound ahead
/// of whoever takes them. No call waits for the decoder.
class VideoStream {
public:
    explicit VideoStream(std::string url);
    ~VideoStream();

    /// Nothing until the file is open and its first picture is decoded.
    std::optional<VideoInfo> Info() const;
    /// Why decoding stopped for good, if it did.
    std::optional<std::string> Error() const;

    /// Drops what was decoded and goes on from `time`.
    void Seek(double time);
    /// Takes all pictures due by `time` and answers the newest. The first picture after opening or
    /// seeking is always due.
    std::optional<VideoFrame> TakePicture(double time);
    /// Takes the sound that starts before `time`.
    std::vector<SoundChunk> TakeSound(double time);
    /// Whether the last picture has been taken.
    bool Ended() const;

private:
    void Decode(const std::string& url);
    bool WantsPicture() const;
    bool WantsSound() const;

    mutable std::mutex _mutex;
    std::condition_variable _wake;
    std::atomic<bool> _cancelled = false;
    std::optional<VideoInfo> _info;
    std::optional<std::string> _error;
    std::optional<double> _seekRequest;
    std::deque<VideoFrame> _pictures;
    std::deque<SoundChunk> _sound;
    bool _picturesEnded = false;
    bool _soundEnded = false;
    bool _firstPictureDue = true;
    std::thread _worker;
};

}
