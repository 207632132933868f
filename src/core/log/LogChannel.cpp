/*
 * Routes a channel's messages either to the platform log or to the store, which also gets the
 * channel's file writer if there is one. Turning file writing on or off swaps a shared pointer
 * that writing threads copy.
 */
#include "core/log/LogChannel.h"

#include "core/log/CustomLog.h"
#include "core/log/LogWriter.h"

namespace orvanta {

bool LogChannel::WriteFile() const {
    const std::shared_ptr<LogWriter> writer = _logWriter;
    return writer && writer->IsReady();
}

void LogChannel::SetWriteFile(bool write) {
    if (!write) {
        _logWriter.store(nullptr);
    } else if (!_logWriter.load()) {
        _logWriter = std::make_shared<LogWriter>(ChannelName() + ".log");
    }
}

void LogChannel::Adopt(const std::shared_ptr<LogChannel>& channel) {
    // Listing comes first, so CustomCtor can already find the channel in the store.
    CustomLog::RegisterLogChannel(channel);
    channel->CustomCtor();
}

void LogChannel::ILog(std::string_view message) {
    Write(LogType::Log, message);
}

void LogChannel::ILogWarning(std::string_view message) {
    Write(LogType::Warning, message);
}

void LogChannel::ILogError(std::string_view message) {
    Write(LogType::Error, message);
}

void LogChannel::Write(LogType type, std::string_view message) {
    if (!Enabled()) {
        return;
    }
    if (ForwardMessages() && !IsDefaultChannel()) {
        Log::Write(type, fmt::format("[{}] [{}] {}", ChannelName(), CustomLog::Frame(), message));
        return;
    }
    // This copy keeps the writer alive until Log returns, even if another thread switches file
    // writing off meanwhile.
    const std::shared_ptr<LogWriter> writer = _logWriter;
    CustomLog::Log(message, type, std::nullopt, _iStackTraceSkipFrames, this, writer.get());
}

}
