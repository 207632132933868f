#pragma once

#include <time.h>

#include <algorithm>
#include <functional>

namespace orvanta {

/// The processor time that the calling thread has used, in seconds. Unlike the wall clock, it does
/// not run on while other processes of a busy machine have the core.
inline double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// What a linear walk may give at most, with room for caches and a noisy machine.
inline constexpr double kMostLinearGrowth = 8;

/// How much longer a piece of work takes on four times the content: about 4 when it grows
/// linearly, about 16 when it grows with the square. `prepare(n)` builds the content of size n
/// outside the clock and gives the work to time, which must run on the calling thread. Each size
/// is timed in the thread's own processor time at its best of five runs, so that a busy machine
/// can slow a run but hardly flip the ratio. Where the content lands in memory can still bend a
/// linear walk past kMostLinearGrowth once in a while, so a ratio above it is measured again, up
/// to three times, and the least is answered: work that grows with the square stays above it every
/// time. Choose n so that the work at n takes some milliseconds, and repeat the work rather than
/// grow n where a step costs little: data of 4n that outgrows the processor's caches, shared with
/// whatever else runs on a busy machine, bends a linear walk too.
inline double GrowthOverFourfold(int n, const std::function<std::function<void()>(int)>& prepare) {
    const auto best = [&](int size) {
        double fastest = 1e300;
        for (int run = 0; run < 5; ++run) {
            const std::function<void()> work = prepare(size);
            const double start = ThreadSeconds();
            work();
            fastest = std::min(fastest, ThreadSeconds() - start);
        }
        return std::max(fastest, 1e-9);
    };
    double least = 1e300;
    for (int round = 0; round < 3 && least >= kMostLinearGrowth; ++round) {
        const double small = best(n);
        least = std::min(least, best(4 * n) / small);
    }
    return least;
}

}
