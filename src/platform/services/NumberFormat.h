#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvanta::platform {

/// The symbols that one culture writes numbers with; the working part of `Culture`.
struct NumberFormat {
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";
    std::string currencySymbol = "¤";

    /// `shortest` is the value as the shortest C-style text that reads back, such as "-1.5e-07".
    std::string Format(std::string_view shortest, std::string_view format, bool isInteger) const;
    /// Turns a number in this culture's writing into C-style text.
    std::optional<std::string> Normalise(std::string_view text) const;
};

}
