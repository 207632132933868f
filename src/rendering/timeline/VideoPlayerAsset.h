#pragma once

#include "platform/timeline/Timeline.h"
#include "platform/video/VideoPlayer.h"
#include "rendering/effects/RenderTextureFromResolution.h"
#include "rendering/timeline/VideoPlayerUrls.h"

namespace orvanta {

/// Plays a video in step with its clip. A video that has to be prepared first is only placed at the
/// clip's start, and its owner starts it. Leaving the clip at its end stops the player, and
/// anywhere else pauses it. Without a player it does nothing.
class VideoPlayerBehaviour final : public platform::ClipBehaviour {
public:
    ~VideoPlayerBehaviour() override { Unregister(); }

    /// Where the video stands when the clip starts to play.
    float StartTimeModified() const { return StartTime + _startTimeOffset; }
    /// How near to the clip's end counts as the end.
    static float TimeEpsilon();
    void Register();
    void Unregister();

    void Started(const platform::ClipMoment& moment) override;
    void Process(const platform::ClipMoment& moment) override;
    void Stopped(const platform::ClipMoment& moment) override;

    Ref<platform::VideoPlayer> VideoPlayer;
    std::string URL;
    float StartTime = 0.0f;
    Ref<orvanta::RenderTextureFromResolution> RenderTextureFromResolution;
    bool ClearTexture = false;
    Color ClearColor = Color::Clear();

private:
    void HandlePrepareCompleted();

    float _startTimeOffset = 0.0f;
    bool _isActive = false;
};

/// A video clip, for a plain timeline track. An ID that has no address is itself the address.
class VideoPlayerAsset final : public platform::ClipAsset {
public:
    std::unique_ptr<platform::ClipBehaviour> CreateBehaviour() const override;

    static void Describe(platform::TypeBuilder<VideoPlayerAsset>& type);

private:
    Ref<platform::VideoPlayer> _videoPlayer;
    Ref<VideoPlayerUrls> _videoPlayerUrls;
    std::string _id;
    /// Seconds into the video at the clip's start.
    float _startTime = 0.0f;
    Ref<RenderTextureFromResolution> _renderTextureFromResolution;
    bool _clearTexture = false;
    Color _clearColor = Color::Clear();
};

}
