/*
 * A worker thread fills two queues, one of pictures and one of sound chunks, and callers empty
 * them. One mutex guards the queues, the end flags, the seek request and the error; the worker
 * lets go of it while it reads or seeks in the file. Taking an item or seeking wakes the worker,
 * which sleeps when neither queue wants more.
 */
#include "platform/video/VideoStream.h"

#include <utility>

namespace orvanta::platform {
namespace {

constexpr std::size_t kPicturesAhead = 6;
constexpr std::size_t kSoundChunksAhead = 48;
// However large the pictures or the chunks, no more than about this is read ahead, yet at least one
// of each.
constexpr std::size_t kPictureBytesAhead = std::size_t{96} << 20;
constexpr double kSoundSecondsAhead = 1;

std::size_t BytesOf(const std::deque<VideoFrame>& pictures) {
    std::size_t bytes = 0;
    for (const VideoFrame& frame : pictures) {
        bytes += frame.picture.Bytes().size();
    }
    return bytes;
}

double SecondsOf(const std::deque<SoundChunk>& sound) {
    double seconds = 0;
    for (const SoundChunk& chunk : sound) {
        seconds += chunk.Duration();
    }
    return seconds;
}

}

// The thread starts inside this initializer and uses the other members at once, so `_worker` has
// to stay the last member declared.
VideoStream::VideoStream(std::string url)
    : _worker([this, url = std::move(url)] {
          try {
              Decode(url);
          } catch (const std::exception& failure) {
              const std::lock_guard lock(_mutex);
              _error = failure.what();
          }
      }) {}

VideoStream::~VideoStream() {
    {
        // Set under the mutex so that the worker cannot test the flag, miss the change and then
        // sleep through the notification.
        const std::lock_guard lock(_mutex);
        _cancelled = true;
    }
    _wake.notify_one();
    _worker.join();
}

std::optional<VideoInfo> VideoStream::Info() const {
    const std::lock_guard lock(_mutex);
    return _info;
}

std::optional<std::string> VideoStream::Error() const {
    const std::lock_guard lock(_mutex);
    return _error;
}

// An item being read at this moment arrives later and is dropped, because the worker finds
// `_seekRequest` set. Of two seeks that come before the worker looks, the later one wins.
void VideoStream::Seek(double time) {
    const std::lock_guard lock(_mutex);
    _seekRequest = time;
    _pictures.clear();
    _sound.clear();
    _picturesEnded = false;
    _soundEnded = false;
    _firstPictureDue = true;
    _wake.notify_one();
}

std::optional<VideoFrame> VideoStream::TakePicture(double time) {
    const std::lock_guard lock(_mutex);
    std::optional<VideoFrame> newest;
    // An empty queue ends the test before the exchange, so the flag survives until a picture is
    // there. With pictures at 0, 0.04, 0.08 and 0.12 and a time of 0.1, three leave the queue and
    // the one at 0.08 is answered.
    while (!_pictures.empty() &&
           (std::exchange(_firstPictureDue, false) || _pictures.front().time <= time)) {
        newest = std::move(_pictures.front());
        _pictures.pop_front();
        _wake.notify_one();
    }
    return newest;
}

std::vector<SoundChunk> VideoStream::TakeSound(double time) {
    const std::lock_guard lock(_mutex);
    std::vector<SoundChunk> due;
    while (!_sound.empty() && _sound.front().time < time) {
        due.push_back(std::move(_sound.front()));
        _sound.pop_front();
        _wake.notify_one();
    }
    return due;
}

bool VideoStream::Ended() const {
    // An empty queue alone may just mean that the worker is behind, so the end flag is needed too.
    const std::lock_guard lock(_mutex);
    return _picturesEnded && _pictures.empty();
}

// The caller holds the mutex. The bytes are tested before a picture is added, so the last one may
// pass the limit: with pictures of 40 MiB, two make 80, a third is still read, and reading stops
// at 120.
bool VideoStream::WantsPicture() const {
    return !_picturesEnded && _pictures.size() < kPicturesAhead &&
           (_pictures.empty() || BytesOf(_pictures) < kPictureBytesAhead);
}

bool VideoStream::WantsSound() const {
    return !_soundEnded && _sound.size() < kSoundChunksAhead &&
           (_sound.empty() || SecondsOf(_sound) < kSoundSecondsAhead);
}

void VideoStream::Decode(const std::string& url) {
    // Each track reads the file by itself, so neither starves however the two are interleaved.
    MediaTrack pictures(url, MediaTrack::Kind::Picture, _cancelled);
    MediaTrack sound(url, MediaTrack::Kind::Sound, _cancelled);
    std::optional<VideoFrame> first = pictures.ReadPicture();
    if (!first) {
        throw MediaError("The file holds no picture");
    }

    std::unique_lock lock(_mutex);
    _info = pictures.Info();
    if (!_seekRequest) {
        _pictures.push_back(std::move(*first));
    }

    // What was read while a seek came in belongs to the old position and is dropped.
    const auto readInto = [&](auto& queue, bool& ended, auto read) {
        lock.unlock();
        auto item = read();
        lock.lock();
        if (_seekRequest) {
            return;
        }
        ended = !item;
        if (item) {
            queue.push_back(std::move(*item));
        }
    };

    // Sound that runs low, under 24 chunks and under half a second, goes before pictures. After
    // that pictures fill up, and then sound does.
    while (!_cancelled) {
        // Taking the request also clears it, so a seek that arrives while the tracks move is seen
        // on the next round.
        if (const std::optional<double> time = std::exchange(_seekRequest, std::nullopt)) {
            lock.unlock();
            pictures.Seek(*time);
            sound.Seek(*time);
            lock.lock();
        } else if (WantsSound() && ((_sound.size() < kSoundChunksAhead / 2 &&
                                     SecondsOf(_sound) < kSoundSecondsAhead / 2) ||
                                    !WantsPicture())) {
            readInto(_sound, _soundEnded, [&] { return sound.ReadSound(); });
        } else if (WantsPicture()) {
            readInto(_pictures, _picturesEnded, [&] { return pictures.ReadPicture(); });
        } else {
            // A wake-up without cause does no harm, as the loop tests everything again.
            _wake.wait(lock);
        }
    }
}

}
