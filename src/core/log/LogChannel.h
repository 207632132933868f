#pragma once

#include "platform/base/Log.h"
#include "platform/base/RuntimeLocal.h"

#include <atomic>
#include <cstdint>
#include <memory>

namespace orvanta {

class LogWriter;

class ICustomLogChannel {
public:
    virtual ~ICustomLogChannel() = default;

    virtual void ILog(std::string_view message) = 0;
    virtual void ILogWarning(std::string_view message) = 0;
    virtual void ILogError(std::string_view message) = 0;
    virtual std::string ChannelName() const = 0;
    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual bool HaltOnError() const = 0;
    virtual void SetHaltOnError(bool halt) = 0;
    virtual bool IsDefaultChannel() const = 0;
    virtual bool ForwardMessages() const = 0;
    virtual void SetForwardMessages(bool forward) = 0;
};

/// A named way into the log store. It is made on the main thread, with Create, and may then be
/// written from any thread. While it forwards, its messages go to the platform log instead.
class LogChannel : public ICustomLogChannel {
public:
    /// Makes a channel and lists it in the store, which keeps it from then on.
    template <class T, class... Args>
    static T& Create(Args&&... args) {
        const auto channel = std::make_shared<T>(std::forward<Args>(args)...);
        Adopt(channel);
        return *channel;
    }

    // These, Write and the store's Log and GetStackTrace are the four calls that a trace leaves
    // out, so none of them is inlined or ends in a jump (see the build's settings for this file).
    [[gnu::noinline]] void ILog(std::string_view message) final;
    [[gnu::noinline]] void ILogWarning(std::string_view message) final;
    [[gnu::noinline]] void ILogError(std::string_view message) final;

    std::string ChannelName() const override { return "Unset"; }
    bool Enabled() const final { return _bEnabled; }
    void SetEnabled(bool enabled) final { _bEnabled = enabled; }
    bool HaltOnError() const final { return _bHaltOnError; }
    void SetHaltOnError(bool halt) final { _bHaltOnError = halt; }
    bool IsDefaultChannel() const override { return false; }
    bool ForwardMessages() const override { return _bForwardMessages; }
    void SetForwardMessages(bool forward) override { _bForwardMessages = forward; }
    /// Varies the colour that the console derives from the name.
    virtual std::uint8_t ColorShift() const { return 0; }

    /// Whether the channel's file is open. A file that failed to open is tried again only after
    /// writing has been switched off.
    bool WriteFile() const;
    void SetWriteFile(bool write);

    /// The app never halts, so this does nothing.
    void Halt(bool, std::string_view) {}

protected:
    /// Runs once the channel is listed.
    virtual void CustomCtor() {}

    static void Adopt(const std::shared_ptr<LogChannel>& channel);

private:
    [[gnu::noinline]] void Write(LogType type, std::string_view message);

    std::atomic<bool> _bEnabled = true;
    std::atomic<bool> _bHaltOnError = true;
    std::atomic<bool> _bForwardMessages = false;
    std::atomic<std::shared_ptr<LogWriter>> _logWriter;
    /// Leaves the store's own calls out of a trace.
    int _iStackTraceSkipFrames = 4;
};

/// A channel that exists once, from its first use.
template <class T>
class CustomLogChannelSingleton : public LogChannel {
public:
    static T& Instance() {
        auto& instance = platform::RuntimeLocal<std::shared_ptr<T>>();
        if (!instance) {
            instance = std::make_shared<T>();
            Adopt(instance);
        }
        return *instance;
    }
};

/// Also holds the captured messages of the platform log, and so never forwards to it.
class DefaultLogChannel final : public CustomLogChannelSingleton<DefaultLogChannel> {
public:
    static void Log(std::string_view message) { Instance().ILog(message); }
    static void LogWarning(std::string_view message) { Instance().ILogWarning(message); }
    static void LogError(std::string_view message) { Instance().ILogError(message); }

    std::string ChannelName() const override { return "Default"; }
    bool IsDefaultChannel() const override { return true; }
    void SetForwardMessages(bool) override {}
};

}
