#include "ui/pickers/ItemSelection.h"

namespace orvanta {

void FloatItemSelection::Initialize() {
    if (RequireWidget("FloatitemSelecter.Start") && !Values().empty()) {
        Fill(_defaultValue);
    }
}

void FloatItemSelection::Describe(platform::TypeBuilder<FloatItemSelection>& type) {
    type.Base<ItemSelection>()
        .Field("_decimals", &FloatItemSelection::_decimals)
        .Field("_valueChanged", &FloatItemSelection::_valueChanged)
        .Field("DefaultValue", &FloatItemSelection::_defaultValue)
        .Property("Decimals", &FloatItemSelection::Decimals, &FloatItemSelection::SetDecimals);
}

}
