/*
 * Turns JSON text into a Json tree and back, with nlohmann's library doing the lexing and the
 * printing. Parsing feeds that library's events to TreeBuilder, which hangs each value under the
 * innermost open container, while Dump first copies the tree into an ordered document. The typed
 * readers go through As, whose failure quotes the value by way of Dump, so reading depends on
 * writing there. Lookups scan the members in order, and Set relies on them to replace a value
 * instead of adding a second one.
 */
#include "platform/base/Json.h"

#include "platform/base/HeldBytes.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <unordered_map>
#include <unordered_set>

namespace orvanta::platform {

namespace {

using Document = nlohmann::ordered_json;

constexpr int kMaxDepth = 96;
constexpr std::size_t kMaxQuotedLength = 60;

/// Builds the tree as the text is read, in one pass: each value is visited once, and the depth is
/// counted on the way in, so that text nested too deeply is refused before it is built. What the
/// tree will take is charged against the content budget as it grows, so that a document too large
/// for the memory left is refused with one error instead of filling it; the charge is given back
/// once the tree is handed over.
class TreeBuilder {
public:
    bool null() { return Add(Json()); }
    bool boolean(bool value) { return Add(Json(value)); }
    bool number_integer(Document::number_integer_t value) { return Add(Json(value)); }
    // The parser reports whole numbers without a minus sign here. Those past the signed 64-bit
    // range become doubles: 9223372036854775807 stays an integer, 9223372036854775808 does not.
    bool number_unsigned(Document::number_unsigned_t value) {
        return Add(std::in_range<std::int64_t>(value) ? Json(value)
                                                      : Json(static_cast<double>(value)));
    }
    bool number_float(Document::number_float_t value, const Document::string_t&) {
        return Add(Json(value));
    }
    bool string(Document::string_t& value) {
        Charge(TextBytes(value));
        return Add(Json(std::move(value)));
    }
    bool binary(Document::binary_t&) { return Add(Json()); }

    bool start_object(std::size_t) { return Open(Json::Members()); }
    // The name waits in _key until its value arrives. Place moves it out before a nested object
    // can report names of its own.
    bool key(Document::string_t& name) {
        Charge(sizeof(std::string) + TextBytes(name));
        _key = std::move(name);
        return true;
    }
    bool end_object() {
        // Repeats are dropped only once the object is complete. By then no pointer in _open leads
        // into its members, so erasing some of them leaves nothing dangling.
        DropRepeatedKeys(_open.back()->AsObject());
        _open.pop_back();
        return true;
    }
    bool start_array(std::size_t) { return Open(Json::Array()); }
    bool end_array() {
        _open.pop_back();
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
        const std::string_view message = error.what();
        throw DataError(std::string(message.substr(message.find("] ") + 2)));
    }

    Json Take() { return std::move(_root); }

private:
    static constexpr std::size_t kChargeStep = std::size_t{1} << 20;

    // Counts only what a text takes outside its string object, which the caller charges for: 15
    // characters count as 0, 20 as 21 with the terminator.
    static std::size_t TextBytes(const std::string& text) {
        constexpr std::size_t kInPlace = 15;
        return text.size() > kInPlace ? text.size() + 1 : 0;
    }

    /// Charges a step ahead while that fits, so that the account is touched about once a megabyte
    /// and not for every value, and only what the tree holds once the budget is close.
    void Charge(std::size_t bytes) {
        _estimate += bytes;
        if (_estimate <= _charge.Bytes()) {
            return;
        }
        const std::size_t ahead = _estimate + kChargeStep;
        // Fits is asked first because a refused Resize writes an error, and having no room for the
        // step ahead is not one yet. With nothing charged, an estimate of 100 bytes asks for
        // 1048676.
        if (ContentBytes::Fits(ahead - _charge.Bytes()) &&
            _charge.Resize(ahead, "a parsed JSON document")) {
            return;
        }
        // Without room for the step, the exact estimate is tried. Its refusal has written the
        // error, hence Refused and not a plain DataError.
        if (!_charge.Resize(_estimate, "a parsed JSON document")) {
            throw Refused();
        }
    }

    // Stores a value as the root, an array item or a member, and returns where it now lies, which
    // Open keeps for the values that follow. The charge comes first, so a refused value is never
    // stored.
    Json* Place(Json value) {
        Charge(sizeof(Json));
        if (_open.empty()) {
            _root = std::move(value);
            return &_root;
        }
        Json& parent = *_open.back();
        if (parent.IsArray()) {
            return &parent.AsArray().emplace_back(std::move(value));
        }
        return &parent.AsObject().emplace_back(std::move(_key), std::move(value)).second;
    }

    bool Add(Json value) {
        Place(std::move(value));
        return true;
    }

