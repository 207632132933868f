/*
 * Turns a byte count into a number text and the ID of its unit's text.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace orvanta {

/// Byte counts for people.
class FileSize {
public:
    /// Text IDs, by power of 1024.
    static constexpr std::array FileSizeSuffixes = {"UNIT_FS_B",  "UNIT_FS_KB", "UNIT_FS_MB",
                                                    "UNIT_FS_GB", "UNIT_FS_TB", "UNIT_FS_PB",
                                                    "UNIT_FS_EB", "UNIT_FS_ZB", "UNIT_FS_YB"};

    struct Formatted {
        std::string number;
        std::string unitID;
    };

    // A size of 1536 with one decimal place gives 1.5 and UNIT_FS_KB; plain bytes get no decimals.
    static Formatted GetFormattedString(std::int64_t size, int decimalPlaces);
};

}
