#pragma once

#include "core/lifecycle/SingletonComponent.h"
#include "input_camera/input/InputEventArgs.h"

namespace orvanta {

/// Counts the seconds since the last input, and calls back once whenever they pass a threshold.
/// `Self` is the singleton that derives from it.
template <class Self>
class InputIdleTimer : public SingletonComponentNonNullableNonPersistent<Self> {
public:
    /// An entry is known by its threshold and its callback together.
    struct IdleCallback {
        float _fTimeIdle = 0.0f;
        AnyInputEvent _onIdle;

        bool operator==(const IdleCallback&) const = default;
        /// Calls back when the step of `delta` seconds up to `time` passed the threshold.
        void CheckInvoke(platform::Object* sender, double time, double delta) const {
            if (_fTimeIdle > time - delta && time >= _fTimeIdle) {
                _onIdle(sender);
            }
        }
    };

    float TimeIdle() const { return static_cast<float>(_fTimeIdle); }
    /// Raised for every input that counts, which can be several times a frame.
    Event<platform::Object*>& OnIdleReset() { return _onIdleReset; }

    /// With `checkCurrentIdle`, a threshold that has been passed already calls back at once.
    void RegisterCallback(float timeIdle, const AnyInputEvent& callback, bool checkCurrentIdle);
    void UnregisterCallback(float timeIdle, const AnyInputEvent& callback);
    /// Takes effect at the next change of the idle time.
    void UnregisterCallbackDelayed(float timeIdle, const AnyInputEvent& callback);

    void FirstUpdate() override;
    void Update() override;
    void Removed() override;

protected:
    virtual bool PointerInputCounts() const { return true; }

private:
    void SetTimeIdle(double seconds);
    void HandleAnyInput();
    void HandleAnyPointerInput();

    /// A float would stop growing after some days without input.
    double _fTimeIdle = 0.0;
    std::vector<IdleCallback> _idleCallbacks;
    std::vector<IdleCallback> _idleCallbacksRemoveDelayed;
    Event<platform::Object*> _onIdleReset;
};

class InputIdle final : public InputIdleTimer<InputIdle> {
public:
    void Created() override { SingletonComponentHelper::IsValidSingleton(Instance(), this); }

    static void Describe(platform::TypeBuilder<InputIdle>& type);
};

/// Does not count a pointer that is outside the window or over blocking UI.
class InputIdleUICheck final : public InputIdleTimer<InputIdleUICheck> {
public:
    void RegsiterCallback(float timeIdle, const AnyInputEvent& callback, bool checkCurrentIdle) {
        RegisterCallback(timeIdle, callback, checkCurrentIdle);
    }
    void UnregsiterCallback(float timeIdle, const AnyInputEvent& callback) {
        UnregisterCallback(timeIdle, callback);
    }

    static void Describe(platform::TypeBuilder<InputIdleUICheck>& type);

protected:
    bool PointerInputCounts() const override;
};

}
