#include "core/log/CustomLog.h"

#include "core/log/LogChannel.h"
#include "core/log/LogWriter.h"
#include "platform/base/CallStack.h"
#include "platform/base/Enum.h"
#include "platform/base/Ref.h"
#include "platform/scene/Time.h"

#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

namespace orvanta {
namespace {

using Item = std::shared_ptr<const CustomLog::LogItem>;

struct Store {
    ~Store() { Log::RemoveSink(&CustomLog::HandleEngineLogMessage); }

    /// The thread that runs the frame loop is the process's first.
    const pid_t _threadMain = getpid();

    /// Guards the items, their listeners and the raises in progress. Nothing is called while it
    /// is held.
    std::mutex mutex;
    std::deque<Item> _items;
    /// Replaced as a whole at each change and never changed in place, so that a raise on another
    /// thread can go on over the listeners that it took.
    std::shared_ptr<const Event<Item>> _onLogItemAdded = std::make_shared<Event<Item>>();
    /// The raises of the item listeners in progress, by the number of their start, with their
    /// thread.
    std::map<std::uint64_t, std::thread::id> _raising;
    std::uint64_t _raisesStarted = 0;
    std::condition_variable _raiseEnded;

    Event<> _onLogCleared;
    std::vector<std::shared_ptr<LogChannel>> _channels;
    Event<LogChannel*> _onLogChannelAdded;
    std::vector<Ref<platform::Object>> _engineLogRequester;
};

Store& TheStore() {
    return platform::RuntimeLocal<Store>();
}

/// A listener that is taken out is called no more once this returns, so that its receiver may
/// end: the change waits for the raises that other threads began before it. A listener must
/// therefore not wait for a thread that changes the listeners.
template <class Change>
void ChangeItemListeners(Change change) {
    Store& store = TheStore();
    {
        std::unique_lock lock(store.mutex);
        auto changed = std::make_shared<Event<Item>>(*store._onLogItemAdded);
        change(*changed);
        store._onLogItemAdded = std::move(changed);
        const std::uint64_t before = store._raisesStarted;
        const std::thread::id self = std::this_thread::get_id();
        // A raise of this very thread, from which a listener changes them, cannot be waited for.
        store._raiseEnded.wait(lock, [&] {
            return std::ranges::none_of(store._raising, [&](const auto& raise) {
                return raise.first <= before && raise.second != self;
            });
        });
    }
    CustomLog::SetLogChannelForward(!CustomLog::HasLogItemAddedListener());
}

/// Keeps a raise of the item listeners listed while it is in progress, even when a listener
/// throws.
class Raising {
public:
    /// While the store's lock is held.
    explicit Raising(Store& store)
        : _store(store),
          _raise(store._raising.emplace(++store._raisesStarted, std::this_thread::get_id()).first) {
    }
    Raising(const Raising&) = delete;
    Raising& operator=(const Raising&) = delete;

