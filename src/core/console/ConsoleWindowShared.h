#pragma once

#include "core/console/ConsoleWindowChannel.h"
#include "platform/gui/Gui.h"

#include <deque>
#include <map>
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
    static constexpr float HeightBarChannel() { return _fHeightBarChannel; }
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
    void ScrollToEnd() { _v2ScrollPosLogs.y = static_cast<float>(_logs.size() * _iLogItemHeight); }

    /// Call it inside a GUI area of the size of Position.
    void Draw();

private:
    using Item = std::shared_ptr<const CustomLog::LogItem>;

    static constexpr int _iLogItemHeight = 32;
    static constexpr float _fHeightResizer = 5.0f;
    static constexpr float _fHeightBarMenu = 20.0f;
    static constexpr float _fHeightBarChannel = 20.0f;
    /// A second click on the same entry within this time is no new choice.
    static constexpr int _iDoubleClickThresholdMS = 300;

    void PopulateChannels();
    void PopulateLogs();
    void HandleLogItemAdded(const Item& item);
    void HandleChannelAdded(LogChannel* channel);
    void HandleLogCleared();
    void LogItemAdd(const Item& item);
    ConsoleWindowChannel* FindView(const LogChannel* channel);
    void TakeArrivals();

    /// Styles and fills, made at each set-up.
    void MakeLook();
    void DrawPinned();
    void DrawFull();
    void DrawMenuBar();
    void DrawChannelBar();
    void DrawChannel(ConsoleWindowChannel& view);
    void DrawSwitches(LogChannel& channel);
    void DrawPinToggle(EConsoleWindowPinMode mode, std::string_view caption);
    void DrawPanelLogs();
    void DrawLogItem(int index);
    void HandleLogItemClicked(const ConsoleWindowLog& entry);
    void DrawPanelLogDetail();
    void DrawResizer();
    void Resize();

    EConsoleWindowType _type;
    /// Where the divider can be grabbed, in the window.
    Rect _rectResizer;
    EConsoleWindowPinMode _pinMode = EConsoleWindowPinMode::None;
    Rect _rectPosition{20, 20, 400, 250};
    Color _colorOverride = Color::White();
    /// The share of the height that lies above the divider.
    float _fPanelSizeRatio = 0.5f;
    bool _bIsResizing = false;
    bool _bDisplayFrame = false;
    Vector2 _v2ScrollPosLogs;
    Vector2 _v2ScrollPosLogDetails;

    // The look. The console's pictures are plain fills, and its icons words and colour marks.
    Color _colorDefaultText = ConsoleWindowChannel::kDefaultColor;
    platform::GuiStyle _guiStyleResizer;
    platform::GuiStyle _guiStyleLogItem;
    platform::GuiStyle _guiStyleToolbar;
    platform::GuiStyle _guiStyleToolbarButton;
    platform::GuiStyle _guiStyleLogDetail;
    /// Of the switches of a channel.
    platform::GuiStyle _guiStyleToolbarButtonFont;
    Color _tex2DLogItemOdd;
    Color _tex2DLogItemEven;
    Color _tex2DLogItemSelected;
    /// The marks beside the entries of the list.
    Color _tex2DIconError;
    Color _tex2DIconWarning;
    Color _tex2DIconInfo;
    /// The captions of the severity filters in the channel bar.
    Color _tex2DIconErrorSmall;
    Color _tex2DIconWarningSmall;
    Color _tex2DIconInfoSmall;
    static constexpr std::string_view _sIconFile = "File";
    static constexpr std::string_view _sIconHalt = "Halt";
    static constexpr std::string_view _sIconForward = "Forward";
    static constexpr std::string_view _sIconEnabled = "Enabled";
    static constexpr std::string_view _sIconDisabled = "Disabled";

    bool _registered = false;
    std::deque<ConsoleWindowChannel> _channels;
    std::deque<ConsoleWindowLog> _logs;
    std::optional<ConsoleWindowLog> _logItemSelected;
    std::optional<ConsoleWindowLog> _logItemClicked;
    /// How many entries the list has had since it was last emptied.
    std::int64_t _iLogsListed = 0;
    /// In ticks of 100 ns.
    std::int64_t _lTicksLastClick = 0;
    std::mutex _arrivalsMutex;
    std::vector<Item> _arrivals;
    /// Arrivals dropped before they were listed, by channel and type, so that they still count.
    std::map<std::pair<const LogChannel*, LogType>, int> _arrivalsDropped;
};

}
