#pragma once

#include "core/event/ArgumentEvents.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace orvanta {

namespace platform {
class Text;
class Toggle;
}

class UILocalisedText;

/// Shows one of a list of text IDs, counted from 1.
class SetTextID final : public platform::Component {
public:
    void HandleTextIDChanged(int id);

    static void Describe(platform::TypeBuilder<SetTextID>& type);

private:
    Ref<UILocalisedText> _localisedText;
    std::vector<std::string> _ids;
    /// The index shown; nothing is shown at first.
    std::int64_t _idCurrent = std::numeric_limits<int>::max();
};

class IntForwardEvent final : public platform::Component {
public:
    void HandleTimeChanged(int minuteOfDay) { _timeChanged.Raise(minuteOfDay); }

    static void Describe(platform::TypeBuilder<IntForwardEvent>& type);

private:
    IntArgumentEvent _timeChanged;
};

/// Gives a list of listeners one name to be called by.
class RuntimeOnlyEvent final : public platform::Component {
public:
    void Invoke() { _event.Raise(); }

    static void Describe(platform::TypeBuilder<RuntimeOnlyEvent>& type);

private:
    Event<> _event;
};

/// Hides or shows several objects together.
class ToggleEnableGOs final : public platform::Component {
public:
    void HideGOs(bool hide);

    void FirstUpdate() override { HideGOs(_hideGOs); }

    static void Describe(platform::TypeBuilder<ToggleEnableGOs>& type);

private:
    std::vector<Ref<platform::SceneObject>> _gos;
    bool _hideGOs = false;
};

/// Shows a toggle's caption in one of two text elements, by its state.
class CopyToggleText final : public platform::Component {
public:
    void OnValueChanged(bool on);

    void FirstUpdate() override;

    static void Describe(platform::TypeBuilder<CopyToggleText>& type);

private:
    Ref<platform::Text> _original;
    Ref<platform::Text> _clone;
    Ref<platform::Toggle> _toggle;
};

}
