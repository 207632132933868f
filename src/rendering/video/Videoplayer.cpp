/*
 * Hands a packaged movie file to the platform's full-screen view and reports the movie's state to
 * listeners. SetVideoMobile clears earlier routines through Restart, then starts PlayFullScreen,
 * which raises Load and Play, opens the movie and raises Stop and End two frame ends later.
 * Deactivated raises those last two itself if the object is switched off first;
 * _reportingFullScreen tells the two methods which of them still owes the reports. The setters for
 * texture, time and duration store their value first and raise the matching event afterwards.
 */
#include "rendering/video/Videoplayer.h"

#include "core/components/RoutineHelper.h"
#include "core/io/FileIOHelper.h"
#include "platform/base/Log.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/render/texture/Texture.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/Opener.h"
#include "platform/video/FullScreenMovie.h"

#include <utility>

namespace orvanta {

void Videoplayer::SetVideo(const VideoPlayerItem& item, bool autoplay) {
    // Of the item, only the asset name is read here; its texture, URL and duration override are
    // not applied.
    SetVideoMobile(item._sMovieStreamingAssetName, autoplay);
}

void Videoplayer::SetVideo(platform::Texture* texture, bool autoplay) {
    SetMovieTexture(texture);
    if (!autoplay) {
        Restart();
    }
}

void Videoplayer::SetVideoMobile(const std::string& path, bool) {
    Restart();
    RoutineHelper::StartRoutine(this, PlayFullScreen(path));
}

void Videoplayer::SetVideoURL(const std::string& address, bool) {
    const std::string location = FileIOHelper::GetStreamingAssetsPath(address);
    // Both system player kinds take this branch: the file goes to the platform and the movie state
    // and running routines stay as they were.
    if (_moviePlaybackType != EMoviePlaybackType::DefaultPlayer) {
        platform::Opener::OpenFile(FileIOHelper::ToLocalPath(location));
        return;
    }
    Restart();
    Log::Info("Videoplayer.LoadMovieTexture: file:///{}", location);
    SetMovieState(EMovieState::None);
}

void Videoplayer::SetMovieTexture(platform::Texture* value) {
    // Stored first, so the reports raised by the next two calls already go by the new texture.
    // Listeners of _onMovieChanged run last and find the override at -1 and the state at None.
    _textureMovie = value;
    SetDurationOverride(-1);
    SetMovieState(EMovieState::None);
    _onMovieChanged.Raise(this, value);
}

void Videoplayer::SetMovieState(EMovieState value) {
    // There is no check for an unchanged value: setting None twice raises the event twice.
    _movieState = value;
    ReportMovieStateChanged();
}

float Videoplayer::TimeCurrent() const {
    return _textureMovie ? _fMovieTime : -1;
}

void Videoplayer::SetTimeCurrent(float seconds) {
    // The exchange stores before it compares, so the report carries the new time. Going from 5 to
    // 5 raises nothing; going from -1 to 5 raises the event, but without a texture the time in it
    // is still -1.
    if (std::exchange(_fMovieTime, seconds) != seconds) {
        ReportMovieTimeChanged();
    }
}

void Videoplayer::SetDurationOverride(float value) {
    if (std::exchange(_fMovieDurationOverride, value) != value) {
        ReportMovieTimeChanged();
    }
}

void Videoplayer::TogglePlayPause() {
    // Only the case without a texture acts, and it reports None even if the state was None
    // already.
    if (!_textureMovie) {
        SetMovieState(EMovieState::None);
    }
}

void Videoplayer::Update() {
    // A Play state, whoever set it, becomes End at the next update.
    if (_movieState == EMovieState::Play) {
        SetMovieState(EMovieState::End);
    }
}

// Stops the earlier routine so that its pending Stop and End cannot arrive among the reports of
// the next movie.
void Videoplayer::Restart() {
    Owner().SetActive(true);
    StopAllRoutines();
}

// Testing the flag also clears it, so a second deactivation does not report Stop and End again.
void Videoplayer::Deactivated() {
    // The movie shows by itself; what is left of its reports comes now.
    if (std::exchange(_reportingFullScreen, false)) {
        SetMovieState(EMovieState::Stop);
        SetMovieState(EMovieState::End);
    }
}

// The path is taken by value because a coroutine can outlive the string its caller passed.
Routine Videoplayer::PlayFullScreen(std::string path) {
    _reportingFullScreen = true;
    SetMovieState(EMovieState::Load);
    const std::string location = FileIOHelper::GetStreamingAssetsPath(path);
    Log::Info("Videoplayer.SetVideoMobile: {}", location);
    SetMovieState(EMovieState::Play);
    platform::FullScreenMovie::Play(FileIOHelper::ToLocalPath(location));
    co_await EndOfFrame();
    co_await EndOfFrame();
    // Cleared before the last two reports: a listener that deactivates the object on Stop would
    // otherwise make Deactivated raise both again.
    _reportingFullScreen = false;
    SetMovieState(EMovieState::Stop);
    SetMovieState(EMovieState::End);
}

void VideoPlayerItem::Describe(platform::TypeBuilder<VideoPlayerItem>& type) {
    type.Field("_sID", &VideoPlayerItem::_sID)
        .Field("_textureMovie", &VideoPlayerItem::_textureMovie)
        .Field("_sMovieURL", &VideoPlayerItem::_sMovieURL)
        .Field("_sMovieStreamingAssetName", &VideoPlayerItem::_sMovieStreamingAssetName)
        .Field("_fDurationOverride", &VideoPlayerItem::_fDurationOverride);
}

void Videoplayer::Describe(platform::TypeBuilder<Videoplayer>& type) {
    // Duration and IsPlaying are registered with a getter alone, since both are computed and have
    // nothing to set.
    type.Field("_moviePlaybackType", &Videoplayer::_moviePlaybackType)
        .Field("_onMovieChanged", &Videoplayer::_onMovieChanged)
        .Field("_onMovieStateChanged", &Videoplayer::_onMovieStateChanged)
        .Field("_onMovieTimeChanged", &Videoplayer::_onMovieTimeChanged)
        .Property("MovieTexture", &Videoplayer::MovieTexture, &Videoplayer::SetMovieTexture)
        .Property("MovieState", &Videoplayer::MovieState, &Videoplayer::SetMovieState)
        .Property("TimeCurrent", &Videoplayer::TimeCurrent, &Videoplayer::SetTimeCurrent)
        .Property("DurationOverride", &Videoplayer::DurationOverride,
                  &Videoplayer::SetDurationOverride)
        .Property("Duration", &Videoplayer::Duration)
        .Property("IsPlaying", &Videoplayer::IsPlaying)
        .Handler("SetVideoMobile", &Videoplayer::SetVideoMobile)
        .Handler("SetVideoURL", &Videoplayer::SetVideoURL)
        .Handler("ReportMovieStateChanged", &Videoplayer::ReportMovieStateChanged)
        .Handler("ReportMovieTimeChanged", &Videoplayer::ReportMovieTimeChanged)
        .Handler("TogglePlayPause", &Videoplayer::TogglePlayPause)
        .Handler("Play", &Videoplayer::Play)
        .Handler("Pause", &Videoplayer::Pause)
        .Handler("Stop", &Videoplayer::Stop);
}

}
