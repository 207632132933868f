/*
 * Instantiates the packaged template, starts its player on the address and destroys the whole
 * object when the video ends, fails or is closed. The player holds the playback state; the
 * controls are forwarded to it, and each update copies its time and play state back to the slider
 * and the icon.
 */
#include "platform/video/FullScreenMovie.h"

#include "platform/base/Log.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/AssetSource.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/graphics/Icon.h"
#include "platform/video/VideoPlayer.h"

namespace orvanta::platform {

void FullScreenMovie::Play(const std::string& url) {
    if (auto* showing = FindComponent<FullScreenMovie>()) {
        showing->Close();
    }
    const Shared<Template> view =
        AssetSource::Packaged().Load<Template>("templates/video/full-screen.json");
    SceneObject* root = view ? Instantiate(view->Root()) : nullptr;
    if (!root) {
        return;
    }
    root->KeepAcrossSceneLoads();

    const Ref<FullScreenMovie> movie = root->GetComponent<FullScreenMovie>();
    VideoPlayer& player = *movie->_player;
    // Both listeners are added before SetUrl and Play, so that no report is missed. Having an
    // error listener also stops the player from logging the message itself.
    player.LoopPointReached().Add(movie.Get(), &FullScreenMovie::Close);
    player.ErrorReceived().Add(movie.Get(), [movie](VideoPlayer*, const std::string& message) {
        Log::Error("[FullScreenMovie] {}", message);
        movie->Close();
    });
    player.SetUrl(url);
    player.Play();
}

void FullScreenMovie::TogglePause() {
    if (_player->IsPlaying()) {
        _player->Pause();
    } else {
        _player->Play();
    }
}

void FullScreenMovie::Seek(float share) {
    // A share of 0.25 in a 120 s video seeks to 30 s. Until the player is prepared the duration is
    // 0, and so is the target.
    _player->SetTime(share * _player->Info().duration);
}

void FullScreenMovie::Close() {
    Destroy(&Owner());
}

void FullScreenMovie::Update() {
    const double duration = _player->Info().duration;
    _position->SetValueSilently(duration > 0 ? static_cast<float>(_player->Time() / duration) : 0);
    _transportIcon->SetName(_player->IsPlaying() ? "pause" : "play");
}

void FullScreenMovie::Describe(platform::TypeBuilder<FullScreenMovie>& type) {
    type.Field("_player", &FullScreenMovie::_player)
        .Field("_position", &FullScreenMovie::_position)
        .Field("_transportIcon", &FullScreenMovie::_transportIcon)
        .Handler("TogglePause", &FullScreenMovie::TogglePause)
        .Handler("Seek", &FullScreenMovie::Seek)
        .Handler("Close", &FullScreenMovie::Close);
}

}
