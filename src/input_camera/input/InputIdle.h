#pragma once

#include "core/lifecycle/SingletonComponent.h"
#include "input_camera/input/InputEventArgs.h"

#include <cstdint>
#include <unordered_map>
#include <unordered_set>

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
        struct Hash {
            std::size_t operator()(const IdleCallback& entry) const {
                return entry._onIdle.Hash() ^ std::hash<float>()(entry._fTimeIdle);
            }
        };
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
    /// Takes the entries that have left out of the list, in one walk.
    void TakeOutLeft();
    void HandleAnyInput();
    void HandleAnyPointerInput();

    /// A float would stop growing after some days without input.
    double _fTimeIdle = 0.0;
    /// In registration order, with the places of entries that have left until the next walk, so
    /// that many entries joining and leaving cost no search through the list for each.
    std::vector<std::pair<IdleCallback, std::uint64_t>> _idleCallbacks;
    /// The registration of each entry that is listed, which its place in the list carries too.
    std::unordered_map<IdleCallback, std::uint64_t, typename IdleCallback::Hash> _registered;
    std::uint64_t _registrations = 0;
    bool _someLeft = false;
    std::unordered_set<IdleCallback, typename IdleCallback::Hash> _idleCallbacksRemoveDelayed;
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
