#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvanta::platform {

/// A date and a time of day in the years 1 to 9999, to the millisecond. It has no time zone:
/// whether it is local time or UTC is the holder's business.
class DateTime {
public:
    using Duration = std::chrono::milliseconds;

    /// 1970-01-01 00:00.
    DateTime() = default;
    /// Absent when there is no such date or time.
    static std::optional<DateTime> From(int year, int month, int day, int hour = 0, int minute = 0,
                                        int second = 0);
    /// Clamped to the years 1 to 9999.
    static DateTime FromUnixSeconds(std::int64_t seconds);
    /// 0 for a month that does not exist.
    static int DaysInMonth(int year, int month);

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    /// Midnight of the same day.
    DateTime Date() const;
    Duration TimeOfDay() const { return *this - Date(); }
    std::int64_t UnixSeconds() const;

    /// The pattern's fields are yyyy yy MM M dd d HH H hh h mm m ss s fff and tt (AM or PM); all
    /// other characters stand for themselves.
    std::string Format(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view pattern);
    /// Takes ISO 8601, "31.12.2024 13:05[:00]" and "12/31/2024 1:05[:00] [PM]" on every device; the
    /// time may be left out.
    static std::optional<DateTime> Parse(std::string_view text);

    DateTime operator+(Duration duration) const { return DateTime(_sinceEpoch + duration); }
    DateTime operator-(Duration duration) const { return DateTime(_sinceEpoch - duration); }
    Duration operator-(const DateTime& other) const { return _sinceEpoch - other._sinceEpoch; }
    auto operator<=>(const DateTime&) const = default;

private:
    explicit DateTime(Duration sinceEpoch) : _sinceEpoch(sinceEpoch) {}

    Duration _sinceEpoch{};
};

}
