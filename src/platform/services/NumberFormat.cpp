#include "platform/services/NumberFormat.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <utility>

#include "platform/services/Culture.h"
#include "platform/services/Strings.h"

namespace orvanta::platform {
namespace {

constexpr std::string_view kDigits = "0123456789";
constexpr int kDefaultDecimals = 2;
constexpr int kDefaultExponentDecimals = 6;
constexpr int kGroupSize = 3;
constexpr int kMostPrecision = 999;

/// 0.`digits` times ten to the `point`. Rounding works on these digits, so that 2.675 is a half.
struct Decimal {
    bool negative = false;
    std::string digits;
    int point = 0;

    explicit Decimal(std::string_view text) : negative(text.starts_with('-')) {
        text.remove_prefix(negative ? 1 : 0);
        const auto exponentAt = text.find('e');
        digits = text.substr(0, exponentAt);
        point = static_cast<int>(std::min(digits.find('.'), digits.size()));
        std::erase(digits, '.');
        if (exponentAt != text.npos) {
            point += std::stoi(std::string(text.substr(exponentAt + 1)));
        }
        const auto zeros = std::min(digits.find_first_not_of('0'), digits.size());
        digits.erase(0, zeros);
        point -= static_cast<int>(zeros);
        Tidy();
    }

    void KeepDigits(int count) {
        if (count >= std::ssize(digits)) {
            return;
        }
        const bool roundUp = count >= 0 && digits[count] >= '5';
        digits.resize(std::max(count, 0));
        if (roundUp) {
            digits.erase(digits.find_last_not_of('9') + 1);
            if (digits.empty()) {
                digits = "0";
                ++point;
            }
            ++digits.back();
        }
        Tidy();
    }

    void Tidy() {
        digits.erase(digits.find_last_not_of('0') + 1);
        if (digits.empty()) {
            negative = false;
            point = 0;
        }
    }

