#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace orvanta::platform {

/// Data from a file or a peer is not what it has to be.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What data asked for was refused past a bound of the platform, which has told the error already:
/// whoever catches it adds nothing to the log.
class Refused : public DataError {
public:
    Refused() : DataError("refused past a bound") {}
};

/// A JSON value. Objects keep their keys in order. Reading a value as a kind that it is not throws
/// DataError.
class Json {
public:
    using Array = std::vector<Json>;
    using Members = std::vector<std::pair<std::string, Json>>;

    Json() = default;
    Json(bool value) : _value(value) {}
    template <std::integral Integer>
    Json(Integer value) : _value(static_cast<std::int64_t>(value)) {}
    Json(double value) : _value(value) {}
    /// Keeps the shortest decimal form, so that 0.1f is written as 0.1.
    Json(float value);
    Json(std::string text) : _value(std::move(text)) {}
    Json(const char* text) : _value(std::string(text)) {}
    Json(Array items) : _value(std::move(items)) {}
    Json(Members members) : _value(std::move(members)) {}

    /// Accepts comments and a byte-order mark. Throws DataError, with line and column, for text
    /// that is not JSON or is nested too deeply.
    static Json Parse(std::string_view text);
    /// One line, or indented by that many blanks a level.
    std::string Dump(int indent = 0) const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(_value); }
    bool IsBool() const { return std::holds_alternative<bool>(_value); }
    bool IsInteger() const { return std::holds_alternative<std::int64_t>(_value); }
    bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(_value); }
    bool IsText() const { return std::holds_alternative<std::string>(_value); }
    bool IsArray() const { return std::holds_alternative<Array>(_value); }
    bool IsObject() const { return std::holds_alternative<Members>(_value); }

    bool AsBool() const;
    std::int64_t AsInteger() const;
    int AsInt() const;
    double AsDouble() const;
    float AsFloat() const;
    const std::string& AsText() const;
    const Array& AsArray() const;
    Array& AsArray();
    const Members& AsObject() const;
    Members& AsObject();

    /// Null when the key is missing or this is no object.
    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    /// A null value when the key is missing or this is no object.
    const Json& operator[](std::string_view key) const;
    /// Adds or replaces a member; a null value becomes an object first.
    Json& Set(std::string_view key, Json value);

    bool operator==(const Json& other) const;

private:
    template <class Kind>
    const Kind& As(std::string_view expected) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Members> _value;
};

}
