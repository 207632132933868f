#pragma once

#include "platform/base/CallStack.h"
#include "platform/base/Log.h"
#include "platform/reflect/JsonRecord.h"

#include <span>

namespace orvanta {

enum class JsonSerializeFlags { PrettyPrint = 1 };
void EnableFlags(JsonSerializeFlags);

/// Described records as JSON text. A failure is logged and answered with nothing.
class JsonSerialize {
public:
    template <class T>
    static OptionalText Serialize(const T* record, JsonSerializeFlags flags = {}) {
        constexpr int kIndent = 4;
        if (!record) {
            return std::nullopt;
        }
        return platform::ToJson(*record).Dump(
            HasFlag(flags, JsonSerializeFlags::PrettyPrint) ? kIndent : 0);
    }

    template <class T>
    static std::optional<T> Deserialize(std::string_view text) {
        try {
            return text.empty() ? std::nullopt : std::optional(platform::ParseJson<T>(text));
        } catch (const platform::DataError& error) {
            Log::Error("[JsonSerialize.Deserialize] Exception: {}",
                       platform::DescribeException(error));
            return std::nullopt;
        }
    }

    template <class T>
    static std::optional<T> Deserialize(std::span<const std::uint8_t> utf8) {
        return Deserialize<T>(
            std::string_view(reinterpret_cast<const char*>(utf8.data()), utf8.size()));
    }
};

}
