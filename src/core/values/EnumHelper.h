#pragma once

#include "platform/base/Enum.h"
#include "platform/base/Types.h"

namespace orvanta {

class EnumHelper {
public:
    /// The member's name, the names that make up a combination of flags, or else the number.
    template <class E>
    static std::string EnumToText(E value) {
        return ToText(platform::EnumEntries<E>(), static_cast<int>(value), FlagsEnum<E>);
    }

    /// The name of the member with exactly this value, if there is one.
    template <class T>
    static OptionalText EnumToString(const T& value) {
        if constexpr (std::is_enum_v<T>) {
            return NameOf(platform::EnumEntries<T>(), static_cast<int>(value));
        } else {
            return kNotAnEnum;
        }
    }

    /// The members that share a bit with the value, as in "[Shift, Ctrl]".
    template <class T>
    static std::string EnumFlagsToString(const T& value) {
        if constexpr (std::is_enum_v<T>) {
            return "[" + NamesSharingBits(platform::EnumEntries<T>(), static_cast<int>(value)) +
                   "]";
        } else {
            return kNotAnEnum;
        }
    }

private:
    using Entries = std::span<const platform::EnumEntry>;

    static constexpr char kNotAnEnum[] = "[not an enum]";

    static OptionalText NameOf(Entries entries, int value);
    static std::string NamesSharingBits(Entries entries, int value);
    static std::string ToText(Entries entries, int value, bool isFlags);
};

}
