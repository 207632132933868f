#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/services/DateTime.h"

namespace orvanta {

/// No value, a number, a flag, a single character, a date and time, or a text.
using CSVCell =
    std::variant<std::monostate, float, double, bool, char32_t, platform::DateTime, std::string>;

/// The lines of a CSV file as typed cells. Rows may differ in length.
class CSVTable {
public:
    using Row = std::vector<CSVCell>;

    CSVTable(std::optional<std::vector<std::string>> header, std::vector<Row> table)
        : _header(std::move(header)), _table(std::move(table)) {}

    const std::optional<std::vector<std::string>>& Header() const { return _header; }
    const std::vector<Row>& Table() const { return _table; }

private:
    std::optional<std::vector<std::string>> _header;
    std::vector<Row> _table;
};

}
