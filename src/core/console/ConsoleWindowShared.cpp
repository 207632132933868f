/*
 * Keeps a list of console entries in step with the log store. HandleLogItemAdded only queues a
 * message under the mutex, and TakeArrivals later moves the queue into the list, where LogItemAdd
 * counts it and gives it its place. Logs, ShownLogs and HandleLogCleared start with TakeArrivals,
 * so they work on a current list. The channel views and the list are not guarded by the mutex.
 */
#include "core/console/ConsoleWindowShared.h"

#include <algorithm>

namespace orvanta {

void ConsoleWindowShared::SetUp() {
    Unregister();
    _colorOverride = Color::White();
    MakeLook();
    // The list goes before the views, since its entries hold pointers to them. The views must then
    // be back before PopulateLogs, which looks them up for counting.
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
    // A repeated call would otherwise add the listeners twice.
    Unregister();
    _registered = true;
    CustomLog::RegisterLogItemAddedListener({this, &ConsoleWindowShared::HandleLogItemAdded});
    CustomLog::OnLogCleared().Add(this, &ConsoleWindowShared::HandleLogCleared);
    CustomLog::OnLogChannelAdded().Add(this, &ConsoleWindowShared::HandleChannelAdded);
    // Capture starts last, when the listeners are in place.
    CustomLog::SetHandleEngineLog(true, this);
}

void ConsoleWindowShared::Unregister() {
    // The flag makes a second call harmless, such as the destructor's after an explicit
    // Unregister.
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
        // Entries without a view are left out, and DrawLogItem relies on that.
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
    // A hidden console asks for nothing, for days on end. What it drops is still counted.
    if (_arrivals.size() >= 2 * CustomLog::kMaxItems) {
        // At twice the limit the older half goes, so the next trim is a full kMaxItems arrivals
        // away.
        const auto kept = _arrivals.end() - CustomLog::kMaxItems;
        for (auto dropped = _arrivals.begin(); dropped != kept; ++dropped) {
            // The tally is by channel and type because finding the view here would read _channels,
            // which this mutex does not guard.
            ++_arrivalsDropped[{(*dropped)->Channel, (*dropped)->LogType}];
        }
        _arrivals.erase(_arrivals.begin(), kept);
    }
}

void ConsoleWindowShared::HandleChannelAdded(LogChannel* channel) {
    // Growing a deque at its end leaves its elements where they are, so the view pointers held by
    // entries stay valid.
    _channels.emplace_back(channel);
}

void ConsoleWindowShared::HandleLogCleared() {
    // Queued messages are listed first so that they are cleared too, and do not turn up after the
    // clear.
    TakeArrivals();
    std::ranges::for_each(_channels, &ConsoleWindowChannel::ResetCount);
    _logs.clear();
    _iLogsListed = 0;
    _logItemSelected.reset();
    _logItemClicked.reset();
}

ConsoleWindowChannel* ConsoleWindowShared::FindView(const LogChannel* channel) {
    const auto view = std::ranges::find(_channels, channel, &ConsoleWindowChannel::LogChannel);
    return view == _channels.end() ? nullptr : &*view;
}

void ConsoleWindowShared::LogItemAdd(const Item& item) {
    ConsoleWindowChannel* view = FindView(item->Channel);
    if (view) {
        ++view->GroupOf(item->LogType).count;
    }
    // The place is never reused when the front is dropped, so an entry keeps it while its index
    // shifts.
    _logs.emplace_back(item, view, _iLogsListed++);
    if (_logs.size() > CustomLog::kMaxItems) {
        _logs.pop_front();
    }
    // The scroll goes to the height of the unfiltered list, which is at least that of the rows
    // shown.
    ScrollToEnd();
}

void ConsoleWindowShared::TakeArrivals() {
    // The mutex is not recursive: nothing run from here may lead back into HandleLogItemAdded on
    // this thread.
    const std::scoped_lock lock(_arrivalsMutex);
    // They came before the arrivals that were kept, which push every older entry out of the list.
    for (const auto& [kind, messages] : std::exchange(_arrivalsDropped, {})) {
        if (ConsoleWindowChannel* view = FindView(kind.first)) {
            view->GroupOf(kind.second).count += messages;
        }
        // Places move on even for a channel without a view. After 3 listed and 1000 dropped
        // entries, the next one gets place 1003.
        _iLogsListed += messages;
    }
    for (const Item& item : std::exchange(_arrivals, {})) {
        LogItemAdd(item);
    }
}

}
