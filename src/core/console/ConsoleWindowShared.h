#pragma once

#include "core/console/ConsoleWindowChannel.h"

#include <deque>
#include <mutex>

namespace orvanta {

/// The console's view of the log store, and its drawing. Messages may arrive from any thread; they
/// join the list when it is next asked for.
class ConsoleWindowShared final : public platform::Object {
public:
    /// An editor would show the details and do the pinning itself.
    enum class EConsoleWindowType { Editor, Standalone };
    /// A pinned console is only its channel bar.
    enum class EConsoleWindowPinMode { None, Top, Bottom };

    explicit ConsoleWindowShared(EConsoleWindowType type) : _type(type) {}
    ~ConsoleWindowShared() override { Unregister(); }

    EConsoleWindowType Type() const { return _type; }
    EConsoleWindowPinMode PinMode() const { return _pinMode; }
    static constexpr float HeightBarChannel() { return kBarHeight; }
    Rect Position() const { return _rectPosition; }
    void SetPosition(Rect position) { _rectPosition = position; }
    float Alpha() const { return _colorOverride.a; }
    void SetAlpha(float alpha) { _colorOverride.a = alpha; }

    /// Reads the store afresh and follows it, with the platform log captured, until Unregister.
    void SetUp();
    void Register();
    void Unregister();

    std::deque<ConsoleWindowChannel>& Channels() { return _channels; }
    const std::deque<ConsoleWindowLog>& Logs();
    /// The places in Logs of the entries that the filters let through.
    std::vector<int> ShownLogs();
    const std::optional<ConsoleWindowLog>& Selected() const { return _logItemSelected; }
    static std::string GetLogDetailText(const ConsoleWindowLog& entry);
    void ScrollToEnd() { _v2ScrollPosLogs.y = static_cast<float>(_logs.size()) * kLogItemHeight; }

    /// Call it inside a GUI area of the size of Position.
    void Draw();

private:
    using Item = std::shared_ptr<const CustomLog::LogItem>;

    static constexpr float kBarHeight = 20.0f;
    static constexpr float kLogItemHeight = 32.0f;
    /// A second click on the same entry within this time is no new choice.
    static constexpr double kDoubleClickThresholdSeconds = 0.3;

    void PopulateChannels();
    void PopulateLogs();
    void HandleLogItemAdded(const Item& item);
    void HandleChannelAdded(LogChannel* channel);
    void HandleLogCleared();
    void LogItemAdd(const Item& item);
    void TakeArrivals();

    void DrawFull();
    void DrawMenuBar();
    void DrawChannelBar();
    void DrawPinToggle(EConsoleWindowPinMode mode, std::string_view caption);
    void DrawPanelLogs();
    void DrawLogItem(int index);
    void HandleLogItemClicked(const ConsoleWindowLog& entry);
    void DrawPanelLogDetail();
    void Resize(Rect band);

    EConsoleWindowType _type;
    EConsoleWindowPinMode _pinMode = EConsoleWindowPinMode::None;
    Rect _rectPosition{20, 20, 400, 250};
    Color _colorOverride = Color::White();
    /// The share of the height that lies above the divider.
    float _fPanelSizeRatio = 0.5f;
    bool _bIsResizing = false;
    bool _bDisplayFrame = false;
    Vector2 _v2ScrollPosLogs;
    Vector2 _v2ScrollPosLogDetails;

    bool _registered = false;
    std::deque<ConsoleWindowChannel> _channels;
    std::deque<ConsoleWindowLog> _logs;
    std::optional<ConsoleWindowLog> _logItemSelected;
    std::optional<ConsoleWindowLog> _logItemClicked;
    double _lastClickTime = 0;
    std::mutex _arrivalsMutex;
    std::vector<Item> _arrivals;
};

}