    bool Open(Json container) {
        // Checked before Place, so the container that goes too deep never joins the tree.
        if (_open.size() > kMaxDepth) {
            throw DataError(fmt::format("nested more than {} levels deep", kMaxDepth));
        }
        // The containers above stay where they are while this one fills: only the innermost grows.
        _open.push_back(Place(std::move(container)));
        return true;
    }

    /// A key that is given again keeps its first place and takes the last value.
    static void DropRepeatedKeys(Json::Members& members) {
        constexpr std::size_t kFewMembers = 8;
        if (members.size() < 2) {
            return;
        }
        std::vector<bool> repeated(members.size(), false);
        bool any = false;
        // Moves only the value and leaves both keys intact, since later comparisons and the views
        // in firstOf still read them. {"a":1,"b":2,"a":3} ends as {"a":3,"b":2}.
        const auto repeat = [&](std::size_t first, std::size_t again) {
            members[first].second = std::move(members[again].second);
            repeated[again] = any = true;
        };
        // Comparing pairs costs at most 28 comparisons for 8 members and needs no hash table;
        // larger objects use one so that the work doesn't grow with the square.
        if (members.size() <= kFewMembers) {
            for (std::size_t again = 1; again < members.size(); ++again) {
                for (std::size_t first = 0; first < again; ++first) {
                    if (!repeated[first] && members[first].first == members[again].first) {
                        repeat(first, again);
                        break;
                    }
                }
            }
        } else {
            std::unordered_map<std::string_view, std::size_t> firstOf;
            firstOf.reserve(members.size());
            for (std::size_t index = 0; index < members.size(); ++index) {
                const auto [found, added] = firstOf.try_emplace(members[index].first, index);
                if (!added) {
                    repeat(found->second, index);
                }
            }
        }
        if (any) {
            std::size_t index = 0;
            // The predicate ignores the member and counts its calls, so it depends on members
            // being visited front to back. The counter is captured by reference, so copies of the
            // predicate share it.
            std::erase_if(members, [&](const auto&) { return repeated[index++]; });
        }
    }

    Json _root;
    // The containers still being filled, outermost first. While it is empty, the next value
    // becomes the root.
    std::vector<Json*> _open;
    std::string _key;
    // The running total for the tree, which only grows; _charge may stand up to a step above it.
    std::size_t _estimate = 0;
    HeldBytes _charge;
};

// Parsed objects have no repeats, but Members built in code or changed through AsObject may. Stops
// at the first repeat.
bool HasDistinctKeys(const Json::Members& members) {
    std::unordered_set<std::string_view> seen;
    seen.reserve(members.size());
    return std::ranges::all_of(
        members, [&](const auto& member) { return seen.insert(member.first).second; });
}

Document ToDocument(const Json& node) {
    if (node.IsObject()) {
        Document members = Document::object();
        // Keys that are known to differ go straight to the end: looking each one up would make
        // writing a large object grow with its square.
        auto& ordered =
            static_cast<Document::object_t::Container&>(members.get_ref<Document::object_t&>());
        const bool distinct = HasDistinctKeys(node.AsObject());
        for (const auto& [key, value] : node.AsObject()) {
            if (distinct) {
                ordered.emplace_back(key, ToDocument(value));
            } else {
                // Assigning by key gives repeats the same outcome as parsing does: the first
                // place, the last value.
                members[key] = ToDocument(value);
            }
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
    // Widening 0.1f directly gives 0.10000000149011612; reading back its shortest text "0.1" gives
    // the double 0.1. If the text can't be read, the plain widening stands.
    std::from_chars(shortest.data(), shortest.data() + shortest.size(), widened);
    _value = widened;
}

Json Json::Parse(std::string_view text) {
    TreeBuilder builder;
    // The last two arguments demand that nothing follows the value and let comments pass. When a
    // callback throws, the builder goes with its partial tree and gives the charge back.
    Document::sax_parse(text, &builder, nlohmann::detail::input_format_t::json, true, true);
    return builder.Take();
}

std::string Json::Dump(int indent) const {
    // Bytes that aren't valid UTF-8 are written as the replacement character; the library's
    // default would throw, even while ThrowExpected is composing its message.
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
    // Just below 2^53, so every whole double under it is exact. 3.0 reads as 3, while 2.5, 1e16
    // and NaN fall through to As, which throws because a double is held.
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
    // Converting a double outside float's range is undefined, so 1e300 and infinity become the
    // largest float. NaN passes through the clamp.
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
    // The cast is sound because this overload is called on an object that isn't const.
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
    // One shared null stands in for any missing member, so chained lookups such as node["a"]["b"]
    // give null instead of throwing.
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
    // Throws DataError when this is neither null nor an object. Adding a member may move the
    // others, so references and pointers from earlier Set or Find calls don't outlast it.
    return AsObject().emplace_back(key, std::move(value)).second;
}

bool Json::operator==(const Json& other) const {
    // Kinds must match too, so 1 and 1.0 differ, as do objects with the same members in another
    // order.
    return _value == other._value;
}

}
