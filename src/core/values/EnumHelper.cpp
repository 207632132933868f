#include "core/values/EnumHelper.h"

#include <algorithm>

namespace orvanta {

OptionalText EnumHelper::NameOf(Entries entries, int value) {
    const auto found = std::ranges::find(entries, value, &platform::EnumEntry::value);
    return found == entries.end() ? std::nullopt : OptionalText(found->name);
}

std::string EnumHelper::NamesSharingBits(Entries entries, int value) {
    std::string names;
    for (const platform::EnumEntry& entry : entries) {
        if ((entry.value & value) != 0) {
            names += names.empty() ? "" : ", ";
            names += entry.name;
        }
    }
    return names;
}

std::string EnumHelper::ToText(Entries entries, int value, bool isFlags) {
    if (const OptionalText name = NameOf(entries, value)) {
        return *name;
    }
    std::vector<platform::EnumEntry> parts;
    int covered = 0;
    for (const platform::EnumEntry& entry : entries) {
        if ((entry.value & value) == entry.value) {
            parts.push_back(entry);
            covered |= entry.value;
        }
    }
    const bool isCombination = isFlags && value != 0 && covered == value;
    return isCombination ? NamesSharingBits(parts, value) : std::to_string(value);
}

}
