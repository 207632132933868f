#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace orvanta::platform {

class Icon;
class Slider;
class VideoPlayer;

/// A video over everything else, fitted on black and with its controls, until it ends, fails or is
/// closed. Its looks are those of templates/video/full-screen.
class FullScreenMovie final : public Component {
public:
    /// Takes the place of a movie that is still showing.
    static void Play(const std::string& url);

    void TogglePause();
    /// From 0 at the start to 1 at the end.
    void Seek(float share);
    void Close();

    void Update() override;

    static void Describe(platform::TypeBuilder<FullScreenMovie>& type);

private:
    Ref<VideoPlayer> _player;
    Ref<Slider> _position;
    Ref<Icon> _transportIcon;
};

}
