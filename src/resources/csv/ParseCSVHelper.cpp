/*
 * Turns a character stream into a table of typed cells. ParseCSV reads the stream to its end,
 * takes the separator and the number culture from the first line, and hands every split field to a
 * CSVStringConverter, which falls back to plain text.
 */
#include "resources/csv/ParseCSVHelper.h"

#include <algorithm>
#include <sstream>

#include "platform/services/Strings.h"
#include "platform/services/TextEncoding.h"

namespace orvanta {

using platform::Strings;
using platform::TextEncoding;

CSVCell ParseCSVHelper::CSVStringConverter::ConvertString(std::string_view value) const {
    if (value.empty()) {
        return {};
    }
    // Numbers are tried before single characters, so "7" becomes a float and not a char32_t.
    if (const auto number = _culturInfo.ParseFloat(value)) {
        return *number;
    }
    if (const auto number = _culturInfo.ParseDouble(value)) {
        return *number;
    }
    if (const auto flag = Strings::ParseBool(value)) {
        return *flag;
    }
    // Counts code points, not bytes: "ü" is two bytes in UTF-8 but still one character.
    if (const auto characters = TextEncoding::ToUtf32(value); characters.size() == 1) {
        return characters.front();
    }
    if (const auto time = platform::DateTime::Parse(value)) {
        return *time;
    }
    return std::string(value);
}

CSVTable ParseCSVHelper::ParseCSV(std::istream& reader, bool shouldReadHeader, int skipDataLines) {
    std::ostringstream bytes;
    bytes << reader.rdbuf();
    const std::string text = TextEncoding::Decode(bytes.view());
    const auto lines = Strings::Lines(text);
    if (lines.empty()) {
        throw std::runtime_error("The CSV file is missing or empty");
    }

    // The first line decides even when it is data. Without either sign the test is 0 < 0, so
    // semicolons win.
    const bool usesCommas = std::ranges::count(lines[0], ';') < std::ranges::count(lines[0], ',');
    const char separator = usesCommas ? ',' : ';';
    const CSVStringConverter converter(
        *platform::Culture::FromName(usesCommas ? "en-US" : "de-DE"));

    std::vector<CSVTable::Row> rows;
    const auto skipped = static_cast<std::size_t>(std::max(skipDataLines, 0));
    // With a header and two lines to skip, rows start at index 3; a start past the end gives no
    // rows.
    for (std::size_t line = skipped + (shouldReadHeader ? 1 : 0); line < lines.size(); ++line) {
        CSVTable::Row& row = rows.emplace_back();
        for (const std::string& field : Strings::Split(lines[line], separator)) {
            row.push_back(converter.ConvertString(field));
        }
    }
    return {shouldReadHeader ? std::optional(Strings::Split(lines[0], separator)) : std::nullopt,
            std::move(rows)};
}

}
