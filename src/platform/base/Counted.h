#pragma once

#include <atomic>

namespace orvanta::platform {

/// A base that counts the instances of T, so that a long run can show that they level off.
template <class T>
class Counted {
public:
    static long LiveCount() { return _count; }

protected:
    Counted() { _count.fetch_add(1, std::memory_order_relaxed); }
    Counted(const Counted&) noexcept : Counted() {}
    Counted& operator=(const Counted&) = default;
    ~Counted() { _count.fetch_sub(1, std::memory_order_relaxed); }

private:
    static inline std::atomic<long> _count = 0;
};

}
