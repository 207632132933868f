/*
 * Keeps jobs in a queue under one mutex and runs them on threads that Add starts through Grow.
 * Each thread loops in Work: it takes the oldest job, lists it in _running with a stop source, and
 * runs it with the mutex released. Withdraw and the destructor reach a job that has begun through
 * that list.
 */
#include "platform/services/WorkerPool.h"

#include <algorithm>
#include <atomic>
#include <system_error>

namespace orvanta::platform {
namespace {

/// Thread starts left to fail; only tests set it.
std::atomic<int> failingStarts = 0;

}

std::jthread StartThread(std::function<void(std::stop_token)> loop) {
    int left = failingStarts;
    // A failed exchange reloads `left`, so starts at the same moment each use up one failure and
    // the count never drops below 0.
    while (left > 0 && !failingStarts.compare_exchange_weak(left, left - 1)) {
    }
    if (left > 0) {
        throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again),
                                "No thread could be started");
    }
    return std::jthread(std::move(loop));
}

WorkerPool::WorkerPool(int mostThreads) : _mostThreads(std::max(mostThreads, 1)) {}

WorkerPool::~WorkerPool() {
    std::deque<Waiting> waiting;
    {
        const std::scoped_lock lock(_mutex);
        _ending = true;
        // Moved out under the lock but called after it, so that a job may call the pool without
        // blocking on the mutex.
        waiting = std::move(_waiting);
        for (Running& running : _running) {
            running.stop.request_stop();
        }
    }
    _wake.notify_all();
    // What waits is told that it will not run, so that nobody waits for it in vain.
    std::stop_source stopped;
    stopped.request_stop();
    for (Waiting& each : waiting) {
        each.job(stopped.get_token());
    }
    for (std::jthread& thread : _threads) {
        // All threads are asked before clear() joins the first, so they wind down together. The
        // mutex is free by then, since Work needs it to return.
        thread.request_stop();
    }
    _wake.notify_all();
    _threads.clear();
}

std::uint64_t WorkerPool::Add(Job job) {
    std::uint64_t ticket = 0;
    {
        const std::scoped_lock lock(_mutex);
        if (_ending || !Grow()) {
            return 0;
        }
        // Counting begins at 1, which leaves 0 to mean refusal.
        ticket = ++_lastTicket;
        _waiting.push_back({ticket, std::move(job)});
    }
    _wake.notify_one();
    return ticket;
}

bool WorkerPool::Withdraw(std::uint64_t ticket) {
    const std::scoped_lock lock(_mutex);
    if (std::erase_if(_waiting, [ticket](const Waiting& each) { return each.ticket == ticket; })) {
        return true;
    }
    // The ticket of a finished job is in neither list, so nothing happens.
    for (Running& running : _running) {
        if (running.ticket == ticket) {
            running.stop.request_stop();
        }
    }
    return false;
}

int WorkerPool::Threads() const {
    const std::scoped_lock lock(_mutex);
    return static_cast<int>(_threads.size());
}

void WorkerPool::FailNextStarts(int count) {
    failingStarts = count;
}

bool WorkerPool::Grow() {
    const int threads = static_cast<int>(_threads.size());
    // An idle thread may already be meant for a queued job, so idle threads are weighed against
    // the queue: with two idle and two waiting, a new job needs another thread.
    if (threads >= _mostThreads || _idle > static_cast<int>(_waiting.size())) {
        return threads > 0;
    }
    try {
        // The new thread first blocks on the mutex that Add holds, so it finds the job already
        // queued.
        _threads.push_back(StartThread([this](const std::stop_token& ending) { Work(ending); }));
    } catch (const std::exception&) {
        // The threads already there take the job in turn.
    }
    return !_threads.empty();
}

void WorkerPool::Work(const std::stop_token& ending) {
    std::unique_lock lock(_mutex);
    while (true) {
        ++_idle;
        // Gives false only when a stop is requested and there is nothing to take.
        const bool hasWork =
            _wake.wait(lock, ending, [this] { return _ending || !_waiting.empty(); });
        --_idle;
        if (!hasWork || _ending) {
            return;
        }
        Waiting next = std::move(_waiting.front());
        _waiting.pop_front();
        std::stop_source stop;
        // Copies of a stop source share one state, so a request through the list reaches the token
        // the job holds.
        _running.push_back({next.ticket, stop});
        lock.unlock();
        try {
            next.job(stop.get_token());
        } catch (...) {
            // A job reports its own failures; one that throws still leaves the thread to the
            // others.
        }
        // Whatever the job captured is destroyed before the lock is taken again, as those
        // destructors may be slow or use the pool.
        next.job = nullptr;
        lock.lock();
        std::erase_if(_running, [&](const Running& each) { return each.ticket == next.ticket; });
    }
}

}
