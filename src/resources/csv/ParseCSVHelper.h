#pragma once

#include <istream>
#include <string_view>

#include "platform/services/Culture.h"
#include "resources/csv/CSVTable.h"

namespace orvanta {

/// Reads CSV without quoting. A first line with fewer ';' than ',' means commas between fields and
/// US numbers; any other means semicolons and German numbers.
class ParseCSVHelper {
public:
    class CSVStringConverter {
    public:
        explicit CSVStringConverter(platform::Culture culture) : _culturInfo(std::move(culture)) {}

        /// The first kind of cell, in the order of `CSVCell`, that the text reads as.
        CSVCell ConvertString(std::string_view value) const;

    private:
        platform::Culture _culturInfo;
    };

    /// Throws `std::runtime_error` when the stream has no first line.
    static CSVTable ParseCSV(std::istream& reader, bool shouldReadHeader, int skipDataLines);
};

}
