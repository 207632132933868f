#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "platform/services/DateTime.h"

namespace orvanta::platform {

class Object;

/// A format or a pattern that cannot be understood.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// How a language and region write numbers and dates and order texts. Cheap to copy.
///
/// A number format is empty (the shortest text that reads back), a letter with an optional
/// precision (D digits, E exponent, F fixed, G general, N grouped, P percent, X hexadecimal), or a
/// picture such as "0.0#" or "#,##0 kWh". Halves round away from zero. A bad format throws
/// `FormatError`.
class Culture {
public:
    using Argument = std::variant<std::int64_t, float, double, std::string, DateTime>;

    /// The invariant culture: a decimal point and no name.
    Culture();
    static Culture Invariant() { return {}; }
    /// The device's culture.
    static Culture Current();
    /// "de-DE", or a bare language code for its usual region. Absent for an unknown language.
    static std::optional<Culture> FromName(std::string_view name);

    /// "de-DE"; empty for the invariant culture.
    const std::string& Name() const;
    /// "de"; "iv" for the invariant culture.
    const std::string& LanguageCode() const;
    const std::string& DecimalSeparator() const;
    const std::string& GroupSeparator() const;

    std::string Format(float value, std::string_view format = {}) const;
    std::string Format(double value, std::string_view format = {}) const;
    template <std::integral T>
    std::string Format(T value, std::string_view format = {}) const {
        return FormatInteger(static_cast<std::int64_t>(value), format);
    }
    /// The culture's date and time; "g" leaves the seconds out. Otherwise `DateTime::Format`.
    std::string Format(const DateTime& value, std::string_view format = {}) const;

    /// Fills "{0}", "{1:D2}" and "{2,5:F1}"; "{{" and "}}" are the braces themselves.
    template <typename... Args>
    std::string Fill(std::string_view pattern, const Args&... arguments) const {
        const std::initializer_list<Argument> list = {ToArgument(arguments)...};
        return FillWith(pattern, {list.begin(), list.size()});
    }
    std::string FillWith(std::string_view pattern, std::span<const Argument> arguments) const;
    /// Fill for a pattern that content wrote, which never throws: a pattern that cannot be filled
    /// is logged as an error naming `source`, its `field` and the pattern, and comes back as it
    /// stands.
    template <typename... Args>
    std::string FillContent(const Object* source, std::string_view field, std::string_view pattern,
                            const Args&... arguments) const {
        const std::initializer_list<Argument> list = {ToArgument(arguments)...};
        return FillContentWith(source, field, pattern, {list.begin(), list.size()});
    }
    std::string FillContentWith(const Object* source, std::string_view field,
                                std::string_view pattern,
                                std::span<const Argument> arguments) const;

    /// Digits with an optional sign and white space around them; absent when out of range.
    std::optional<int> ParseInt(std::string_view text) const;
    std::optional<std::int64_t> ParseLong(std::string_view text) const;
    /// Also takes group separators, decimals, an exponent, a trailing sign, parentheses for a
    /// negative number and the currency symbol. Absent when out of range.
    std::optional<float> ParseFloat(std::string_view text) const;
    std::optional<double> ParseDouble(std::string_view text) const;

    /// Dictionary order: negative, 0 or positive.
    int Compare(std::string_view a, std::string_view b) const;

    bool operator==(const Culture& other) const { return Name() == other.Name(); }

private:
    struct Data;

    explicit Culture(std::shared_ptr<const Data> data) : _data(std::move(data)) {}
    std::string FormatInteger(std::int64_t value, std::string_view format) const;

    template <typename T>
    static Argument ToArgument(const T& value) {
        if constexpr (std::same_as<T, bool>) {
            return std::string(value ? "True" : "False");
        } else if constexpr (std::integral<T>) {
            return static_cast<std::int64_t>(value);
        } else if constexpr (std::convertible_to<T, std::string_view>) {
            return std::string(value);
        } else {
            return value;
        }
    }

    std::shared_ptr<const Data> _data;
};

}
