#pragma once

#include "platform/scene/Component.h"
#include "rendering/video/Videoplayer.h"

#include <string>
#include <vector>

namespace orvanta {

class UIVideoPlayer;

/// A list of videos for the older player. An index or ID that it does not have plays nothing.
class VideoArchive final : public platform::Component {
public:
    void Play(int index, bool autoplay);
    void Play(const std::string& id, bool autoplay);
    /// After the last comes the first.
    void PlayNext(bool autoplay);

    static void Describe(platform::TypeBuilder<VideoArchive>& type);

private:
    Ref<Videoplayer> _videoPlayer;
    Ref<UIVideoPlayer> _uiVideoPlayer;
    std::vector<VideoPlayerItem> _videoPlayerItems;
    int _iIndex = 0;
};

}
