#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace orvanta {

namespace platform {

struct RunningRoutine;

/// Work that goes on over several frames and that a routine can wait for.
class Operation {
public:
    virtual ~Operation() = default;

    virtual bool IsDone() const = 0;
    /// From 0 to 1.
    virtual float Progress() const { return IsDone() ? 1 : 0; }
};

/// What a routine waits for. The functions at the end of this file make them.
class Wait {
public:
    enum class Kind { NextFrame, EndOfFrame, Seconds, RealSeconds, Condition };

    explicit Wait(Kind waitKind = Kind::NextFrame, double waitSeconds = 0);
    explicit Wait(std::function<bool()> waitCondition);

    Kind kind;
    double seconds = 0;
    std::function<bool()> condition;
};

}

/// Names a started routine. It reads as false once the routine has finished or been stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<platform::RunningRoutine> routine)
        : _routine(std::move(routine)) {}

    explicit operator bool() const;
    /// Stops the routine and empties the handle. A routine that stops itself runs on to its next
    /// wait.
    void Stop();

private:
    std::weak_ptr<platform::RunningRoutine> _routine;
};

/// A coroutine that is stepped by the frame loop once Component::StartRoutine has been given it.
/// It can co_await a Wait, an Operation, a RoutineHandle or another Routine, which then runs in
/// its place. Take parameters by value, and never write one as a lambda with captures.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct Awaiter {
        promise_type* promise;
        bool ready;

        bool await_ready() const { return ready; }
        void await_suspend(std::coroutine_handle<>) const {}
        void await_resume() const;
    };

    struct promise_type {
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        Awaiter await_transform(const platform::Wait& next);
        Awaiter await_transform(Routine&& nested);
        Awaiter await_transform(const RoutineHandle& other);
        Awaiter await_transform(const std::shared_ptr<const platform::Operation>& operation);

        platform::RunningRoutine* running = nullptr;
        std::exception_ptr error;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    explicit operator bool() const { return static_cast<bool>(_frame); }
    Frame GetFrame() const { return _frame; }

private:
    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

/// Goes on after the updates of the next frame, whatever the time scale.
platform::Wait NextFrame();
/// Goes on when this frame has been drawn and before it is shown.
platform::Wait EndOfFrame();
/// In scaled time; at least until the next frame.
platform::Wait Seconds(double seconds);
platform::Wait RealSeconds(double seconds);

/// Goes on at once if the condition holds, and otherwise asks it once a frame.
template <class Condition>
platform::Wait Until(Condition condition) {
    static_assert(std::is_trivially_copyable_v<Condition>,
                  "Capture by reference: g++ 12 destroys a closure in a co_await twice");
    return platform::Wait(std::function<bool()>(condition));
}

}
