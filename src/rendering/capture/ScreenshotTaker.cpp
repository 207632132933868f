/*
 * Supplies what the concrete takers share: starting a capture from the taker's own request,
 * raising its events, holding the time scale and ending captures that broke off. The camera
 * overloads prepare a request and hand it, with the taker's callbacks, to the request overloads
 * that derived classes supply. A Telling destroyed before its Done leaves its data in the taker's
 * queue, which AfterUpdate or Deactivated empties through TellBrokenOff. TimeFreeze objects share
 * one Freezes record, so each constructor's counting has to be undone by its destructor.
 */
#include "rendering/capture/ScreenshotTaker.h"

#include "core/components/RoutineHelper.h"
#include "platform/base/RuntimeLocal.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/Time.h"

namespace orvanta {

using namespace platform;

namespace {

/// The captures that hold the game time's scale, those of them that stop it, and its scale from
/// before the first of them.
struct Freezes {
    // Counts freezing and restoring holds alike. An object that does neither is left out, so count
    // is at most holds.
    int holds = 0;
    int count = 0;
    float scaleBefore = 1;
};

void Invoke(ScreenshotTakerEventDataArgumentsEvent& (ScreenshotTakerCallbacks::*event)(),
            ScreenshotTakerEventData* data, const ScreenshotTaker::Listeners& callbacks) {
    if (callbacks) {
        std::invoke(event, *callbacks).Raise(data);
    }
}

}

void ScreenshotTakerCallbacks::Describe(TypeBuilder<ScreenshotTakerCallbacks>& type) {
    using Self = ScreenshotTakerCallbacks;
    type.Field("_onCaptureBegin", &Self::_onCaptureBegin)
        .Field("_onCameraSetup", &Self::_onCameraSetup)
        .Field("_onCaptureProgress", &Self::_onCaptureProgress)
        .Field("_onCaptureDone", &Self::_onCaptureDone);
}

ScreenshotTaker::TimeFreeze::TimeFreeze(bool freeze, bool restore)
    : _freezes(freeze), _restores(restore) {
    if (!freeze && !restore) {
        return;
    }
    Freezes& freezes = RuntimeLocal<Freezes>();
    // Only the first hold reads the scale. A later one could read the 0 that a freeze has set, and
    // time would then stay stopped after the last freeze.
    if (freezes.holds++ == 0) {
        freezes.scaleBefore = Time::Scale();
    }
    if (freeze) {
        ++freezes.count;
        Time::SetScale(0);
    }
}

ScreenshotTaker::TimeFreeze::~TimeFreeze() {
    if (!_freezes && !_restores) {
        return;
    }
    Freezes& freezes = RuntimeLocal<Freezes>();
    const bool lastHold = --freezes.holds == 0;
    // The short circuit keeps a hold that froze nothing from lowering the count of freezes.
    const bool lastFreeze = _freezes && --freezes.count == 0;
    if (lastFreeze || (lastHold && _restores)) {
        Time::SetScale(freezes.scaleBefore);
    }
}

void ScreenshotTaker::TakeScreenshot(Camera* camera) {
    TakeScreenshot(OwnRequestFor(camera), _callbacks);
}

void ScreenshotTaker::TakeScreenshotAsync(Camera* camera) {
    RoutineHelper::StartRoutine(
        this, TakeScreenshotAsync(OwnRequestFor(camera), _callbacks, nullptr), true);
}

ScreenshotTaker::Telling::Telling(ScreenshotTaker& taker, Camera* camera, const Request& info,
                                  Listeners callbacks)
    : _taker(&taker),
      _data(std::make_shared<ScreenshotTakerEventData>(camera, info)),
      _callbacks(std::move(callbacks)) {}

ScreenshotTaker::Telling::~Telling() {
    // Only queues the capture, since this can run while its routine is being torn down. With no
    // taker left there is no queue, and the done event is not raised.
    if (!_done && _taker) {
        _taker->_brokenOff.push_back({std::move(_data), std::move(_callbacks)});
    }
}

void ScreenshotTaker::Telling::Done(Shared<Texture2D> picture) {
    // Set before the event is raised, so that an exception out of a listener does not make the
    // destructor queue a second done event.
    _done = true;
    _data->Tex2DResult = std::move(picture);
    InvokeOnCaptureDone(_data.get(), _callbacks);
}

void ScreenshotTaker::TellBrokenOff() {
    // The queue is emptied before the first listener runs. A capture that breaks off because of a
    // listener lands in the new queue and is told at the next call, without disturbing this loop.
    for (const BrokenOff& capture : std::exchange(_brokenOff, {})) {
        if (capture.callbacks) {
            capture.callbacks->OnCaptureDone().RaiseGuarded(this, "OnCaptureDone",
                                                            capture.data.get());
        }
    }
}

Routine ScreenshotTaker::WaitFrames(int frames) {
    // A count of zero or less waits for no frame.
    for (; frames > 0; --frames) {
        co_await NextFrame();
    }
}

void ScreenshotTaker::FailNotImplemented() const {
    throw std::logic_error("This kind of capture is not implemented in " + ClassName());
}

void ScreenshotTaker::InvokeOnCaptureBegin(ScreenshotTakerEventData* data,
                                           const Listeners& callbacks) {
    Invoke(&ScreenshotTakerCallbacks::OnCaptureBegin, data, callbacks);
}

void ScreenshotTaker::InvokeOnCameraSetup(ScreenshotTakerEventData* data,
                                          const Listeners& callbacks) {
    Invoke(&ScreenshotTakerCallbacks::OnCameraSetup, data, callbacks);
}

void ScreenshotTaker::InvokeOnCaptureProgress(ScreenshotTakerEventData* data,
                                              const Listeners& callbacks) {
    Invoke(&ScreenshotTakerCallbacks::OnCaptureProgress, data, callbacks);
}

void ScreenshotTaker::InvokeOnCaptureDone(ScreenshotTakerEventData* data,
                                          const Listeners& callbacks) {
    Invoke(&ScreenshotTakerCallbacks::OnCaptureDone, data, callbacks);
}

ScreenshotTaker::Request ScreenshotTaker::OwnRequestFor(Camera* camera) {
    // GetInfoCopy must give a request here, because the camera is written into it at once.
    const Request info = GetInfoCopy();
    info->SetCamera(camera);
    return info;
}

void ScreenshotTaker::Describe(TypeBuilder<ScreenshotTaker>& type) {
    type.Field("_callbacks", &ScreenshotTaker::_callbacks)
        .Handler("TakeScreenshot", Overload<Camera*>(&ScreenshotTaker::TakeScreenshot))
        .Handler("TakeScreenshotAsync", Overload<Camera*>(&ScreenshotTaker::TakeScreenshotAsync));
}

}
