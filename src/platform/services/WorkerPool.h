#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

namespace orvanta::platform {

/// Starts a thread, as the platform starts each of its own. Throws `std::system_error` where the
/// system starts no more of them, or where `WorkerPool::FailNextStarts` says so.
std::jthread StartThread(std::function<void(std::stop_token)> loop);

/// A few threads that run jobs in turn, first come first served, so that however many jobs are
/// asked for, the app holds no more threads than that. Threads start as jobs arrive. Where the
/// system starts no more of them, the pool works with those it has; with none at all it takes no
/// job, and the caller fails it. Safe to use from any thread.
class WorkerPool {
public:
    /// A job is asked to stop, through its token, when it is withdrawn or the pool ends.
    using Job = std::function<void(std::stop_token)>;
    explicit WorkerPool(int mostThreads);
    /// Drops the waiting jobs, stops the running ones and waits for their threads.
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    /// The job's ticket, or 0 when no thread runs jobs and none can be started.
    std::uint64_t Add(Job job);
    /// Drops a job that has not begun, and answers whether it had not. One that has is asked to
    /// stop.
    bool Withdraw(std::uint64_t ticket);

    int Threads() const;

    /// Leaves the next `count` thread starts of the platform to fail, as where the system has no
    /// room for another thread.
    static void FailNextStarts(int count);

private:
    struct Waiting {
        std::uint64_t ticket;
        Job job;
    };
    struct Running {
        std::uint64_t ticket;
        std::stop_source stop;
    };

    void Work(const std::stop_token& ending);
    /// Under the lock: a thread more when every thread is busy. False when none could start.
    bool Grow();

    const int _mostThreads;
    mutable std::mutex _mutex;
    std::condition_variable_any _wake;
    std::deque<Waiting> _waiting;
    std::vector<Running> _running;
    std::uint64_t _lastTicket = 0;
    int _idle = 0;
    bool _ending = false;
    /// Last, so that they have ended before the rest goes.
    std::vector<std::jthread> _threads;
};

}
