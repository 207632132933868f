#pragma once

#include "core/event/ArgumentEvents.h"
#include "platform/input/KeyCode.h"
#include "platform/scene/Component.h"

#include <optional>
#include <vector>

namespace orvanta {

/// Imitates a slow device by sleeping in each frame. For test scenes only.
class BlockThread final : public platform::Component {
public:
    void Created() override;
    void Update() override;

    static void Describe(platform::TypeBuilder<BlockThread>& type);

private:
    int _iFPSMin = 3;
    int _iFPSMax = 60;
};

/// Reports the mean seconds per frame once every so many frames.
class FrametimeCounter final : public platform::Component {
public:
    FloatArgumentEvent& FrametimeChanged() { return _frametimeChanged; }

    void Created() override;
    void Update() override;

    static void Describe(platform::TypeBuilder<FrametimeCounter>& type);

private:
    int _nFrameAverage = 12;
    FloatArgumentEvent _frametimeChanged;
    std::vector<float> _frametimes;
    std::size_t _index = 0;
};

/// Caps the frame rate. Without a key that toggles the cap, it removes itself once it has.
class TargetFramerate final : public platform::Component {
public:
    enum class ETrigger { None, OnCreate, OnFirstUpdate, Delayed };

    int TargetFramerateValue() const;
    /// A value outside 0..200 lifts the cap.
    void SetTargetFramerateValue(int value);
    void DestroyCheck();

    void Created() override;
    void Activated() override;
    void FirstUpdate() override;
    void Update() override;

    static void Describe(platform::TypeBuilder<TargetFramerate>& type);

private:
    void Apply();
    Routine ApplyLater();

    std::optional<int> _iVSyncCountBak;
    int _iTargetFramerate = 15;
    ETrigger _trigger = ETrigger::OnFirstUpdate;
    int _iDelayFrames = 5;
    platform::KeyCode _keycodeTrigger = platform::KeyCode::None;
    /// From the first frame until the delayed cap is applied, which a switching off of the object
    /// cuts short and its switching on starts again.
    bool _applyDue = false;
};

}
