#include "platform/services/DateTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <vector>

#include "platform/services/Strings.h"

namespace orvanta::platform {
namespace {

namespace chrono = std::chrono;

constexpr int kLastYear = 9999;
constexpr int kHalfDayHours = 12;

/// A run of one character in a pattern.
struct Field {
    char letter;
    int width;
};

std::vector<Field> FieldsOf(std::string_view pattern) {
    std::vector<Field> fields;
    for (const char letter : pattern) {
        if (fields.empty() || fields.back().letter != letter) {
            fields.push_back({letter, 0});
        }
        ++fields.back().width;
    }
    return fields;
}

chrono::year_month_day CalendarDay(DateTime time) {
    return chrono::sys_days(chrono::floor<chrono::days>(time - DateTime()));
}

std::optional<int> TakeDigits(std::string_view& text, int least, int most) {
    int value = 0;
    int count = 0;
    for (; count < most && !text.empty() && text[0] >= '0' && text[0] <= '9'; ++count) {
        value = value * 10 + (text[0] - '0');
        text.remove_prefix(1);
    }
    return count >= least ? std::optional(value) : std::nullopt;
}

bool TakeLiteral(std::string_view& text, std::string_view literal) {
    if (!Strings::EqualsIgnoreCase(text.substr(0, literal.size()), literal)) {
        return false;
    }
    text.remove_prefix(literal.size());
    return true;
}

/// Drops the fraction of a second and the zone from an ISO time; the clock time stays as written.
std::string_view WithoutIsoSuffix(std::string_view text) {
    const auto time = text.find(':');
    if (time == text.npos || text.find('-') > time) {
        return text;
    }
    const auto suffix = text.find_first_of(".Z+-", time);
    const bool isSuffix = text.find_first_not_of("0123456789.:Z+-", suffix) == text.npos;
    return isSuffix ? text.substr(0, suffix) : text;
}

}

std::optional<DateTime> DateTime::From(int year, int month, int day, int hour, int minute,
                                       int second) {
    const bool isDate = day >= 1 && day <= DaysInMonth(year, month);
    const bool isTime =
        std::min({hour, minute, second}) >= 0 && hour < 24 && minute < 60 && second < 60;
    if (!isDate || !isTime) {
        return std::nullopt;
    }
    const chrono::sys_days date = chrono::year(year) / month / day;
    return DateTime(date.time_since_epoch() + chrono::hours(hour) + chrono::minutes(minute) +
                    chrono::seconds(second));
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    return DateTime(
        chrono::seconds(std::clamp(seconds, From(1, 1, 1)->UnixSeconds(),
                                   From(kLastYear, 12, 31, 23, 59, 59)->UnixSeconds())));
}

int DateTime::DaysInMonth(int year, int month) {
    if (year < 1 || year > kLastYear || month < 1 || month > 12) {
        return 0;
    }
    return static_cast<int>(unsigned((chrono::year(year) / month / chrono::last).day()));
}

int DateTime::Year() const {
    return int(CalendarDay(*this).year());
}

int DateTime::Month() const {
    return static_cast<int>(unsigned(CalendarDay(*this).month()));
}

int DateTime::Day() const {
    return static_cast<int>(unsigned(CalendarDay(*this).day()));
}

int DateTime::Hour() const {
    return static_cast<int>(chrono::hh_mm_ss(TimeOfDay()).hours().count());
}

int DateTime::Minute() const {
    return static_cast<int>(chrono::hh_mm_ss(TimeOfDay()).minutes().count());
}

int DateTime::Second() const {
    return static_cast<int>(chrono::hh_mm_ss(TimeOfDay()).seconds().count());
}

int DateTime::Millisecond() const {
    return static_cast<int>(chrono::hh_mm_ss(TimeOfDay()).subseconds().count());
}

DateTime DateTime::Date() const {
    return DateTime(chrono::floor<chrono::days>(_sinceEpoch));
}

std::int64_t DateTime::UnixSeconds() const {
    return chrono::floor<chrono::seconds>(_sinceEpoch).count();
}

std::string DateTime::Format(std::string_view pattern) const {
    std::string text;
    for (const auto [letter, width] : FieldsOf(pattern)) {
        std::optional<int> number;
        switch (letter) {
            case 'y':
                number = width <= 2 ? Year() % 100 : Year();
                break;
            case 'M':
                number = Month();
                break;
            case 'd':
                number = Day();
                break;
            case 'H':
                number = Hour();
                break;
            case 'h':
                number = (Hour() + kHalfDayHours - 1) % kHalfDayHours + 1;
                break;
            case 'm':
                number = Minute();
                break;
            case 's':
                number = Second();
                break;
            case 'f':
                text += fmt::format("{:03}", Millisecond()).substr(0, width);
                break;
            case 't':
                text += Hour() < kHalfDayHours ? "AM" : "PM";
                break;
            default:
                text.append(width, letter);
        }
        if (number) {
            text += fmt::format("{:0{}}", *number, width);
        }
    }
    return text;
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view pattern) {
    constexpr std::string_view kLetters = "yMdHmsf";
    constexpr int kCentury = 2000;
    std::array values = {1, 1, 1, 0, 0, 0, 0};
    auto& [year, month, day, hour, minute, second, millisecond] = values;

    for (const auto [letter, width] : FieldsOf(pattern)) {
        const auto index = kLetters.find(letter == 'h' ? 'H' : letter);
        if (index != kLetters.npos) {
            const auto number = TakeDigits(text, width, std::clamp(width, 2, 4));
            if (!number) {
                return std::nullopt;
            }
            values[index] = *number + (letter == 'y' && width <= 2 ? kCentury : 0);
        } else if (letter == 't') {
            const bool isAfternoon = TakeLiteral(text, "PM");
            if (hour > kHalfDayHours || (!isAfternoon && !TakeLiteral(text, "AM"))) {
                return std::nullopt;
            }
            hour = hour % kHalfDayHours + (isAfternoon ? kHalfDayHours : 0);
        } else if (!TakeLiteral(text, std::string(width, letter))) {
            return std::nullopt;
        }
    }
    const auto time = From(year, month, day, hour, minute, second);
    return time && text.empty() ? std::optional(*time + Duration(millisecond)) : std::nullopt;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    text = WithoutIsoSuffix(Strings::Trim(text));
    const auto dateEnd = text.find_first_of(" T");
    const auto dateText = text.substr(0, dateEnd);
    const auto timeText = dateEnd == text.npos ? "0:00" : Strings::Trim(text.substr(dateEnd + 1));

    const auto firstMatch = [](std::string_view part, std::initializer_list<const char*> patterns) {
        std::optional<DateTime> match;
        for (const char* pattern : patterns) {
            match = match ? match : ParseExact(part, pattern);
        }
        return match;
    };
    const auto date = firstMatch(dateText, {"yyyy-M-d", "d.M.yyyy", "M/d/yyyy"});
    const auto time =
        date ? firstMatch(timeText, {"H:mm", "H:mm:ss", "h:mm tt", "h:mm:ss tt"}) : date;
    return time ? std::optional(*date + time->TimeOfDay()) : std::nullopt;
}

}
