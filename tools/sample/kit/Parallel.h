/*
 * Runs a loop body on several threads that draw their indices from one shared counter, so the body
 * must bear being called concurrently.
 */
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <future>
#include <thread>
#include <vector>

namespace orvanta::sample {

/// Calls `work` for 0..count-1 on all cores. An exception reaches the caller.
template <typename Work>
void ParallelFor(std::size_t count, const Work& work) {
    std::atomic<std::size_t> next = 0;
    std::vector<std::future<void>> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (std::future<void>& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            for (std::size_t index = next++; index < count; index = next++) {
                work(index);
            }
        });
    }
    for (std::future<void>& worker : workers) {
        // Rethrows what a worker threw. The remaining futures then wait in their destructors, so
        // the captured locals outlive the threads.
        worker.get();
    }
}

}
