/*
 * Holds the wording of a product page, with the table as pairs of label and value in printing
 * order.
 */
#pragma once

#include <utility>
#include <vector>

#include "sample/paint/Picture.h"

namespace orvanta::sample {

struct Datasheet {
    std::string kind;
    std::string title;
    std::string description;
    std::string tableTitle;
    std::vector<std::pair<std::string, std::string>> table;
    std::string footer;

    /// One A4 page.
    std::string Pdf(const Picture& cutout) const;
};

}
