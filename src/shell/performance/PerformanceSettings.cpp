/*
 * Holds the settings with a change event for each, and a component that passes values and events
 * between them and the scene's controls. A write from a control goes through the component's
 * setter to the shared settings, which raise an event only if the value differs. The component
 * hooks onto those events in Created and raises its own in turn, with a flag set for that one
 * setting. While the flag is set, the component's setter for that setting drops what controls
 * write back. Removed unhooks the component again.
 */
#include "shell/performance/PerformanceSettings.h"

#include "platform/reflect/TypeBuilder.h"
#include "ui/preferences/ShowingScope.h"

#include <utility>

namespace orvanta {

namespace {

template <class T>
void Change(T& setting, T value, const Event<T>& changed) {
    // The new value is stored before the event is raised, so a listener that reads the setting
    // back gets the new one. Going from 1 to 0.5 raises 0.5; setting 0.5 again raises nothing,
    // which also ends a loop of listeners that write back the value they were given.
    if (std::exchange(setting, value) != value) {
        changed.Raise(value);
    }
}

}

void PerformanceSettings::SetLODScale(float value) {
    Change(_lodScale, value, _lodScaleChanged);
}

void PerformanceSettings::SetGrassDensity(float value) {
    Change(_grassDensity, value, _grassDensityChanged);
}

void PerformanceSettings::SetPostAO(bool value) {
    Change(_postAO, value, _postAOChanged);
}

float PerformanceSettingsInterface::LODScale() const {
    const auto* settings = PerformanceSettings::Instance();
    // With no settings object the answer is 1, the same value a fresh one starts with.
    return settings ? settings->LODScale() : 1;
}

void PerformanceSettingsInterface::SetLODScale(float value) {
    // During a showing the pointer is null and the write is dropped. If 0.33 is stored and a
    // slider can only hold 0.3, its echo of 0.3 ends here and 0.33 stays.
    if (auto* settings = _showingLODScale ? nullptr : PerformanceSettings::Instance()) {
        settings->SetLODScale(value);
    }
}

float PerformanceSettingsInterface::GrassDensity() const {
    const auto* settings = PerformanceSettings::Instance();
    return settings ? settings->GrassDensity() : 1;
}

void PerformanceSettingsInterface::SetGrassDensity(float value) {
    if (auto* settings = _showingGrassDensity ? nullptr : PerformanceSettings::Instance()) {
        settings->SetGrassDensity(value);
    }
}

bool PerformanceSettingsInterface::PostAO() const {
    const auto* settings = PerformanceSettings::Instance();
    // Counts as on when there is no settings object, like the field's own default.
    return !settings || settings->PostAO();
}

void PerformanceSettingsInterface::SetPostAO(bool value) {
    if (auto* settings = _showingPostAO ? nullptr : PerformanceSettings::Instance()) {
        settings->SetPostAO(value);
    }
}

void PerformanceSettingsInterface::RequestInvoke() {
    if (const auto* settings = PerformanceSettings::Instance()) {
        // Each setting has its own flag, so a control that reacts to the scale by writing the
        // grass density still gets through.
        Show(_lodScaleChanged, settings->LODScale(), _showingLODScale);
        Show(_grassDensityChanged, settings->GrassDensity(), _showingGrassDensity);
        Show(_postAOChanged, settings->PostAO(), _showingPostAO);
    }
}

template <class T>
void PerformanceSettingsInterface::Show(const Event<T>& event, const T& value, bool& showing) {
    const ShowingScope scope(showing);
    event.Raise(value);
}

template <class T>
void PerformanceSettingsInterface::ForwardShowing(Event<T>& from, Event<T>& to, bool& showing) {
    // Clearing this component's earlier listener first keeps a second Created from forwarding each
    // change twice.
    from.RemoveAll(this);
    // The listener holds references to this component's own event and flag, so it must not outlive
    // the component; Removed has to cover the same three events as Created.
    from.Add(this, [&to, &showing](const T& value) { Show(to, value, showing); });
}

void PerformanceSettingsInterface::Created() {
    if (auto* settings = PerformanceSettings::Instance()) {
        ForwardShowing(settings->LODScaleChanged(), _lodScaleChanged, _showingLODScale);
        ForwardShowing(settings->GrassDensityChanged(), _grassDensityChanged, _showingGrassDensity);
        ForwardShowing(settings->PostAOChanged(), _postAOChanged, _showingPostAO);
    }
}

void PerformanceSettingsInterface::Removed() {
    if (auto* settings = PerformanceSettings::InstanceQuery()) {
        platform::StopListening(this, settings->LODScaleChanged(), settings->GrassDensityChanged(),
                                settings->PostAOChanged());
    }
}

void PerformanceSettingsInterface::Describe(
    platform::TypeBuilder<PerformanceSettingsInterface>& type) {
    type.Field("LODScaleChanged", &PerformanceSettingsInterface::_lodScaleChanged)
        .Field("GrassDensityChanged", &PerformanceSettingsInterface::_grassDensityChanged)
        .Field("PostAOChanged", &PerformanceSettingsInterface::_postAOChanged)
        .Property("LODScale", &PerformanceSettingsInterface::LODScale,
                  &PerformanceSettingsInterface::SetLODScale)
        .Property("GrassDensity", &PerformanceSettingsInterface::GrassDensity,
                  &PerformanceSettingsInterface::SetGrassDensity)
        .Property("PostAO", &PerformanceSettingsInterface::PostAO,
                  &PerformanceSettingsInterface::SetPostAO)
        .Handler("RequestInvoke", &PerformanceSettingsInterface::RequestInvoke);
}

}
