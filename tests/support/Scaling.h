#pragma once

#include <algorithm>
#include <chrono>
#include <functional>

namespace orvanta {

/// How much longer a piece of work takes on four times the content: about 4 when it grows
/// linearly, about 16 when it grows with the square. `prepare(n)` builds the content of size n
/// outside the clock and gives the work to time; each size is timed at its best of three runs, so
/// that a busy machine can slow a run but hardly flip the ratio. Choose n so that the work at n
/// takes some milliseconds.
inline double GrowthOverFourfold(int n, const std::function<std::function<void()>(int)>& prepare) {
    const auto best = [&](int size) {
        double fastest = 1e300;
        for (int run = 0; run < 3; ++run) {
            const std::function<void()> work = prepare(size);
            const auto start = std::chrono::steady_clock::now();
            work();
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            fastest = std::min(fastest, took.count());
        }
        return std::max(fastest, 1e-9);
    };
    const double small = best(n);
    return best(4 * n) / small;
}

/// What a linear walk may give at most, with room for caches and a noisy machine.
inline constexpr double kMostLinearGrowth = 8;

}
