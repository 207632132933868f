#pragma once

#include "platform/base/Log.h"
#include "platform/reflect/JsonRecord.h"

namespace orvanta {

/// JSON text of described records.
class JsonHelper {
public:
    /// In one line.
    template <class T>
    static std::string Serialize(const T& record) {
        return platform::ToJson(record).Dump();
    }

    /// Absent for an empty text and, with a logged error, for one that is not such a record.
    template <class T>
    static std::optional<T> Deserialize(std::string_view text) {
        if (text.empty()) {
            return std::nullopt;
        }
        try {
            T record{};
            platform::FromJson(platform::Json::Parse(text).AsObject(), record);
            return record;
        } catch (const platform::DataError& error) {
            Log::Error("[JsonHelper.Deserialize] Exception: {}", error.what());
            return std::nullopt;
        }
    }
};

}
