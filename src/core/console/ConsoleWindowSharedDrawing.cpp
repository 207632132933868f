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

constexpr Color Grey(float level) {
    return {level / 255, level / 255, level / 255};
}

constexpr Color kToolbar = Grey(40);
constexpr Color kDivider = Grey(30);
constexpr Color kOddStripe = Grey(55);
constexpr Color kEvenStripe = Grey(60);
constexpr Color kSelectedStripe{62.0f / 255, 95.0f / 255, 150.0f / 255};
constexpr float kResizerHeight = 5.0f;
constexpr float kDividerThickness = 2.0f;
constexpr float kSmallestPanelShare = 0.1f;
constexpr float kGap = 5.0f;
constexpr float kSwatchWidth = 20.0f;
constexpr float kPinsWidth = 60.0f;
constexpr float kDetailMargin = 48.0f;
const GuiStyle kTool{.text = ConsoleWindowChannel::kDefaultColor,
                     .background = kToolbar,
                     .pressed = Grey(78),
                     .height = ConsoleWindowShared::HeightBarChannel()};

Color SeverityColor(LogType type) {
    if (type == LogType::Log) {
        return {0.55f, 0.7f, 0.9f};
    }
    return type == LogType::Warning ? Color{1.0f, 0.78f, 0.2f} : Color{1.0f, 0.4f, 0.35f};
}

GuiStyle ToolIn(Color text) {
    GuiStyle style = kTool;
    style.text = text;
    return style;
}

void DrawSwitches(LogChannel& channel) {
    channel.SetEnabled(
        Gui::Toggle(channel.Enabled(), channel.Enabled() ? "Enabled" : "Disabled", kTool));
    channel.SetHaltOnError(Gui::Toggle(channel.HaltOnError(), "Halt", kTool));
    if (!channel.IsDefaultChannel()) {
        channel.SetForwardMessages(Gui::Toggle(channel.ForwardMessages(), "Forward", kTool));
    }
    const bool writes = channel.WriteFile();
    if (Gui::Toggle(writes, "File", kTool) != writes) {
        channel.SetWriteFile(!writes);
    }
}

void DrawChannel(ConsoleWindowChannel& view) {
    Gui::Space(kGap);
    Gui::Swatch(view.Color(), kSwatchWidth);
    view.active = Gui::Toggle(view.active, view.Name(), view.active ? ToolIn(view.Color()) : kTool);
    for (const auto& [type, name] :
         {std::pair(LogType::Log, "Info"), std::pair(LogType::Warning, "Warnings"),
          std::pair(LogType::Error, "Errors")}) {
        ConsoleWindowChannel::Group& group = view.GroupOf(type);
        group.shown = Gui::Toggle(group.shown, fmt::format("{} {}", name, group.count),
                                  ToolIn(SeverityColor(type)));
    }
    if (view.LogChannel()) {
        DrawSwitches(*view.LogChannel());
    }
}

}

void ConsoleWindowShared::Draw() {
    TakeArrivals();
    Gui::SetTint(_colorOverride);
    if (_pinMode == EConsoleWindowPinMode::None) {
        DrawFull();
    } else {
        Gui::Area("Channels", {0, 0, _rectPosition.width, kBarHeight}, kToolbar,
                  [this] { DrawChannelBar(); });
    }
    Gui::SetTint(Color::White());
}

void ConsoleWindowShared::DrawFull() {
    const float width = _rectPosition.width;
    const float divide = _rectPosition.height * _fPanelSizeRatio;
    const float below = divide + kResizerHeight;
    Gui::Area("Menu", {0, 0, width, kBarHeight}, kToolbar, [this] { DrawMenuBar(); });
    Gui::Area("Channels", {0, kBarHeight, width, kBarHeight}, kToolbar,
              [this] { DrawChannelBar(); });
    Gui::Area("Logs", {0, 2 * kBarHeight, width, divide - 2 * kBarHeight}, Color::Clear(),
              [this] { DrawPanelLogs(); });
    Gui::Area("Detail", {kGap, below, width - kDetailMargin, _rectPosition.height - below},
              Color::Clear(), [this] { DrawPanelLogDetail(); });
    Gui::Box({0, divide, width, kDividerThickness}, kDivider);
    Resize({0, divide - kResizerHeight, width, 2 * kResizerHeight});
}

