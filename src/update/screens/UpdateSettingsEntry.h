#pragma once

#include "platform/scene/Component.h"

namespace orvanta {

namespace platform {
class CanvasGroup;
class Selectable;
class Text;
}

/// The update's part of the settings panel. It closes the panel when the chapter changes, and in
/// the update chapter locks the update button and the trade-fair settings.
class UpdateSettingsEntry final : public platform::Component {
public:
    void FirstUpdate() override;
    void Removed() override;

    bool Open() const;
    void SetOpen(bool open);
    void ClosePanel() { SetOpen(false); }
    void RefreshUpdateButton();
    void RefreshFairMode();
    void RefreshLastUpdate();

    static void Describe(platform::TypeBuilder<UpdateSettingsEntry>& type);

    Event<bool> PanelOpenChanged;

private:
    Ref<platform::SceneObject> _goPanel;
    Ref<platform::Selectable> _buttonUpdate;
    Ref<platform::Text> _textLastUpdate;
    Ref<platform::CanvasGroup> _fairModeCanvasGroup;
};

/// Reaches the entry from a scene that does not hold it.
class UpdateSettingsEntryInterface final : public platform::Component {
public:
    void RefreshLastUpdate();

    static void Describe(platform::TypeBuilder<UpdateSettingsEntryInterface>& type);

private:
    Ref<UpdateSettingsEntry> _updateSettingsEntry;
};

}