    char At(int index) const {
        return index >= 0 && index < std::ssize(digits) ? digits[index] : '0';
    }
};

struct Layout {
    int leastIntegers = 1;
    int leastDecimals = 0;
    int mostDecimals = 0;
    bool grouped = false;
    std::string_view prefix = {};
};

std::string Fixed(Decimal number, const Layout& layout, const NumberFormat& symbols) {
    number.KeepDigits(number.point + layout.mostDecimals);
    std::string text = number.negative ? "-" : "";
    text += layout.prefix;
    for (int left = std::max(number.point, layout.leastIntegers); left > 0; --left) {
        text += number.At(number.point - left);
        if (layout.grouped && left > 1 && left % kGroupSize == 1) {
            text += symbols.groupSeparator;
        }
    }
    const int decimals =
        std::max(layout.leastDecimals, static_cast<int>(number.digits.size()) - number.point);
    if (decimals > 0) {
        text += symbols.decimalSeparator;
    }
    for (int index = 0; index < decimals; ++index) {
        text += number.At(number.point + index);
    }
    return text;
}

std::string Exponential(Decimal number, int leastDecimals, char letter, int exponentWidth,
                        const NumberFormat& symbols) {
    const int exponent = number.digits.empty() ? 0 : number.point - 1;
    number.point = 1;
    const Layout layout{1, leastDecimals, static_cast<int>(number.digits.size())};
    return fmt::format("{}{}{:+0{}}", Fixed(number, layout, symbols), letter, exponent,
                       exponentWidth + 1);
}

std::string General(Decimal number, int precision, const NumberFormat& symbols) {
    constexpr int kSmallestPlainPoint = -3;
    number.KeepDigits(precision);
    if (number.point > precision || number.point < kSmallestPlainPoint) {
        return Exponential(number, 0, 'E', 2, symbols);
    }
    return Fixed(number, {.mostDecimals = precision - kSmallestPlainPoint}, symbols);
}

std::string Picture(Decimal number, std::string_view picture, const NumberFormat& symbols) {
    const auto begin = picture.find_first_of("0#");
    if (begin == picture.npos) {
        return std::string(picture);
    }
    const auto first = begin > 0 && picture[begin - 1] == '.' ? begin - 1 : begin;
    const auto end = picture.find_last_of("0#") + 1;
    const auto body = picture.substr(first, end - first);
    const auto integers = body.substr(0, body.find('.'));
    const auto decimals = body.substr(std::min(integers.size() + 1, body.size()));
    if (picture.find('%') != picture.npos && !number.digits.empty()) {
        number.point += 2;
    }
    const Layout layout{.leastIntegers = static_cast<int>(std::ranges::count(integers, '0')),
                        .leastDecimals = static_cast<int>(decimals.rfind('0') + 1),
                        .mostDecimals = static_cast<int>(decimals.size()),
                        .grouped = integers.find(',') != integers.npos,
                        .prefix = picture.substr(0, first)};
    return Fixed(number, layout, symbols).append(picture.substr(end));
}

bool Take(std::string_view& text, std::string_view start) {
    const bool found = !start.empty() && text.starts_with(start);
    text.remove_prefix(found ? start.size() : 0);
    return found;
}

std::string_view TakeDigits(std::string_view& text) {
    const auto digits = text.substr(0, text.find_first_not_of(kDigits));
    text.remove_prefix(digits.size());
    return digits;
}

}

std::string NumberFormat::Format(std::string_view shortest, std::string_view format,
                                 bool isInteger) const {
    if (shortest.ends_with("nan")) {
        return "NaN";
    }
    if (shortest.ends_with("inf")) {
        return shortest.starts_with('-') ? "-Infinity" : "Infinity";
    }
    Decimal number(shortest);
    format = format.empty() ? "G" : format;
    const bool isLetter = (format[0] | 0x20) >= 'a' && (format[0] | 0x20) <= 'z';
    if (!isLetter || format.find_first_not_of(kDigits, 1) != format.npos) {
        return Picture(number, format, *this);
    }

    // A letter with any count of digits is a standard format; a precision past the bound would
    // only pad the text with zeros without end.
    int given = -1;
    const std::from_chars_result read =
        std::from_chars(format.data() + 1, format.data() + format.size(), given);
    if (read.ec != std::errc() && format.size() > 1) {
        given = kMostPrecision + 1;
    }
    if (given > kMostPrecision) {
        throw FormatError(
            fmt::format("\"{}\" asks for more than {} digits", format, kMostPrecision));
    }
    const int decimals = given < 0 ? kDefaultDecimals : given;
    const char kind = Strings::ToUpper(format.substr(0, 1))[0];
    if (kind == 'F' || kind == 'N') {
        return Fixed(number, {1, decimals, decimals, kind == 'N'}, *this);
    }
    if (kind == 'P') {
        number.point += number.digits.empty() ? 0 : 2;
        return Fixed(number, {1, decimals, decimals, true}, *this) + " %";
    }
    if (kind == 'E') {
        const int shown = given < 0 ? kDefaultExponentDecimals : given;
        number.KeepDigits(shown + 1);
        return Exponential(number, shown, format[0], 3, *this);
    }
    if (kind == 'G' || kind == 'R') {
        const int all = std::max(isInteger ? 19 : 15, static_cast<int>(number.digits.size()));
        return General(number, given > 0 ? given : all, *this);
    }
    if (kind == 'D' && isInteger) {
        return Fixed(number, {.leastIntegers = std::max(given, 1)}, *this);
    }
    if (kind == 'X' && isInteger) {
        const auto bits = static_cast<std::uint64_t>(std::stoll(std::string(shortest)));
        const std::string text = fmt::format("{:0{}x}", bits, std::max(given, 1));
        return format[0] == 'X' ? Strings::ToUpper(text) : text;
    }
    throw FormatError(fmt::format("\"{}\" is not a format for this number", format));
}

std::optional<std::string> NumberFormat::Normalise(std::string_view text) const {
    const std::string bare = Strings::Replace(text, currencySymbol, "");
    text = Strings::Trim(bare);
    char sign = 0;
    if (text.starts_with('(') && text.ends_with(')')) {
        sign = '-';
        text = text.substr(1, text.size() - 2);
    } else if (text.starts_with('-') || text.starts_with('+')) {
        sign = text.front();
        text.remove_prefix(1);
    } else if (text.ends_with('-') || text.ends_with('+')) {
        sign = text.back();
        text.remove_suffix(1);
    }
    text = Strings::Trim(text);

    std::string number(TakeDigits(text));
    // Groups must be whole, or the date 1.12.2024 would read as a German number.
    const bool groupsWithBlank = Strings::IsBlank(groupSeparator);
    const bool mayGroup = !number.empty() && number.size() <= kGroupSize;
    while (mayGroup && (Take(text, groupSeparator) || (groupsWithBlank && Take(text, " ")))) {
        const auto group = TakeDigits(text);
        if (group.size() != kGroupSize) {
            return std::nullopt;
        }
        number += group;
    }
    if (Take(text, decimalSeparator)) {
        number.append(".").append(TakeDigits(text));
    }
    if (number.empty() || number == ".") {
        return std::nullopt;
    }
    if (text.starts_with('e') || text.starts_with('E')) {
        number += std::exchange(text, {});
    }
    return text.empty() ? std::optional((sign == '-' ? "-" : "") + number) : std::nullopt;
}

}