void ConsoleWindowShared::DrawMenuBar() {
    Gui::Row([this] {
        if (Gui::Button("Clear", kTool)) {
            CustomLog::ClearLog();
        }
        Gui::Space(kGap);
        _bDisplayFrame = Gui::Toggle(_bDisplayFrame, "Frame", kTool);
    });
}

void ConsoleWindowShared::DrawChannelBar() {
    Gui::Row([this] {
        Gui::Space(kGap);
        Gui::Label("Channel:", kTool);
        std::ranges::for_each(_channels, DrawChannel);
    });
    if (_type != EConsoleWindowType::Standalone) {
        return;
    }
    Gui::Area("Pins", {_rectPosition.width - kPinsWidth, 0, kPinsWidth, kBarHeight}, kToolbar,
              [this] {
                  Gui::Row([this] {
                      DrawPinToggle(EConsoleWindowPinMode::Top, "^");
                      DrawPinToggle(EConsoleWindowPinMode::Bottom, "v");
                  });
              });
}

void ConsoleWindowShared::DrawPinToggle(EConsoleWindowPinMode mode, std::string_view caption) {
    const bool pinned = _pinMode == mode;
    if (Gui::Toggle(pinned, caption, kTool) != pinned) {
        _pinMode = pinned ? EConsoleWindowPinMode::None : mode;
    }
}

void ConsoleWindowShared::DrawPanelLogs() {
    const std::vector<int> shown = ShownLogs();
    Gui::ScrollView("List", _v2ScrollPosLogs, [&] {
        Gui::List(static_cast<int>(shown.size()), kLogItemHeight,
                  [&](int row) { DrawLogItem(shown[row]); });
    });
}

void ConsoleWindowShared::DrawLogItem(int index) {
    const ConsoleWindowLog& entry = _logs[index];
    const bool selected = _logItemSelected && _logItemSelected->LogItem == entry.LogItem;
    const Color stripe = index % 2 == 0 ? kEvenStripe : kOddStripe;
    const Color background = selected ? kSelectedStripe : stripe;
    const Color mark = SeverityColor(entry.LogItem->LogType);
    const std::string frame = _bDisplayFrame ? fmt::format("[{}] ", entry.LogItem->Frame) : "";
    Gui::Row([&] {
        Gui::Button("", {.background = mark, .hovered = mark, .height = kLogItemHeight});
        if (Gui::Button(frame + entry.ShortText(), {.text = entry.Channel->Color(),
                                                    .background = background,
                                                    .hovered = background,
                                                    .height = kLogItemHeight,
                                                    .fullWidth = true})) {
            HandleLogItemClicked(entry);
        }
    });
}

void ConsoleWindowShared::HandleLogItemClicked(const ConsoleWindowLog& entry) {
    const double now = platform::Time::UnscaledNow();
    const bool again = _logItemClicked && _logItemClicked->LogItem == entry.LogItem &&
                       now - _lastClickTime < kDoubleClickThresholdSeconds;
    if (!again) {
        _logItemSelected = entry;
    }
    _logItemClicked = entry;
    _lastClickTime = now;
}

void ConsoleWindowShared::DrawPanelLogDetail() {
    if (_type == EConsoleWindowType::Standalone && _logItemSelected) {
        Gui::ScrollView("Text", _v2ScrollPosLogDetails,
                        [this] { Gui::Label(GetLogDetailText(*_logItemSelected), kTool); });
    }
}

void ConsoleWindowShared::Resize(Rect band) {
    const Vector2 pointer = Gui::PointerPosition() - _rectPosition.Min();
    if (Gui::PointerReleased()) {
        _bIsResizing = false;
    } else if (Gui::PointerPressed() && band.Contains(pointer)) {
        _bIsResizing = true;
    }
    if (_bIsResizing) {
        _fPanelSizeRatio = platform::Clamp(pointer.y / _rectPosition.height, kSmallestPanelShare,
                                           1.0f - kSmallestPanelShare);
    }
}

}
