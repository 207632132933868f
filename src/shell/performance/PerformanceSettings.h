#pragma once

#include "core/event/ArgumentEvents.h"
#include "core/lifecycle/SingletonPlain.h"
#include "platform/scene/Component.h"

namespace orvanta {

/// What a weak device can trade for speed. Each setter announces a real change.
class PerformanceSettings final : public SingletonPlain<PerformanceSettings> {
public:
    float LODScale() const { return _lodScale; }
    void SetLODScale(float value);
    float GrassDensity() const { return _grassDensity; }
    void SetGrassDensity(float value);
    /// Ambient occlusion.
    bool PostAO() const { return _postAO; }
    void SetPostAO(bool value);

    FloatArgumentEvent& LODScaleChanged() { return _lodScaleChanged; }
    FloatArgumentEvent& GrassDensityChanged() { return _grassDensityChanged; }
    BoolArgumentEvent& PostAOChanged() { return _postAOChanged; }

private:
    float _grassDensity = 1;
    float _lodScale = 1;
    bool _postAO = true;
    FloatArgumentEvent _lodScaleChanged;
    FloatArgumentEvent _grassDensityChanged;
    BoolArgumentEvent _postAOChanged;
};

/// The performance settings, for scene wiring. What its controls echo while it raises its events
/// is not written to the settings: only the user's own moves are.
class PerformanceSettingsInterface final : public platform::Component {
public:
    float LODScale() const;
    void SetLODScale(float value);
    float GrassDensity() const;
    void SetGrassDensity(float value);
    bool PostAO() const;
    void SetPostAO(bool value);

    /// Raises the three events with the current values.
    void RequestInvoke();

    void Created() override;
    void Removed() override;

    static void Describe(platform::TypeBuilder<PerformanceSettingsInterface>& type);

private:
    /// Makes `from` raise `to`, as a showing of the settings, for as long as this lives.
    template <class T>
    void ForwardShowing(Event<T>& from, Event<T>& to);

    FloatArgumentEvent _lodScaleChanged;
    FloatArgumentEvent _grassDensityChanged;
    BoolArgumentEvent _postAOChanged;
    /// While the events show the settings on the controls, the setters do nothing.
    bool _bShowing = false;
};

}
