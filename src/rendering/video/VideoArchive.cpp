#include "rendering/video/VideoArchive.h"

#include "core/math/MathHelper.h"
#include "platform/reflect/TypeBuilder.h"
#include "rendering/video/UIVideoPlayer.h"

#include <algorithm>

namespace orvanta {

void VideoArchive::Play(int index, bool autoplay) {
    if (index < 0 || index >= std::ssize(_videoPlayerItems)) {
        return;
    }
    _iIndex = index;
    if (_videoPlayer) {
        _videoPlayer->SetVideo(_videoPlayerItems[index], autoplay);
    }
}

void VideoArchive::Play(const std::string& id, bool autoplay) {
    const auto found = std::ranges::find(_videoPlayerItems, id, &VideoPlayerItem::_sID);
    Play(static_cast<int>(found - _videoPlayerItems.begin()), autoplay);
}

void VideoArchive::PlayNext(bool autoplay) {
    Play(MathHelper::Mod(_iIndex + 1, static_cast<int>(_videoPlayerItems.size())), autoplay);
}

void VideoArchive::Describe(platform::TypeBuilder<VideoArchive>& type) {
    type.Field("_videoPlayer", &VideoArchive::_videoPlayer)
        .Field("_uiVideoPlayer", &VideoArchive::_uiVideoPlayer)
        .Field("_videoPlayerItems", &VideoArchive::_videoPlayerItems)
        .Handler("Play", Overload<int, bool>(&VideoArchive::Play))
        .Handler("Play", Overload<const std::string&, bool>(&VideoArchive::Play))
        .Handler("PlayNext", &VideoArchive::PlayNext);
}

}
