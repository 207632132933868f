/*
 * Drives a VideoStream from the component's update: it waits for the file's information, moves a
 * clock, queues the sound slightly ahead of it and shows the picture that is due. Requests such as
 * Play and Seek mostly set flags, which Update answers later with events. A file is open while
 * _stream is set and prepared once _info is set; Close clears both. Listeners may call back into
 * the player, so state is settled before an event is raised and tested again after it.
 */
#include "platform/video/VideoPlayer.h"

#include "platform/base/Log.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/reflect/Wiring.h"
#include "platform/render/Graphics.h"
#include "platform/render/texture/RenderTexture.h"
#include "platform/render/texture/Texture.h"
#include "platform/render/texture/Texture2D.h"

#include <limits>
#include <utility>

namespace orvanta::platform {

namespace {

/// How far ahead of the picture the loudspeaker's queue is filled.
constexpr double kSoundLead = 0.25;
constexpr double kFrameTolerance = 1e-3;

}

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::SetUrl(const std::string& value) {
    if (value != _url) {
        Close();
        _url = value;
    }
}

void VideoPlayer::Prepare() {
    if (_stream) {
        return;
    }
    _stream = std::make_unique<VideoStream>(_url);
    _waiting = TakeWiredOrigin();
    // SetTime without an open file only stores the time, so it is passed to the stream here.
    if (_time > 0) {
        Seek(_time);
    }
}

void VideoPlayer::Play() {
    Prepare();
    if (_info && _stream->Ended() && _time >= _info->duration) {
        Seek(0);
    }
    if (!_playing) {
        _startPending = true;
        _waiting = TakeWiredOrigin();
    }
    _playing = true;
}

void VideoPlayer::Pause() {
    _playing = false;
    _startPending = false;
    // The next external time becomes a new starting point, so the time that passed during the
    // pause is not played.
    _externalTime.reset();
    if (_sound) {
        _sound->SetPaused(true);
    }
}

void VideoPlayer::Stop() {
    Pause();
    SetTime(0);
}

void VideoPlayer::SetTime(double value) {
    const double time = value > 0 ? std::min(value, _info ? _info->duration : value) : 0;
    if (time != _time) {
        Seek(time);
    }
}

std::int64_t VideoPlayer::Frame() const {
    const VideoInfo info = Info();
    // Keeps SetFrame and Frame in step: if frame 7 comes back from its time as 6.9999999, it still
    // counts as 7 and is not cut down to 6.
    const auto frame = static_cast<std::int64_t>(_time * info.frameRate + kFrameTolerance);
    // At the very end, 10 s at 25 frames a second would give frame 250, but the last one is 249.
    return info.frameCount > 0 ? std::min<std::int64_t>(frame, info.frameCount - 1) : frame;
}

void VideoPlayer::SetFrame(std::int64_t frame) {
    const float rate = Info().frameRate;
    SetTime(rate > 0 ? static_cast<double>(frame) / rate : 0);
}

void VideoPlayer::SetExternalTime(double seconds) {
    // Differences add up until the next update uses them: 5.0, 5.1 and 5.3 give a step of 0.3. The
    // first value adds nothing.
    _externalStep += seconds - _externalTime.value_or(seconds);
    _externalTime = seconds;
}

Texture* VideoPlayer::GetTexture() const {
    return _texture;
}

void VideoPlayer::SetTarget(RenderTexture* value) {
    _target = value;
}

void VideoPlayer::Update() {
    // A copy of its own, because the steps below may replace or release _waiting while this one is
    // in use.
    const std::shared_ptr<const WiredOrigin> waiting = _waiting;
    const ResumedWiring resumed(waiting);
    // Any listener may close the file, so each step looks again.
    if (const OptionalText error = _stream ? _stream->Error() : std::nullopt) {
        Fail(*error);
    }
    if (_stream && !_info) {
        CompletePreparation();
    }
    // _info is tested first, so a start asked for during preparation stays pending until the file
    // is ready.
    if (_info && std::exchange(_startPending, false)) {
        _started.Raise(this);
    }
    // The clock stands still during a seek, so that a slow one does not skip what follows the
    // target.
    if (_info && _playing && !_seeking) {
        Advance();
    }
    if (_info) {
        // Also runs while paused, so that a seek still shows its picture and completes.
        ShowDuePicture();
    }
    if (_info && _playing && _time >= _info->duration && _stream->Ended()) {
        ReachEnd();
    }
    if (!IsWaiting()) {
        _waiting.reset();
    }
}

void VideoPlayer::Close() {
    Pause();
    _stream.reset();
    _sound.reset();
    _info.reset();
    _time = 0;
    _seeking = false;
    _waiting.reset();
    if (std::exchange(_texture, nullptr)) {
        _textureChanged.Raise(nullptr);
    }
}

void VideoPlayer::Deactivated() {
    // Read before Close, which clears both fields.
    const bool preparing = _stream && !_info;
    Close();
    if (preparing) {
        _prepareCompleted.Raise(this);
    }
}

void VideoPlayer::Fail(const std::string& message) {
    // Closing comes first, so that a listener can open another file without having it closed again
    // here.
    Close();
    const std::string report = fmt::format("{} ({})", message, _url);
    if (!_errorReceived.HasListeners()) {
        Log::Error("[VideoPlayer] {}", report);
    }
    _errorReceived.Raise(this, report);
}

void VideoPlayer::CompletePreparation() {
    _info = _stream->Info();
    if (!_info) {
        return;
    }
    _texture = MakeShared<Texture2D>(_info->width, _info->height);
    // The texture is in place before either event, so listeners to both find it through
    // GetTexture.
    _textureChanged.Raise(_texture);
    _prepareCompleted.Raise(this);
}

void VideoPlayer::Advance() {
    const double step = _reference == TimeReference::External ? std::exchange(_externalStep, 0)
                                                              : Time::UnscaledDelta();
    if (step < 0) {
        // An external clock that ran backwards needs a seek, as the stream is read forwards.
        SetTime(_time + step);
        return;
    }
    _time += step;
    // A file that does not tell its length plays until its pictures run out.
    if (_info->duration > 0) {
        _time = std::min(_time, _info->duration);
    }
    for (const SoundChunk& chunk : _stream->TakeSound(_time + kSoundLead)) {
        if (!_sound) {
            _sound = std::make_unique<SoundOutput>();
        }
        // Drops sound that ended before this step began. With a step of 0.02 up to 10.02, a chunk
        // ending at 10.00 is left out, while one that reaches past it is queued whole.
        if (chunk.time + chunk.Duration() + step > _time) {
            _sound->Queue(chunk);
        }
    }
    if (_sound) {
        _sound->SetPaused(false);
    }
}

void VideoPlayer::ShowDuePicture() {
    const bool atEnd = _info->duration > 0 && _time >= _info->duration;
    // At the end there is no time limit, so that a last picture stamped at or after the stated
    // duration is still shown.
    std::optional<VideoFrame> frame =
        _stream->TakePicture(atEnd ? std::numeric_limits<double>::infinity() : _time);
    if (frame) {
        _texture->SetPicture(std::move(frame->picture));
        if (_target) {
            Graphics::Blit(_texture, _target);
        }
    }
    // A file may have no picture at the target, so the end of the stream completes a seek too. The
    // flag is cleared before the event, so a listener's new seek is kept.
    if (_seeking && (frame || _stream->Ended())) {
        _seeking = false;
        _seekCompleted.Raise(this);
    }
}

void VideoPlayer::ReachEnd() {
    if (_looping) {
        // Seeking before the event sets _seeking, which the test below reads as a sign to go on. A
        // listener's own seek has the same effect; otherwise playback pauses.
        Seek(0);
    }
    _loopPointReached.Raise(this);
    if (!_seeking) {
        Pause();
    }
}

void VideoPlayer::Seek(double time) {
    _time = time;
    // A step gathered before the seek belongs to the old position and would shift the new one.
    _externalStep = 0;
    if (_stream) {
        _stream->Seek(time);
        _seeking = true;
        _waiting = TakeWiredOrigin();
    }
    if (_sound) {
        _sound->Clear();
    }
}

void VideoPlayer::Describe(platform::TypeBuilder<VideoPlayer>& type) {
    // The registered names are plain strings, so renaming a member does not change them.
    type.Field("_url", &VideoPlayer::_url)
        .Field("_looping", &VideoPlayer::_looping)
        .Field("_target", &VideoPlayer::_target)
        .Field("PrepareCompleted", &VideoPlayer::_prepareCompleted)
        .Field("Started", &VideoPlayer::_started)
        .Field("SeekCompleted", &VideoPlayer::_seekCompleted)
        .Field("LoopPointReached", &VideoPlayer::_loopPointReached)
        .Field("ErrorReceived", &VideoPlayer::_errorReceived)
        .Field("TextureChanged", &VideoPlayer::_textureChanged)
        .Property("Url", &VideoPlayer::Url, &VideoPlayer::SetUrl)
        .Property("Looping", &VideoPlayer::Looping, &VideoPlayer::SetLooping)
        .Property("Time", &VideoPlayer::Time, &VideoPlayer::SetTime)
        .Property("Frame", &VideoPlayer::Frame, &VideoPlayer::SetFrame)
        .Property("Target", &VideoPlayer::Target, &VideoPlayer::SetTarget)
        .Property("IsPlaying", &VideoPlayer::IsPlaying)
        .Property("IsPrepared", &VideoPlayer::IsPrepared)
        .Handler("Prepare", &VideoPlayer::Prepare)
        .Handler("Play", &VideoPlayer::Play)
        .Handler("Pause", &VideoPlayer::Pause)
        .Handler("Stop", &VideoPlayer::Stop);
}

}
