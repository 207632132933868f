/*
 * Turns enum values into names and back, using the enumerator list that the compiler writes into a
 * function's signature. ReadEnumEntries splits that list, pairs each item with the value at the
 * same position and returns a table sorted by value. EnumName and ParseEnum then search such a
 * table, the one by value, the other by name, and fall back on plain numbers.
 */
#include "platform/base/Enum.h"

#include <algorithm>
#include <charconv>

namespace orvanta::platform {

namespace {

/// Splits "a, b<c, d>, e}" at the commas that are outside all brackets.
std::vector<std::string_view> SplitList(std::string_view list) {
    std::vector<std::string_view> items;
    std::size_t start = 0;
    int depth = 0;
    for (std::size_t i = 0; i < list.size() && depth >= 0; ++i) {
        depth += std::string_view("<({").find(list[i]) != std::string_view::npos;
        depth -= std::string_view(">)}").find(list[i]) != std::string_view::npos;
        // The bracket that closes the list takes depth to -1, which pushes the last item and ends
        // the loop.
        if (depth < 0 || (depth == 0 && list[i] == ',')) {
            items.push_back(list.substr(start, i - start));
            start = i + 2;
        }
    }
    return items;
}

std::optional<int> ParseOne(std::span<const EnumEntry> entries, std::string_view text) {
    if (const auto entry = std::ranges::find(entries, text, &EnumEntry::name);
        entry != entries.end()) {
        return entry->value;
    }
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    const bool whole = error == std::errc() && end == text.data() + text.size();
    return whole ? std::optional(number) : std::nullopt;
}

}

// The signature holds "{Scope::Name, (Scope)7, ...}": a cast stands for a value with no name.
std::vector<EnumEntry> detail::ReadEnumEntries(std::string_view signature,
                                               std::span<const int> values) {
    const auto items = SplitList(signature.substr(signature.find("= {") + 3));
    std::vector<EnumEntry> entries;
    for (std::size_t i = 0; i < items.size() && i < values.size(); ++i) {
        // The single bits come first and the range repeats some of them: with the default range, 4
        // stands at index 2 and again at 37. Only the first is kept.
        const bool known = std::ranges::count(entries, values[i], &EnumEntry::value) > 0;
        if (!items[i].starts_with('(') && !known) {
            entries.push_back({values[i], items[i].substr(items[i].rfind(':') + 1)});
        }
    }
    std::ranges::sort(entries, {}, &EnumEntry::value);
    return entries;
}

std::string EnumName(std::span<const EnumEntry> entries, int value) {
    const auto entry = std::ranges::find(entries, value, &EnumEntry::value);
    return entry != entries.end() ? std::string(entry->name) : std::to_string(value);
}

// Spaces are not trimmed, and an empty part fails the whole text: "A|4" gives A's bits together
// with 4, but "A|" gives nothing.
std::optional<int> ParseEnum(std::span<const EnumEntry> entries, std::string_view text) {
    int bits = 0;
    while (true) {
        const std::size_t bar = text.find('|');
        const std::optional<int> value = ParseOne(entries, text.substr(0, bar));
        if (!value) {
            return std::nullopt;
        }
        bits |= *value;
        if (bar == std::string_view::npos) {
            return bits;
        }
        text.remove_prefix(bar + 1);
    }
}

}
