/*
 * Keeps a process-wide count of the bytes that content holds and refuses additions that would pass
 * a budget. A HeldBytes object adds its share through TryAdd and gives it back in Release, so the
 * count follows the lifetimes of these objects. Refusals are logged, and Take also throws.
 */
#include "platform/base/HeldBytes.h"

#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/base/Object.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <utility>

namespace orvanta::platform {

namespace {

std::atomic<std::size_t> held = 0;
std::atomic<std::size_t> mostHeld = 0;
std::atomic<std::size_t> setBudget = 0;

std::size_t DefaultBudget() {
    static const std::size_t budget = [] {
        const long pages = sysconf(_SC_PHYS_PAGES);
        const long pageSize = sysconf(_SC_PAGESIZE);
        if (pages <= 0 || pageSize <= 0) {
            return ContentBytes::kMostBudget;
        }
        // Dividing before multiplying keeps the product small: 4194304 pages of 4096 bytes give
        // 1048576 * 4096, or 4 GB, before the cap.
        const std::size_t quarter =
            static_cast<std::size_t>(pages) / 4 * static_cast<std::size_t>(pageSize);
        return std::min(quarter, ContentBytes::kMostBudget);
    }();
    return budget;
}

void KeepMost(std::size_t now) {
    std::size_t most = mostHeld.load(std::memory_order_relaxed);
    // A failed exchange reloads most, so the loop ends once another thread has recorded a figure
    // at least as high.
    while (now > most && !mostHeld.compare_exchange_weak(most, now, std::memory_order_relaxed)) {
    }
}

/// Adds `bytes` to what is held if the sum stays within the budget.
bool TryAdd(std::size_t bytes) {
    const std::size_t budget = ContentBytes::Budget();
    std::size_t now = held.load(std::memory_order_relaxed);
    // Check and addition take effect together: if another thread has changed held, now is reloaded
    // and checked again, so two threads cannot both take the last bytes.
    do {
        // The first test keeps budget - bytes from wrapping. With a budget of 100 and 30 asked
        // for, 70 held passes and 71 does not.
        if (bytes > budget || now > budget - bytes) {
            return false;
        }
    } while (!held.compare_exchange_weak(now, now + bytes, std::memory_order_relaxed));
    KeepMost(now + bytes);
    return true;
}

void Subtract(std::size_t bytes) {
    held.fetch_sub(bytes, std::memory_order_relaxed);
}

void ReportRefusal(std::size_t bytes, std::string_view what, std::string_view who) {
    Log::Error("[Memory] {}: {} ({}) is refused, as content would hold more than the {} it may",
               who.empty() ? Acting::Name() : std::string(who), what, DescribeBytes(bytes),
               DescribeBytes(ContentBytes::Budget()));
}

}

std::size_t ContentBytes::Budget() {
    // A stored 0 means that no budget is set, so SetBudget(0) brings the default back.
    const std::size_t set = setBudget.load(std::memory_order_relaxed);
    return set != 0 ? set : DefaultBudget();
}

void ContentBytes::SetBudget(std::size_t bytes) {
    setBudget.store(bytes, std::memory_order_relaxed);
}

std::size_t ContentBytes::Held() {
    return held.load(std::memory_order_relaxed);
}

std::size_t ContentBytes::TakeMostHeld() {
    // The next peak starts from what is held now, not from zero, as those bytes still count.
    return mostHeld.exchange(held.load(std::memory_order_relaxed), std::memory_order_relaxed);
}

// Reserves nothing: another thread may take the room before the caller does.
bool ContentBytes::Fits(std::size_t bytes) {
    const std::size_t budget = Budget();
    return bytes <= budget && Held() <= budget - bytes;
}

HeldBytes::HeldBytes(std::size_t bytes, std::string_view what, std::string_view who) {
    if (bytes == 0) {
        return;
    }
    if (TryAdd(bytes)) {
        _bytes = bytes;
    } else {
        _granted = false;
        ReportRefusal(bytes, what, who);
    }
}

// The source is left with 0 bytes, so that the share is subtracted once, by its new owner.
HeldBytes::HeldBytes(HeldBytes&& other) noexcept
    : _bytes(std::exchange(other._bytes, 0)), _granted(std::exchange(other._granted, true)) {}

HeldBytes& HeldBytes::operator=(HeldBytes&& other) noexcept {
    if (this != &other) {
        Release();
        _bytes = std::exchange(other._bytes, 0);
        _granted = std::exchange(other._granted, true);
    }
    return *this;
}

HeldBytes::~HeldBytes() {
    Release();
}

HeldBytes HeldBytes::Take(std::size_t bytes, std::string_view what, std::string_view who) {
    HeldBytes charge(bytes, what, who);
    if (!charge) {
        throw Refused();
    }
    return charge;
}

bool HeldBytes::Resize(std::size_t bytes, std::string_view what, std::string_view who) {
    // Only the difference is counted: growing from 10 to 25 adds 15, and if that is refused the 10
    // stay held.
    if (bytes <= _bytes) {
        Subtract(_bytes - bytes);
        _bytes = bytes;
        return true;
    }
    if (!TryAdd(bytes - _bytes)) {
        ReportRefusal(bytes, what, who);
        return false;
    }
    _bytes = bytes;
    return true;
}

void HeldBytes::Release() {
    // Zeroing the share makes a second Release subtract nothing.
    Subtract(std::exchange(_bytes, 0));
    _granted = true;
}

// Units step by 1024, with one decimal from KB upwards: 1536 gives "1.5 KB".
std::string DescribeBytes(std::size_t bytes) {
    if (bytes < 1024) {
        return fmt::format("{} bytes", bytes);
    }
    if (bytes < std::size_t{1} << 20) {
        return fmt::format("{:.1f} KB", static_cast<double>(bytes) / 1024);
    }
    if (bytes < std::size_t{1} << 30) {
        return fmt::format("{:.1f} MB", static_cast<double>(bytes) / (1 << 20));
    }
    return fmt::format("{:.1f} GB", static_cast<double>(bytes) / (1 << 30));
}

}
