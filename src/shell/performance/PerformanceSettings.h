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

/// The performance settings, for scene wiring. What a control echoes of the setting that it is
/// being shown is not written back to that setting, so that a slider which cannot hold a stored
/// value leaves it as it is; every other write goes through.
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
    /// Raises the event with the setting's value, marked as a showing of that setting.
    template <class T>
    static void Show(const Event<T>& event, const T& value, bool& showing);
    /// Makes `from` raise `to`, as a showing of the setting, for as long as this lives.
    template <class T>
    void ForwardShowing(Event<T>& from, Event<T>& to, bool& showing);

    FloatArgumentEvent _lodScaleChanged;
    FloatArgumentEvent _grassDensityChanged;
    BoolArgumentEvent _postAOChanged;
    /// While an event shows its setting on the controls, that setting's setter does nothing.
    bool _showingLODScale = false;
    bool _showingGrassDensity = false;
    bool _showingPostAO = false;
};

}
