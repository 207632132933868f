#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace orvanta {

namespace platform {

struct EnumEntry {
    int value = 0;
    std::string_view name;
};

/// The values among which an enum's names are looked for, besides the single bits. Specialise it
/// beside an enum that has others.
template <class E>
inline constexpr std::pair<int, int> kEnumRange{-2, 64};

namespace detail {

/// The compiler spells the enumerators out in the function's signature.
template <auto... Values>
const char* SignatureOf() {
    return __PRETTY_FUNCTION__;
}

std::vector<EnumEntry> ReadEnumEntries(std::string_view signature, std::span<const int> values);

constexpr int kBitCount = 31;

template <class E, int I>
constexpr int kEnumCandidate =
    I < kBitCount ? 1 << (I % kBitCount) : kEnumRange<E>.first + I - kBitCount;

}

/// The named values of an enum class, in rising order. They are found by the compiler, so an enum
/// needs no registration.
template <class E>
std::span<const EnumEntry> EnumEntries() {
    constexpr int count = detail::kBitCount + kEnumRange<E>.second - kEnumRange<E>.first + 1;
    static const auto entries = []<int... I>(std::integer_sequence<int, I...>) {
        constexpr std::array values{detail::kEnumCandidate<E, I>...};
        return detail::ReadEnumEntries(
            detail::SignatureOf<static_cast<E>(detail::kEnumCandidate<E, I>)...>(), values);
    }
    (std::make_integer_sequence<int, count>{});
    return entries;
}

/// The value's name, or its number when it has none.
std::string EnumName(std::span<const EnumEntry> entries, int value);
/// Reads a name, a number, or several of them joined by "|".
std::optional<int> ParseEnum(std::span<const EnumEntry> entries, std::string_view text);

}

template <class E>
std::string EnumName(E value) {
    return platform::EnumName(platform::EnumEntries<E>(), static_cast<int>(value));
}

template <class E>
std::optional<E> ParseEnum(std::string_view text) {
    const std::optional<int> value = platform::ParseEnum(platform::EnumEntries<E>(), text);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

/// An enum of bit flags says so by declaring `void EnableFlags(TheEnum);` beside it (as a friend,
/// inside a class). The function is never defined.
template <class E>
concept FlagsEnum = std::is_enum_v<E> && requires(E flags) {
    EnableFlags(flags);
};

template <FlagsEnum E>
constexpr E operator|(E a, E b) {
    return static_cast<E>(static_cast<int>(a) | static_cast<int>(b));
}

template <FlagsEnum E>
constexpr E operator&(E a, E b) {
    return static_cast<E>(static_cast<int>(a) & static_cast<int>(b));
}

template <FlagsEnum E>
constexpr E operator~(E a) {
    return static_cast<E>(~static_cast<int>(a));
}

template <FlagsEnum E>
constexpr E& operator|=(E& a, E b) {
    return a = a | b;
}

template <FlagsEnum E>
constexpr E& operator&=(E& a, E b) {
    return a = a & b;
}

/// Whether the two have any bit in common.
template <class E>
constexpr bool HasFlag(E flags, E flag) {
    return (static_cast<int>(flags) & static_cast<int>(flag)) != 0;
}

}