    ~Raising() {
        {
            const std::scoped_lock lock(_store.mutex);
            _store._raising.erase(_raise);
        }
        _store._raiseEnded.notify_all();
    }

private:
    Store& _store;
    std::map<std::uint64_t, std::thread::id>::iterator _raise;
};

}

std::vector<Item> CustomLog::Items() {
    Store& store = TheStore();
    const std::scoped_lock lock(store.mutex);
    return {store._items.begin(), store._items.end()};
}

std::vector<LogChannel*> CustomLog::Channels() {
    std::vector<LogChannel*> channels;
    for (const auto& channel : TheStore()._channels) {
        channels.push_back(channel.get());
    }
    return channels;
}

bool CustomLog::IsMainThread() {
    return gettid() == TheStore()._threadMain;
}

int CustomLog::Frame() {
    return IsMainThread() ? platform::Time::FrameCount() : 0;
}

void CustomLog::Log(std::string_view message, LogType type, OptionalText stackTrace,
                    int stackTraceSkipFrames, LogChannel* channel, LogWriter* logWriter) {
    const auto item = std::make_shared<const LogItem>(
        LogItem{Frame(), channel ? channel : &DefaultLogChannel::Instance(), std::string(message),
                stackTrace ? std::move(*stackTrace) : GetStackTrace(stackTraceSkipFrames), type});
    if (logWriter) {
        logWriter->Write(fmt::format("[{0}] [{1}] [{2}] {3}\n\n{4}", item->Channel->ChannelName(),
                                     item->Frame, EnumName(type), message, item->StackTrace));
    }

    Store& store = TheStore();
    std::unique_lock lock(store.mutex);
    store._items.push_back(item);
    if (store._items.size() > kMaxItems) {
        store._items.pop_front();
    }
    const std::shared_ptr<const Event<Item>> added = store._onLogItemAdded;
    const Raising raising(store);
    lock.unlock();
    added->Raise(item);
}

void CustomLog::ClearLog() {
    Store& store = TheStore();
    {
        const std::scoped_lock lock(store.mutex);
        store._items.clear();
    }
    store._onLogCleared.Raise();
}

void CustomLog::RegisterLogChannel(const std::shared_ptr<LogChannel>& channel) {
    if (!channel) {
        return;
    }
    if (!channel->IsDefaultChannel()) {
        RegisterDefaultChannel();
    }
    Store& store = TheStore();
    if (std::ranges::count(store._channels, channel) > 0) {
        return;
    }
    store._channels.push_back(channel);
    SetLogChannelForward(!HasLogItemAddedListener());
    store._onLogChannelAdded.Raise(channel.get());
}

void CustomLog::RegisterDefaultChannel() {
    DefaultLogChannel::Instance();
}

void CustomLog::SetLogChannelForward(bool forward) {
    for (const auto& channel : TheStore()._channels) {
        channel->SetForwardMessages(forward);
    }
}

void CustomLog::RegisterLogItemAddedListener(const DelegateLogItemArgument& listener) {
    ChangeItemListeners([&](Event<Item>& event) { event.Add(listener); });
}

void CustomLog::UnregisterLogItemAddedListener(const DelegateLogItemArgument& listener) {
    ChangeItemListeners([&](Event<Item>& event) { event.Remove(listener); });
}

bool CustomLog::HasLogItemAddedListener() {
    Store& store = TheStore();
    const std::scoped_lock lock(store.mutex);
    return store._onLogItemAdded->HasListeners();
}

Event<>& CustomLog::OnLogCleared() {
    return TheStore()._onLogCleared;
}

Event<LogChannel*>& CustomLog::OnLogChannelAdded() {
    return TheStore()._onLogChannelAdded;
}

void CustomLog::SetHandleEngineLog(bool value, platform::Object* requester) {
    auto& requesters = TheStore()._engineLogRequester;
    std::erase_if(requesters,
                  [=](platform::Object* listed) { return !listed || listed == requester; });
    if (value) {
        requesters.emplace_back(requester);
    }
    if (value || requesters.empty()) {
        SetHandleEngineLog(value);
    }
}

void CustomLog::SetHandleEngineLog(bool value) {
    orvanta::Log::RemoveSink(&HandleEngineLogMessage);
    if (value) {
        // The first message may come from a thread that must not make the channel.
        RegisterDefaultChannel();
        orvanta::Log::AddSink(&HandleEngineLogMessage);
    }
}

void CustomLog::HandleEngineLogMessage(const LogMessage& message) {
    std::string trace = message.trace.empty() ? "" : "in " + message.trace + "\n";
    Log(message.text, message.type, trace + message.callStack, 0, nullptr, nullptr);
}

std::string CustomLog::GetStackTrace(int skipFrames) {
    std::string trace;
    // This function is the innermost frame that the count includes.
    for (const platform::CallFrame& frame : platform::CurrentCallStack(std::max(skipFrames, 0))) {
        trace += platform::DescribeCallFrame(frame);
    }
    return trace;
}

}
