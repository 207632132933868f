#include "platform/base/Json.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <limits>

namespace orvanta::platform {

namespace {

using Document = nlohmann::ordered_json;

constexpr int kMaxDepth = 96;
constexpr std::size_t kMaxQuotedLength = 60;

Json FromDocument(const Document& node) {
    if (node.is_object()) {
        Json::Members members;
        for (const auto& [key, value] : node.get_ref<const Document::object_t&>()) {
            members.emplace_back(key, FromDocument(value));
        }
        return members;
    }
    if (node.is_array()) {
        Json::Array items;
        for (const Document& item : node) {
            items.push_back(FromDocument(item));
        }
        return items;
    }
    if (node.is_string()) {
        return node.get<std::string>();
    }
    if (node.is_boolean()) {
        return node.get<bool>();
    }
    const bool tooLarge =
        node.is_number_unsigned() && !std::in_range<std::int64_t>(node.get<std::uint64_t>());
    if (node.is_number_float() || tooLarge) {
        return node.get<double>();
    }
    return node.is_number() ? Json(node.get<std::int64_t>()) : Json();
}

Document ToDocument(const Json& node) {
    if (node.IsObject()) {
        Document members = Document::object();
        for (const auto& [key, value] : node.AsObject()) {
            members[key] = ToDocument(value);
        }
        return members;
    }
    if (node.IsArray()) {
        Document items = Document::array();
        for (const Json& item : node.AsArray()) {
            items.push_back(ToDocument(item));
        }
        return items;
    }
    if (node.IsText()) {
        return node.AsText();
    }
    if (node.IsBool()) {
        return node.AsBool();
    }
    if (node.IsInteger()) {
        return node.AsInteger();
    }
    return node.IsNumber() ? Document(node.AsDouble()) : Document();
}

[[noreturn]] void ThrowExpected(std::string_view expected, const Json& found) {
    throw DataError(
        fmt::format("expected {}, found {}", expected, found.Dump().substr(0, kMaxQuotedLength)));
}

}

Json::Json(float value) {
    const std::string shortest = fmt::format("{}", value);
    double widened = value;
    std::from_chars(shortest.data(), shortest.data() + shortest.size(), widened);
    _value = widened;
}

Json Json::Parse(std::string_view text) {
    const auto limitDepth = [](int depth, Document::parse_event_t, Document&) {
        if (depth > kMaxDepth) {
            throw DataError(fmt::format("nested more than {} levels deep", kMaxDepth));
        }
        return true;
    };
    try {
        return FromDocument(Document::parse(text, limitDepth, true, true));
    } catch (const Document::exception& error) {
        const std::string_view message = error.what();
        throw DataError(std::string(message.substr(message.find("] ") + 2)));
    }
}

std::string Json::Dump(int indent) const {
    return ToDocument(*this).dump(indent > 0 ? indent : -1, ' ', false,
                                  Document::error_handler_t::replace);
}

template <class Kind>
const Kind& Json::As(std::string_view expected) const {
    if (!std::holds_alternative<Kind>(_value)) {
        ThrowExpected(expected, *this);
    }
    return std::get<Kind>(_value);
}

bool Json::AsBool() const {
    return As<bool>("true or false");
}

std::int64_t Json::AsInteger() const {
    constexpr double kLargestExact = 9e15;
    const double* number = std::get_if<double>(&_value);
    if (number && std::trunc(*number) == *number && std::abs(*number) < kLargestExact) {
        return static_cast<std::int64_t>(*number);
    }
    return As<std::int64_t>("a whole number");
}

int Json::AsInt() const {
    if (!std::in_range<int>(AsInteger())) {
        ThrowExpected("a 32-bit number", *this);
    }
    return static_cast<int>(AsInteger());
}

double Json::AsDouble() const {
    return IsInteger() ? static_cast<double>(AsInteger()) : As<double>("a number");
}

float Json::AsFloat() const {
    constexpr double kLargest = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(AsDouble(), -kLargest, kLargest));
}

const std::string& Json::AsText() const {
    return As<std::string>("a text");
}

const Json::Array& Json::AsArray() const {
    return As<Array>("an array");
}

Json::Array& Json::AsArray() {
    return const_cast<Array&>(std::as_const(*this).AsArray());
}

const Json::Members& Json::AsObject() const {
    return As<Members>("an object");
}

Json::Members& Json::AsObject() {
    return const_cast<Members&>(std::as_const(*this).AsObject());
}

const Json* Json::Find(std::string_view key) const {
    if (IsObject()) {
        for (const auto& [name, value] : AsObject()) {
            if (name == key) {
                return &value;
            }
        }
    }
    return nullptr;
}

Json* Json::Find(std::string_view key) {
    return const_cast<Json*>(std::as_const(*this).Find(key));
}

const Json& Json::operator[](std::string_view key) const {
    static const Json kNull;
    const Json* value = Find(key);
    return value ? *value : kNull;
}

Json& Json::Set(std::string_view key, Json value) {
    if (IsNull()) {
        _value = Members();
    }
    if (Json* existing = Find(key)) {
        return *existing = std::move(value);
    }
    return AsObject().emplace_back(key, std::move(value)).second;
}

bool Json::operator==(const Json& other) const {
    return _value == other._value;
}

}
