#include "core/log/CustomLog.h"

#include "core/log/LogChannel.h"
#include "core/log/LogWriter.h"
#include "platform/base/CallStack.h"
#include "platform/base/Enum.h"
#include "platform/base/Ref.h"
#include "platform/scene/Time.h"

#include <unistd.h>

#include <algorithm>
#include <deque>
#include <mutex>

namespace orvanta {
namespace {

using Item = std::shared_ptr<const CustomLog::LogItem>;

struct Store {
    ~Store() { Log::RemoveSink(&CustomLog::HandleEngineLogMessage); }

    /// Guards the items and their event. Nothing is called while it is held.
    /// The thread that runs the frame loop is the process's first.
    const pid_t _threadMain = getpid();

    std::mutex mutex;
    std::deque<Item> _items;
    Event<Item> _onLogItemAdded;

    Event<> _onLogCleared;
    std::vector<std::shared_ptr<LogChannel>> _channels;
    Event<LogChannel*> _onLogChannelAdded;
    std::vector<Ref<platform::Object>> _engineLogRequester;
};

Store& TheStore() {
    return platform::RuntimeLocal<Store>();
}

template <class Change>
void ChangeItemListeners(Change change) {
    Store& store = TheStore();
    {
        const std::scoped_lock lock(store.mutex);
        change(store._onLogItemAdded);
    }
    CustomLog::SetLogChannelForward(!CustomLog::HasLogItemAddedListener());
}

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
    const Event<Item> added = store._onLogItemAdded;
    lock.unlock();
    added.Raise(item);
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
    return store._onLogItemAdded.HasListeners();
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
