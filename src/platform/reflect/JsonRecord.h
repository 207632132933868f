#pragma once

#include "platform/reflect/ValueReader.h"

namespace orvanta::platform {

/// Overwrites the described fields that the JSON names; unknown keys are passed over, and null
/// empties what is optional. Throws DataError for a value of the wrong kind.
template <class Record>
void FromJson(const Json& json, Record& record) {
    ValueReader(ValueReader::Mode::Lenient).Read(record, json);
}

/// Parses a text into a new record. Throws DataError.
template <class Record>
Record ParseJson(std::string_view text) {
    Record record{};
    FromJson(Json::Parse(text), record);
    return record;
}

Json ToJson(const Type& type, const void* value);

/// The described fields in their order; enums as numbers, what is absent as null.
template <class Record>
Json ToJson(const Record& record) {
    return ToJson(TypeOf<Record>(), std::addressof(record));
}

}
