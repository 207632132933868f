#pragma once

#include "platform/base/Event.h"
#include "platform/base/Log.h"
#include "platform/base/Types.h"

#include <vector>

namespace orvanta {

class LogChannel;
class LogWriter;

/// The store of log messages that the console shows. Messages may come from any thread, and the
/// item listeners are called on that thread; everything else belongs on the main thread.
class CustomLog {
public:
    struct LogItem {
        /// 0 for a message from another thread.
        int Frame = 0;
        LogChannel* Channel = nullptr;
        std::string Message;
        std::string StackTrace;
        orvanta::LogType LogType = orvanta::LogType::Log;
    };

    using DelegateLogItemArgument = Callback<std::shared_ptr<const LogItem>>;
    using DelegateNoArgument = Callback<>;
    using DelegateLogChannelArgument = Callback<LogChannel*>;

    /// Older items are dropped beyond this many, as the app may run for days.
    static constexpr std::size_t kMaxItems = 5000;

    static std::vector<std::shared_ptr<const LogItem>> Items();
    /// The default channel comes first.
    static std::vector<LogChannel*> Channels();
    static bool IsMainThread();
    static int Frame();

    /// Without a stack trace one is built; without a channel the default one is meant.
    static void Log(std::string_view message, LogType type, OptionalText stackTrace,
                    int stackTraceSkipFrames, LogChannel* channel, LogWriter* logWriter);
    static void ClearLog();

    static void RegisterLogChannel(const std::shared_ptr<LogChannel>& channel);
    static void RegisterDefaultChannel();
    static void SetLogChannelForward(bool forward);

    /// Channels forward to the platform log exactly while there is no such listener. Taking one
    /// out waits until no other thread is calling it, so that its receiver may end right after.
    static void RegisterLogItemAddedListener(const DelegateLogItemArgument& listener);
    static void UnregisterLogItemAddedListener(const DelegateLogItemArgument& listener);
    static bool HasLogItemAddedListener();
    static Event<>& OnLogCleared();
    static Event<LogChannel*>& OnLogChannelAdded();

    /// The platform log is captured as long as any requester asks for it.
    static void SetHandleEngineLog(bool value, platform::Object* requester);
    static void SetHandleEngineLog(bool value);
    static void HandleEngineLogMessage(const LogMessage& message);

    /// One line for each call, innermost first, from this function's own onwards less the first
    /// skipFrames. It is never inlined, so that the count holds.
    [[gnu::noinline]] static std::string GetStackTrace(int skipFrames);
};

}
