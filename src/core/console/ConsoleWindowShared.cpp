#include "core/console/ConsoleWindowShared.h"

#include <algorithm>

namespace orvanta {

void ConsoleWindowShared::SetUp() {
    Unregister();
    _colorOverride = Color::White();
    MakeLook();
    HandleLogCleared();
    _channels.clear();
    CustomLog::RegisterDefaultChannel();
    PopulateChannels();
    PopulateLogs();
    Register();
}

void ConsoleWindowShared::PopulateChannels() {
    for (LogChannel* channel : CustomLog::Channels()) {
        HandleChannelAdded(channel);
    }
}

void ConsoleWindowShared::PopulateLogs() {
    for (const Item& item : CustomLog::Items()) {
        LogItemAdd(item);
    }
}

void ConsoleWindowShared::Register() {
    Unregister();
    _registered = true;
    CustomLog::RegisterLogItemAddedListener({this, &ConsoleWindowShared::HandleLogItemAdded});
    CustomLog::OnLogCleared().Add(this, &ConsoleWindowShared::HandleLogCleared);
    CustomLog::OnLogChannelAdded().Add(this, &ConsoleWindowShared::HandleChannelAdded);
    CustomLog::SetHandleEngineLog(true, this);
}

void ConsoleWindowShared::Unregister() {
    if (!std::exchange(_registered, false)) {
        return;
    }
    CustomLog::SetHandleEngineLog(false, this);
    CustomLog::UnregisterLogItemAddedListener({this, &ConsoleWindowShared::HandleLogItemAdded});
    CustomLog::OnLogCleared().RemoveAll(this);
    CustomLog::OnLogChannelAdded().RemoveAll(this);
}

const std::deque<ConsoleWindowLog>& ConsoleWindowShared::Logs() {
    TakeArrivals();
    return _logs;
}

std::vector<int> ConsoleWindowShared::ShownLogs() {
    TakeArrivals();
    std::vector<int> shown;
    for (int index = 0; index < std::ssize(_logs); ++index) {
        const ConsoleWindowLog& entry = _logs[index];
        if (entry.Channel() && entry.Channel()->Shows(entry.LogItem()->LogType)) {
            shown.push_back(index);
        }
    }
    return shown;
}

std::string ConsoleWindowShared::GetLogDetailText(const ConsoleWindowLog& entry) {
    if (!entry.LogItem()) {
        return "";
    }
    const CustomLog::LogItem& item = *entry.LogItem();
    return fmt::format("{0}\n\nFrame: {1}\n{2}\n\n{3}", item.Message, item.Frame,
                       entry.Channel() ? "Channel: " + entry.Channel()->Name() : "",
                       item.StackTrace);
}

void ConsoleWindowShared::HandleLogItemAdded(const Item& item) {
    const std::scoped_lock lock(_arrivalsMutex);
    _arrivals.push_back(item);
    // A hidden console asks for nothing, for days on end.
    if (_arrivals.size() >= 2 * CustomLog::kMaxItems) {
        _arrivals.erase(_arrivals.begin(), _arrivals.end() - CustomLog::kMaxItems);
    }
}

void ConsoleWindowShared::HandleChannelAdded(LogChannel* channel) {
    _channels.emplace_back(channel);
}

void ConsoleWindowShared::HandleLogCleared() {
    TakeArrivals();
    std::ranges::for_each(_channels, &ConsoleWindowChannel::ResetCount);
    _logs.clear();
    _logItemSelected.reset();
}

void ConsoleWindowShared::LogItemAdd(const Item& item) {
    const auto view =
        std::ranges::find(_channels, item->Channel, &ConsoleWindowChannel::LogChannel);
    ConsoleWindowChannel* channel = view == _channels.end() ? nullptr : &*view;
    if (channel) {
        ++channel->GroupOf(item->LogType).count;
    }
    _logs.emplace_back(item, channel);
    if (_logs.size() > CustomLog::kMaxItems) {
        _logs.pop_front();
    }
    ScrollToEnd();
}

void ConsoleWindowShared::TakeArrivals() {
    const std::scoped_lock lock(_arrivalsMutex);
    for (const Item& item : std::exchange(_arrivals, {})) {
        LogItemAdd(item);
    }
}

}
