/*
 * Passes camera calls and request copies on to another taker, and listens to that taker's events
 * to raise them again with the same data. Each forwarded call makes a PassingOn, which finds the
 * taker, and so registers the listeners if need be, before the call goes out. The three kinds of
 * call keep separate records, so asking for a request copy while a screenshot is being passed on
 * does not count as a loop.
 */
#include "rendering/capture/ScreenshotTakerProxy.h"

#include "platform/reflect/TypeBuilder.h"

#include <algorithm>
#include <optional>

namespace orvanta {

using Self = ScreenshotTakerProxy;

namespace {

// Shared by the error reports and Describe, so that a report names the field as it is registered.
constexpr char kTargetField[] = "_screenshotTakerInstance";

}

/// Holds one kind of call as passed on to a taker while it lives. It is refused when that call is
/// already on its way to the same taker: only a return into the very forwarding that is under way
/// is a loop. The guard counts the outermost, so that a loop is told once.
class ScreenshotTakerProxy::PassingOn {
public:
    PassingOn(ScreenshotTakerProxy& proxy, Forwarding& forwarding, std::string_view call)
        : _forwarding(forwarding), _taker(proxy.GetScreenshotTaker()) {
        if (!_taker) {
            return;
        }
        // Example: proxy A stands in for proxy B, and B for A. A's list holds B and B's list holds
        // A when the call returns to A, which finds B in its list and refuses.
        if (std::ranges::find(forwarding.into, _taker) != forwarding.into.end()) {
            const ForwardingScope refused(forwarding.guard, proxy, call, kTargetField);
            // Makes the caller skip the call, and the destructor leave the list alone, since this
            // object added nothing to it.
            _taker = nullptr;
            return;
        }
        // The list can hold an entry here when the proxy was given another taker during a call;
        // the nested call then goes out under the guard scope already held.
        if (forwarding.into.empty()) {
            _outermost.emplace(forwarding.guard, proxy, call, kTargetField);
        }
        forwarding.into.push_back(_taker);
    }
    PassingOn(const PassingOn&) = delete;
    PassingOn& operator=(const PassingOn&) = delete;
    ~PassingOn() {
        // These objects are locals of nested calls, so the last entry is this one's own.
        if (_taker) {
            _forwarding.into.pop_back();
        }
    }

    /// Null when there is no taker, or the call is refused.
    ScreenshotTaker* Taker() const { return _taker; }

private:
    Forwarding& _forwarding;
    ScreenshotTaker* _taker;
    std::optional<ForwardingScope> _outermost;
};

ScreenshotTaker* ScreenshotTakerProxy::GetScreenshotTaker() {
    // Setting the taker to null therefore lasts only until the next call here, which takes the
    // scene's taker again if there is one.
    if (!_screenshotTaker) {
        SetScreenshotTaker(_screenshotTakerInstance);
    }
    return _screenshotTaker;
}

void ScreenshotTakerProxy::SetScreenshotTaker(ScreenshotTaker* taker) {
    if (taker != _screenshotTaker) {
        // The new taker is stored before the old one's listeners are removed, and the test above
        // leaves the registrations alone when the taker is the same.
        Unregister(std::exchange(_screenshotTaker, taker));
        Register(taker);
    }
}

ScreenshotTaker::Request ScreenshotTakerProxy::GetInfoCopy() {
    const PassingOn passing(*this, _infoCopy, "ScreenshotTakerProxy.GetInfoCopy");
    return passing.Taker() ? passing.Taker()->GetInfoCopy() : nullptr;
}

void ScreenshotTakerProxy::TakeScreenshot(platform::Camera* camera) {
    const PassingOn passing(*this, _screenshot, "ScreenshotTakerProxy.TakeScreenshot");
    if (passing.Taker()) {
        passing.Taker()->TakeScreenshot(camera);
    }
}

void ScreenshotTakerProxy::TakeScreenshotAsync(platform::Camera* camera) {
    const PassingOn passing(*this, _screenshotAsync, "ScreenshotTakerProxy.TakeScreenshotAsync");
    if (passing.Taker()) {
        passing.Taker()->TakeScreenshotAsync(camera);
    }
}

void ScreenshotTakerProxy::Register(const ScreenshotTaker* taker) {
    // A taker without callbacks is still used for calls, but its events do not come through.
    if (const Listeners events = taker ? taker->Callbacks() : nullptr) {
        events->OnCaptureBegin().AddOnce(this, &Self::HandleOnCaptureBegin);
        events->OnCameraSetup().AddOnce(this, &Self::HandleOnCameraSetup);
        events->OnCaptureProgress().AddOnce(this, &Self::HandleOnCaptureProgress);
        events->OnCaptureDone().AddOnce(this, &Self::HandleOnCaptureDone);
    }
}

void ScreenshotTakerProxy::Unregister(const ScreenshotTaker* taker) {
    if (const Listeners events = taker ? taker->Callbacks() : nullptr) {
        platform::StopListening(this, events->OnCaptureBegin(), events->OnCameraSetup(),
                                events->OnCaptureProgress(), events->OnCaptureDone());
    }
}

void ScreenshotTakerProxy::Describe(platform::TypeBuilder<Self>& type) {
    type.Base<ScreenshotTaker>()
        .Field(kTargetField, &Self::_screenshotTakerInstance)
        .Property("ScreenshotTaker", &Self::GetScreenshotTaker, &Self::SetScreenshotTaker);
}

}
