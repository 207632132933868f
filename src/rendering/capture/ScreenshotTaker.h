#pragma once

#include "rendering/capture/ScreenshotTakerInfo.h"

namespace orvanta {

/// What all the events of one capture carry. It lasts as long as the capture.
struct ScreenshotTakerEventData final : platform::Object {
    ScreenshotTakerEventData(platform::Camera* camera, std::shared_ptr<ScreenshotTakerInfo> info)
        : Camera(camera), Info(std::move(info)) {}

    /// The camera that renders the capture.
    Ref<platform::Camera> Camera;
    /// Listeners may change it.
    std::shared_ptr<ScreenshotTakerInfo> Info;
    float Progress = 0;
    /// Absent before the end, and when the capture failed.
    Shared<platform::Texture2D> Tex2DResult;
};

using ScreenshotTakerEventDataArgumentsEvent = Event<ScreenshotTakerEventData*>;

/// The events of a capture, in the order in which they come.
class ScreenshotTakerCallbacks {
public:
    ScreenshotTakerEventDataArgumentsEvent& OnCaptureBegin() { return _onCaptureBegin; }
    ScreenshotTakerEventDataArgumentsEvent& OnCameraSetup() { return _onCameraSetup; }
    ScreenshotTakerEventDataArgumentsEvent& OnCaptureProgress() { return _onCaptureProgress; }
    ScreenshotTakerEventDataArgumentsEvent& OnCaptureDone() { return _onCaptureDone; }

    static void Describe(platform::TypeBuilder<ScreenshotTakerCallbacks>& type);

private:
    ScreenshotTakerEventDataArgumentsEvent _onCaptureBegin;
    ScreenshotTakerEventDataArgumentsEvent _onCameraSetup;
    ScreenshotTakerEventDataArgumentsEvent _onCaptureProgress;
    ScreenshotTakerEventDataArgumentsEvent _onCaptureDone;
};

struct ScreenshotTakerAsyncResult {
    Shared<platform::Texture2D> Texture;
};

/// Turns a request into a picture. An invalid request gives no picture and raises nothing.
class ScreenshotTaker : public platform::Component {
public:
    using Request = std::shared_ptr<ScreenshotTakerInfo>;
    /// These two may be null.
    using Listeners = std::shared_ptr<ScreenshotTakerCallbacks>;
    using Result = std::shared_ptr<ScreenshotTakerAsyncResult>;

    const Listeners& Callbacks() const { return _callbacks; }
    virtual Request GetInfoCopy() = 0;

    /// With the taker's own request and callbacks.
    virtual void TakeScreenshot(platform::Camera* camera);
    virtual void TakeScreenshotAsync(platform::Camera* camera);

    /// Raises every event before it returns; delays and the time freeze do not apply.
    virtual Shared<platform::Texture2D> TakeScreenshot(Request info, Listeners callbacks) = 0;
    /// For the caller to run.
    virtual Routine TakeScreenshotAsync(Request info, Listeners callbacks, Result result) = 0;

    virtual void BeginScreenshotSequence(const ScreenshotTakerInfo*) {}
    virtual void EndScreenshotSequence(const ScreenshotTakerInfo*) {}

    void AfterUpdate() override { TellBrokenOff(); }
    void Deactivated() override { TellBrokenOff(); }

    static void Describe(platform::TypeBuilder<ScreenshotTaker>& type);

protected:
    /// Holds the game time's scale for a capture while it lives, so also until a routine that
    /// holds it is stopped. Overlapping holds share the scale from before the first of them. A
    /// freeze stops the time, which goes on at that scale when the last freeze ends; a hold that
    /// restores gives that scale back at its end, once no other hold is left, even when it froze
    /// nothing. Time that already stood is left to whoever stopped it.
    class TimeFreeze {
    public:
        explicit TimeFreeze(bool freeze, bool restore = false);
        TimeFreeze(const TimeFreeze&) = delete;
        TimeFreeze& operator=(const TimeFreeze&) = delete;
        ~TimeFreeze();

    private:
        bool _freezes;
        bool _restores;
    };

    /// The listeners' side of one frame-stepped capture, from its checks to its end. A capture
    /// whose routine is stopped before its done event, as when its object is switched off, ends as
    /// failed: its done event comes without a picture once the taker is switched off, or after the
    /// frame's updates, and not inside the switching.
    class Telling {
    public:
        Telling(ScreenshotTaker& taker, platform::Camera* camera, const Request& info,
                Listeners callbacks);
        Telling(const Telling&) = delete;
        Telling& operator=(const Telling&) = delete;
        ~Telling();

        ScreenshotTakerEventData* Data() const { return _data.get(); }
        const Listeners& Callbacks() const { return _callbacks; }
        /// Raises the done event with the picture.
        void Done(Shared<platform::Texture2D> picture);

    private:
        Ref<ScreenshotTaker> _taker;
        std::shared_ptr<ScreenshotTakerEventData> _data;
        Listeners _callbacks;
        bool _done = false;
    };

    static Routine WaitFrames(int frames);
    [[noreturn]] void FailNotImplemented() const;

    static void InvokeOnCaptureBegin(ScreenshotTakerEventData* data, const Listeners& callbacks);
    static void InvokeOnCameraSetup(ScreenshotTakerEventData* data, const Listeners& callbacks);
    static void InvokeOnCaptureProgress(ScreenshotTakerEventData* data, const Listeners& callbacks);
    static void InvokeOnCaptureDone(ScreenshotTakerEventData* data, const Listeners& callbacks);

private:
    struct BrokenOff {
        std::shared_ptr<ScreenshotTakerEventData> data;
        Listeners callbacks;
    };

    Request OwnRequestFor(platform::Camera* camera);
    void TellBrokenOff();

    Listeners _callbacks = std::make_shared<ScreenshotTakerCallbacks>();
    std::vector<BrokenOff> _brokenOff;
};

}
