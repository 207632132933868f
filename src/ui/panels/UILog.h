#pragma once

#include "core/lifecycle/SingletonComponent.h"
#include "platform/gui/Gui.h"
#include "platform/input/KeyCode.h"

#include <deque>
#include <string>

namespace orvanta {

struct LogEntry {
    std::string _sText;
    /// Seconds since the start.
    float _fTimeAdded = 0;
};

/// The most recent lines that components have posted, as an overlay that a key toggles.
class UILog final : public SingletonComponentNullablePersistent<UILog>, public platform::GuiDrawer {
public:
    /// The limit is applied before the line is added, so one more than that is kept.
    void Log(const std::string& text);
    const std::deque<LogEntry>& Entries() const { return _queueText; }

    bool ShowLog() const { return _bShowLog; }
    void SetShowLog(bool show) { _bShowLog = show; }
    void ToggleShow() { _bShowLog = !_bShowLog; }

    void Created() override;
    void Update() override;
    void OnGui() override;

    static void Describe(platform::TypeBuilder<UILog>& type);

private:
    bool _bShowLog = false;
    platform::KeyCode _keyCodeToggleLog = platform::KeyCode::BackQuote;
    int _iLogLength = 32;
    /// Above 0, the seconds after which a line is dropped.
    float _fLogDisplayTime = 0;
    Color _colorText = Color::White();
    Color _colorBackground{0, 0, 0, 0.5f};
    std::deque<LogEntry> _queueText;
};

}
