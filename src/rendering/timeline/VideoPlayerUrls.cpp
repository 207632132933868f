#include "rendering/timeline/VideoPlayerUrls.h"

#include <algorithm>

namespace orvanta {

void VideoPlayerUrls::Set(const std::string& id, const std::string& url) {
    if (PairStringString* pair = GetPair(id)) {
        pair->SetValue(url);
    } else {
        _urlMap.emplace_back(id, url);
    }
}

void VideoPlayerUrls::Unset(const std::string& id) {
    std::erase_if(_urlMap, [&](const PairStringString& pair) { return pair.Key() == id; });
}

PairStringString* VideoPlayerUrls::GetPair(const std::string& id) {
    const auto found = std::ranges::find(_urlMap, id, &PairStringString::Key);
    return found == _urlMap.end() ? nullptr : &*found;
}

OptionalText VideoPlayerUrls::GetURL(const std::string& id) {
    const PairStringString* pair = GetPair(id);
    if (!pair) {
        return std::nullopt;
    }
    return _urlPathModify ? _urlPathModify->ModifyPath(pair->Value()) : pair->Value();
}

void VideoPlayerUrls::Describe(platform::TypeBuilder<VideoPlayerUrls>& type) {
    type.Field("_urlPathModify", &VideoPlayerUrls::_urlPathModify)
        .Field("_urlMap", &VideoPlayerUrls::_urlMap)
        .Handler("Set", &VideoPlayerUrls::Set)
        .Handler("Unset", &VideoPlayerUrls::Unset);
}

}
