#pragma once

#include "core/values/Pair.h"
#include "platform/scene/Component.h"

namespace orvanta {

/// Base of components that rewrite video addresses; this one leaves them as they are.
class VideoPlayerUrlPathModify : public platform::Component {
public:
    virtual std::string ModifyPath(const std::string& path) const { return path; }
};

/// The addresses behind the video IDs that timeline clips name.
class VideoPlayerUrls final : public platform::Component {
public:
    void Set(const std::string& id, const std::string& url);
    /// Removes every pair of that ID.
    void Unset(const std::string& id);
    /// The first one, or null.
    PairStringString* GetPair(const std::string& id);
    OptionalText GetURL(const std::string& id);

    static void Describe(platform::TypeBuilder<VideoPlayerUrls>& type);

private:
    Ref<VideoPlayerUrlPathModify> _urlPathModify;
    std::vector<PairStringString> _urlMap;
};

}
