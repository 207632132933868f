// How the console looks. Places are pixels from the top left of its window.

#include "core/console/ConsoleWindowShared.h"

#include "core/log/LogChannel.h"
#include "platform/gui/Gui.h"
#include "platform/math/Scalar.h"
#include "platform/scene/Time.h"

namespace orvanta {
namespace {

using platform::Gui;
using platform::GuiStyle;

// Takes a level from 0 to 255: Grey(40) is about 0.157 in each colour component.
constexpr Color Grey(float level) {
    return {level / 255, level / 255, level / 255};
}

constexpr Color kToolbar = Grey(40);
constexpr Color kDivider = Grey(30);
constexpr Color kOn = Grey(78);
constexpr Color kInfo{0.55f, 0.7f, 0.9f};
constexpr Color kWarning{1.0f, 0.78f, 0.2f};
constexpr Color kError{1.0f, 0.4f, 0.35f};
constexpr float kDividerThickness = 2.0f;
// Keeps the divider between 0.1 and 0.9 of the height, as Resize applies it at both ends.
constexpr float kSmallestPanelShare = 0.1f;
constexpr float kGap = 5.0f;
constexpr float kSwatchWidth = 20.0f;
constexpr float kPinsWidth = 60.0f;
constexpr float kDetailMargin = 48.0f;
// A tick is 100 ns, so the double click time of 300 ms is 3,000,000 ticks.
constexpr std::int64_t kTicksPerMillisecond = 10'000;

// The style comes by value, so the shared style it was made from keeps its own text colour.
GuiStyle WithText(GuiStyle style, Color text) {
    style.text = text;
    return style;
}

}

// The toolbar style is filled in first because the button, switch and detail styles are copies of
// it. A later change to it does not reach them.
void ConsoleWindowShared::MakeLook() {
    _guiStyleToolbar = {.text = _colorDefaultText,
                        .background = kToolbar,
                        .pressed = kOn,
                        .height = _fHeightBarChannel};
    _guiStyleToolbarButton = _guiStyleToolbar;
    _guiStyleToolbarButtonFont = _guiStyleToolbarButton;
    _guiStyleLogItem = {.text = _colorDefaultText,
                        .height = static_cast<float>(_iLogItemHeight),
                        .fullWidth = true};
    _guiStyleLogDetail = _guiStyleToolbar;
    // DrawResizer dereferences this background, so it must be set before the first full draw.
    _guiStyleResizer = {.background = kDivider};
    _tex2DLogItemOdd = Grey(55);
    _tex2DLogItemEven = Grey(60);
    _tex2DLogItemSelected = {62.0f / 255, 95.0f / 255, 150.0f / 255};
    _tex2DIconError = kError;
    _tex2DIconWarning = kWarning;
    _tex2DIconInfo = kInfo;
    _tex2DIconErrorSmall = kError;
    _tex2DIconWarningSmall = kWarning;
    _tex2DIconInfoSmall = kInfo;
}

void ConsoleWindowShared::Draw() {
    // The channel bar shows counts and is drawn before the list, so arrivals are taken in first.
    // When pinned, no list is drawn and this is the only step of the draw that empties the queue.
    TakeArrivals();
    if (_pinMode == EConsoleWindowPinMode::None) {
        Gui::SetTint(_colorOverride);
        DrawFull();
        // The tint is put back so that whatever is drawn after the console does not take on its
        // alpha.
        Gui::SetTint(Color::White());
    } else {
        DrawPinned();
    }
}

void ConsoleWindowShared::DrawPinned() {
    Gui::SetTint(_colorOverride);
    Gui::Area("Channels", {0, 0, _rectPosition.width, _fHeightBarChannel}, kToolbar,
              [this] { DrawChannelBar(); });
    Gui::SetTint(Color::White());
}

// With the default 400 by 250 window and a ratio of 0.5, the divider is at 125. The bars take the
// top 40, the list the next 85, and the details run from 130 down for 120, with a width of 352.
void ConsoleWindowShared::DrawFull() {
    const float width = _rectPosition.width;
    const float divide = _rectPosition.height * _fPanelSizeRatio;
    const float below = divide + _fHeightResizer;
    const float bars = _fHeightBarMenu + _fHeightBarChannel;
    Gui::Area("Menu", {0, 0, width, _fHeightBarMenu}, kToolbar, [this] { DrawMenuBar(); });
    Gui::Area("Channels", {0, _fHeightBarMenu, width, _fHeightBarChannel}, kToolbar,
              [this] { DrawChannelBar(); });
    Gui::Area("Logs", {0, bars, width, divide - bars}, Color::Clear(), [this] { DrawPanelLogs(); });
    Gui::Area("Detail", {kGap, below, width - kDetailMargin, _rectPosition.height - below},
              Color::Clear(), [this] { DrawPanelLogDetail(); });
    // DrawResizer sets the grab area that Resize tests, so it goes first. A ratio changed by
    // Resize shows from the next draw on.
    DrawResizer();
    Resize();
}

void ConsoleWindowShared::DrawMenuBar() {
    Gui::Row([this] {
        if (Gui::Button("Clear", _guiStyleToolbarButton)) {
            // Only the store is cleared here. The list follows through HandleLogCleared, which
            // Register attached to OnLogCleared.
            CustomLog::ClearLog();
        }
        Gui::Space(kGap);
        _bDisplayFrame = Gui::Toggle(_bDisplayFrame, "Frame", _guiStyleToolbarButton);
    });
}

void ConsoleWindowShared::DrawChannel(ConsoleWindowChannel& view) {
    Gui::Space(kGap);
    Gui::Swatch(view.Color(), kSwatchWidth);
    const GuiStyle& button = _guiStyleToolbarButton;
    // The name takes the channel's colour only while the channel is active.
    view.SetActive(Gui::Toggle(view.Active(), view.Name(),
                               view.Active() ? WithText(button, view.Color()) : button));
    for (const auto& [type, name, icon] :
         {std::tuple(LogType::Log, "Info", _tex2DIconInfoSmall),
          std::tuple(LogType::Warning, "Warnings", _tex2DIconWarningSmall),
          std::tuple(LogType::Error, "Errors", _tex2DIconErrorSmall)}) {
        // The group refers into the view, so assigning shown below changes the filter itself.
        // Assertions and exceptions count as plain messages: two logs and one exception read "Info
        // 3".
        const ConsoleWindowChannel::Group group = view.GroupOf(type);
        group.shown = Gui::Toggle(group.shown, fmt::format("{} {}", name, group.count),
                                  WithText(button, icon));
    }
    if (view.LogChannel()) {
        DrawSwitches(*view.LogChannel());
    }
}

// The first switches write their state back at each draw, changed or not, while SetWriteFile is
// called only when its toggle has changed.
void ConsoleWindowShared::DrawSwitches(LogChannel& channel) {
    const GuiStyle& style = _guiStyleToolbarButtonFont;
    channel.SetEnabled(
        Gui::Toggle(channel.Enabled(), channel.Enabled() ? _sIconEnabled : _sIconDisabled, style));
    channel.SetHaltOnError(Gui::Toggle(channel.HaltOnError(), _sIconHalt, style));
    // The default channel gets no forwarding switch.
    if (!channel.IsDefaultChannel()) {
        channel.SetForwardMessages(Gui::Toggle(channel.ForwardMessages(), _sIconForward, style));
    }
    const bool writes = channel.WriteFile();
    if (Gui::Toggle(writes, _sIconFile, style) != writes) {
        channel.SetWriteFile(!writes);
    }
}

void ConsoleWindowShared::DrawChannelBar() {
    Gui::Row([this] {
        Gui::Space(kGap);
        Gui::Label("Channel:", _guiStyleToolbar);
        for (ConsoleWindowChannel& view : _channels) {
            DrawChannel(view);
        }
    });
    // Only a standalone console has pins. Nothing else here sets the pin mode, so an editor
    // console stays unpinned.
    if (_type != EConsoleWindowType::Standalone) {
        return;
    }
    // The pins are drawn after the channels, over the last 60 pixels of the bar: from 340 to 400
    // in a window 400 wide.
    Gui::Area("Pins", {_rectPosition.width - kPinsWidth, 0, kPinsWidth, _fHeightBarChannel},
              kToolbar, [this] {
                  Gui::Row([this] {
                      DrawPinToggle(EConsoleWindowPinMode::Top, "^");
                      DrawPinToggle(EConsoleWindowPinMode::Bottom, "v");
                  });
              });
}

// Pressing the lit pin unpins, and pressing the other one moves the pin. Draw reads the mode at
// its start, so the new layout appears with the next draw.
void ConsoleWindowShared::DrawPinToggle(EConsoleWindowPinMode mode, std::string_view caption) {
    const bool pinned = _pinMode == mode;
    if (Gui::Toggle(pinned, caption, _guiStyleToolbarButton) != pinned) {
        _pinMode = pinned ? EConsoleWindowPinMode::None : mode;
    }
}

void ConsoleWindowShared::DrawPanelLogs() {
    // These are indexes into _logs, good only until the list changes. Nothing in the drawing below
    // may take in arrivals or clear the list.
    const std::vector<int> shown = ShownLogs();
    Gui::ScrollView("List", _v2ScrollPosLogs, [&] {
        // The row height has to match the one ScrollToEnd multiplies by.
        Gui::List(static_cast<int>(shown.size()), static_cast<float>(_iLogItemHeight),
                  [&](int row) { DrawLogItem(shown[row]); });
    });
}

// The index must come from ShownLogs, which passes only entries that have a view. The channel is
// dereferenced here without a test.
void ConsoleWindowShared::DrawLogItem(int index) {
    const ConsoleWindowLog& entry = _logs[index];
    const CustomLog::LogItem& item = *entry.LogItem();
    // The stored message is compared, not the index, so the selection stays on its entry when
    // older ones drop off the front.
    const bool selected = _logItemSelected && _logItemSelected->LogItem() == entry.LogItem();
    // The stripe follows the place, which does not shift when the front is dropped, so rows keep
    // their shade. With a filter on, neighbouring rows can have the same one.
    const Color stripe = entry.Place() % 2 == 0 ? _tex2DLogItemEven : _tex2DLogItemOdd;
    const Color background = selected ? _tex2DLogItemSelected : stripe;
    // Assertions and exceptions fall through to the error mark, though they are counted as plain
    // messages.
    const Color icon = item.LogType == LogType::Warning ? _tex2DIconWarning
                       : item.LogType == LogType::Log   ? _tex2DIconInfo
                                                        : _tex2DIconError;
    const std::string frame = _bDisplayFrame ? fmt::format("[{}] ", item.Frame) : "";
    GuiStyle style = WithText(_guiStyleLogItem, entry.Channel()->Color());
    style.background = background;
    style.hovered = background;
    Gui::Row([&] {
        // This button is just the colour mark, and a click on it is ignored.
        Gui::Button("", {.background = icon, .hovered = icon, .height = style.height});
        if (Gui::Button(frame + entry.ShortText(), style)) {
            HandleLogItemClicked(entry);
        }
    });
}

void ConsoleWindowShared::HandleLogItemClicked(const ConsoleWindowLog& entry) {
    // The clock's seconds become ticks of 100 ns.
    const auto now = static_cast<std::int64_t>(platform::Time::UnscaledNow() * 1e7);
    // A click 200 ms after the last one on the same entry is 2,000,000 ticks later, under the
    // limit, and leaves the selection alone. Each click restarts the time, so a quick third click
    // counts as a repeat too.
    const bool again = _logItemClicked && _logItemClicked->Place() == entry.Place() &&
                       now - _lTicksLastClick < _iDoubleClickThresholdMS * kTicksPerMillisecond;
    if (!again) {
        // The selection is a copy that shares ownership of the message, so the details stay
        // readable after the entry has left the list.
        _logItemSelected = entry;
    }
    _logItemClicked = entry;
    _lTicksLastClick = now;
}

void ConsoleWindowShared::DrawPanelLogDetail() {
    if (_type == EConsoleWindowType::Standalone && _logItemSelected) {
        Gui::ScrollView("Text", _v2ScrollPosLogDetails, [this] {
            Gui::Label(GetLogDetailText(*_logItemSelected), _guiStyleLogDetail);
        });
    }
}

void ConsoleWindowShared::DrawResizer() {
    const float divide = _rectPosition.height * _fPanelSizeRatio;
    _rectResizer = {0, divide - _fHeightResizer, _rectPosition.width, 2 * _fHeightResizer};
    Gui::Box({0, divide, _rectPosition.width, kDividerThickness}, *_guiStyleResizer.background);
}

void ConsoleWindowShared::Resize() {
    // The grab area is in window coordinates, so the window's corner is taken off the pointer
    // position.
    const Vector2 pointer = Gui::PointerPosition() - _rectPosition.Min();
    if (Gui::PointerReleased()) {
        _bIsResizing = false;
    } else if (Gui::PointerPressed() && _rectResizer.Contains(pointer)) {
        _bIsResizing = true;
    }
    // Once begun, a drag goes on outside the grab area until the release. In a window 250 high, a
    // pointer at 200 gives 0.8, and one at 240 gives 0.96, which is held at 0.9.
    if (_bIsResizing) {
        _fPanelSizeRatio = platform::Clamp(pointer.y / _rectPosition.height, kSmallestPanelShare,
                                           1.0f - kSmallestPanelShare);
    }
}

}
