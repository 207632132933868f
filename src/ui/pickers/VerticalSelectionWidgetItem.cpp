/*
 * Gives items their default order by title, their text form, and the number item's own title and
 * order.
 */
#include "ui/pickers/VerticalSelectionWidgetItem.h"

#include <fmt/format.h>

namespace orvanta {

int VerticalSelectionWidgetItem::CompareTo(const VerticalSelectionWidgetItem& other) const {
    return platform::Culture::Current().Compare(Title(), other.Title());
}

std::string VerticalSelectionWidgetItem::ToString() const {
    return fmt::format("{} ID: {} Title: {}", ClassName(), ID(), Title());
}

std::string FloatItem::Title() const {
    return platform::Culture::Current().Format(_value, "F" + std::to_string(_decimals));
}

// Compares values, not titles: 2 against 3 gives 0 - 1 = -1. An item of another type gives 1.
int FloatItem::CompareTo(const VerticalSelectionWidgetItem& other) const {
    const auto* number = dynamic_cast<const FloatItem*>(&other);
    return number ? (_value > number->_value) - (_value < number->_value) : 1;
}

}
