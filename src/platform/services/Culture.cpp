/*
 * Formats, parses and compares text by the rules of a culture, using ICU for locale data. A
 * Culture is a handle on shared constant data: the invariant one has a single instance, and named
 * ones are built once and then served from a cache under a lock. Pattern filling walks the text,
 * hands each braced item to a helper, and comes back to the culture's own formatting for values
 * that are not strings. Numbers go through the culture's separators in both directions, except
 * that integers are parsed without them.
 */
#include "platform/services/Culture.h"

#include <fmt/format.h>
#include <unicode/coll.h>
#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>

#include <algorithm>
#include <charconv>
#include <map>
#include <mutex>

#include "platform/base/Log.h"
#include "platform/base/Object.h"
#include "platform/services/Device.h"
#include "platform/services/NumberFormat.h"
#include "platform/services/Strings.h"

namespace orvanta::platform {

// The defaults describe the invariant culture, whose name is empty. Copies of a Culture share one
// of these as const, so only the collator, made on first use, may change after construction.
struct Culture::Data {
    std::string name;
    std::string language = "iv";
    icu::Locale locale = icu::Locale::getRoot();
    NumberFormat numbers;
    std::string datePattern = "yyyy-MM-dd HH:mm:ss";
    mutable std::once_flag collatorMade;
    mutable std::unique_ptr<icu::Collator> collator;
};

namespace {

// ICU also accepts well-formed tags for languages that do not exist, so the code is looked up in
// its null-terminated ISO list.
bool IsKnownLanguage(std::string_view language) {
    for (const char* const* known = icu::Locale::getISOLanguages(); *known; ++known) {
        if (language == *known) {
            return true;
        }
    }
    return false;
}

NumberFormat NumbersOf(const icu::Locale& locale) {
    using Symbols = icu::DecimalFormatSymbols;
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale withLatinDigits = locale;
    // Asks for the symbols that go with Latin digits, since some locales use other digits, with
    // other separators, by default.
    withLatinDigits.setKeywordValue("numbers", "latn", status);
    const Symbols symbols(withLatinDigits, status);
    const auto symbol = [&symbols](Symbols::ENumberFormatSymbol which) {
        std::string text;
        return symbols.getSymbol(which).toUTF8String(text);
    };
    // Not every font has the narrow no-break space.
    return {symbol(Symbols::kDecimalSeparatorSymbol),
            Strings::Replace(symbol(Symbols::kGroupingSeparatorSymbol), "\u202F", "\u00A0"),
            symbol(Symbols::kCurrencySymbol)};
}

// Succeeds only if the number uses up all of the text: "12" gives 12, while "12x", empty text and
// a value out of T's range give nothing.
template <typename T>
std::optional<T> ParseWhole(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    const bool isWhole = error == std::errc() && end == text.data() + text.size();
    return isWhole ? std::optional(value) : std::nullopt;
}

template <typename T>
std::optional<T> ParseInteger(std::string_view text) {
    text = Strings::Trim(text);
    // from_chars takes no leading plus, so it is cut off. "+-5" keeps its plus and fails, as it
    // would otherwise be read as -5.
    return ParseWhole<T>(text.starts_with('+') && !text.starts_with("+-") ? text.substr(1) : text);
}

/// `item` is what stands between the braces: index[,width][:format].
std::string FillItem(const Culture& culture, std::string_view item,
                     std::span<const Culture::Argument> arguments) {
    constexpr int kWidestField = 1000;
    const auto place = item.substr(0, item.find(':'));
    // For "0,8:N2" the place is "0,8" and the format "N2". Without a colon, the minimum keeps the
    // start within the item and the format is empty.
    const auto format = item.substr(std::min(place.size() + 1, item.size()));
    const auto comma = place.find(',');
    const auto index = ParseInteger<std::size_t>(place.substr(0, comma));
    const auto width = comma == place.npos ? 0 : ParseInteger<int>(place.substr(comma + 1));
    // Bounding the width on both sides limits the padding that a pattern can ask for, and keeps
    // abs below away from the lowest int, which has no positive counterpart.
    if (!index || *index >= arguments.size() || !width || *width > kWidestField ||
        *width < -kWidestField) {
        throw FormatError(fmt::format("\"{{{}}}\" names no argument", item));
    }
    // A string goes in as it is, and its format is ignored.
    const std::string text = std::visit(
        [&]<typename T>(const T& value) -> std::string {
            if constexpr (std::same_as<T, std::string>) {
                return value;
            } else {
                return culture.Format(value, format);
            }
        },
        arguments[*index]);
    const std::string padding(
        std::max(0, std::abs(*width) - static_cast<int>(Strings::Length(text))), ' ');
    // A negative width aligns left: "abc" becomes "abc" and three spaces at -6, three spaces and
    // "abc" at 6. Text longer than the width is not cut.
    return *width < 0 ? text + padding : padding + text;
}

}

Culture::Culture() {
    static const auto invariant = std::make_shared<const Data>();
    _data = invariant;
}

Culture Culture::Current() {
    return FromName(Device::CultureName()).value_or(Culture());
}

// An empty name gives the invariant culture, and an unknown one gives nothing. Failures are not
// cached, so an unknown name is looked up again each time.
std::optional<Culture> Culture::FromName(std::string_view name) {
    if (name.empty()) {
        return Culture();
    }
    static std::mutex mutex;
    static std::map<std::string, Culture, std::less<>> known;
    // Held until the return, so that two threads asking for the same new name cannot both build
    // it.
    const std::scoped_lock lock(mutex);
    if (const auto found = known.find(name); found != known.end()) {
        return found->second;
    }

    UErrorCode status = U_ZERO_ERROR;
    auto locale = icu::Locale::forLanguageTag(Strings::Replace(name, "_", "-"), status);
    if (U_FAILURE(status) || !IsKnownLanguage(locale.getLanguage())) {
        return std::nullopt;
    }
    // Fills in the likely region, so that "de" gets the name "de-DE" and "en" becomes "en-US",
    // which the date pattern below depends on.
    locale.addLikelySubtags(status);
    auto data = std::make_shared<Data>();
    data->language = locale.getLanguage();
    data->name = data->language + "-" + locale.getCountry();
    data->locale = locale;
    data->numbers = NumbersOf(locale);
    if (data->language == "de") {
        data->datePattern = "dd.MM.yyyy HH:mm:ss";
    } else if (data->name == "en-US") {
        data->datePattern = "M/d/yyyy h:mm:ss tt";
    }
    // The key is the name as asked for: "de_DE" and "de-DE" take two entries with equal contents.
    return known.emplace(name, Culture(std::move(data))).first->second;
}

const std::string& Culture::Name() const {
    return _data->name;
}

const std::string& Culture::LanguageCode() const {
    return _data->language;
}

const std::string& Culture::DecimalSeparator() const {
    return _data->numbers.decimalSeparator;
}

const std::string& Culture::GroupSeparator() const {
    return _data->numbers.groupSeparator;
}

std::string Culture::Format(float value, std::string_view format) const {
    // The float is turned into text as a float: 0.1f gives "0.1", where widening it to double
    // first would bring out digits such as 0.10000000149.
    return _data->numbers.Format(fmt::to_string(value), format, false);
}

std::string Culture::Format(double value, std::string_view format) const {
    return _data->numbers.Format(fmt::to_string(value), format, false);
}

std::string Culture::FormatInteger(std::int64_t value, std::string_view format) const {
    return _data->numbers.Format(fmt::to_string(value), format, true);
}

std::string Culture::Format(const DateTime& value, std::string_view format) const {
    // "g" is the culture's pattern without seconds: "M/d/yyyy h:mm:ss tt" becomes "M/d/yyyy h:mm
    // tt".
    if (format == "g") {
        return value.Format(Strings::Replace(_data->datePattern, ":ss", ""));
    }
    return value.Format(format.empty() ? _data->datePattern : format);
}

std::string Culture::FillWith(std::string_view pattern, std::span<const Argument> arguments) const {
    std::string text;
    while (!pattern.empty()) {
        // Doubled braces are tested before single ones. With 5 as the argument, "{{{0}}}" is taken
        // as "{{", "{0}" and "}}", and gives "{5}".
        if (pattern.starts_with("{{") || pattern.starts_with("}}")) {
            text += pattern[0];
            pattern.remove_prefix(2);
        } else if (pattern[0] == '{' || pattern[0] == '}') {
            const auto end = pattern.find('}');
            // An end of 0 means a lone closing brace, and npos an opening one that is never
            // closed.
            if (end == 0 || end == pattern.npos) {
                throw FormatError("a brace of the pattern has no partner");
            }
            text += FillItem(*this, pattern.substr(1, end - 1), arguments);
            pattern.remove_prefix(end + 1);
        } else {
            text += pattern[0];
            pattern.remove_prefix(1);
        }
    }
    return text;
}

// For patterns that come from content: a faulty one is logged and returned unfilled instead of
// throwing. A null source is logged as "Code".
std::string Culture::FillContentWith(const Object* source, std::string_view field,
                                     std::string_view pattern,
                                     std::span<const Argument> arguments) const {
    try {
        return FillWith(pattern, arguments);
    } catch (const FormatError& error) {
        Log::Error("[Culture.Fill] {} cannot fill its {} \"{}\": {}",
                   source ? source->ToString() : "Code", field, pattern, error.what());
        return std::string(pattern);
    }
}

// Takes no group separators, so "1,234" gives nothing, as does 2147483648, which ParseLong
// accepts.
std::optional<int> Culture::ParseInt(std::string_view text) const {
    return ParseInteger<int>(text);
}

std::optional<std::int64_t> Culture::ParseLong(std::string_view text) const {
    return ParseInteger<std::int64_t>(text);
}

std::optional<float> Culture::ParseFloat(std::string_view text) const {
    // Text that cannot be normalised becomes empty, which ParseWhole refuses.
    return ParseWhole<float>(_data->numbers.Normalise(text).value_or(""));
}

std::optional<double> Culture::ParseDouble(std::string_view text) const {
    return ParseWhole<double>(_data->numbers.Normalise(text).value_or(""));
}

int Culture::Compare(std::string_view a, std::string_view b) const {
    UErrorCode status = U_ZERO_ERROR;
    // Threads that share this data may compare at once, so the collator is made under the once
    // flag. If ICU cannot make one, the comparison falls back to byte order.
    std::call_once(_data->collatorMade, [&] {
        _data->collator.reset(icu::Collator::createInstance(_data->locale, status));
    });
    return _data->collator ? _data->collator->compareUTF8(a, b, status) : a.compare(b);
}

}
