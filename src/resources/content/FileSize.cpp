#include "resources/content/FileSize.h"

#include "platform/services/Culture.h"

namespace orvanta {

FileSize::Formatted FileSize::GetFormattedString(std::int64_t size, int decimalPlaces) {
    constexpr double kStep = 1024;
    double value = static_cast<double>(std::max<std::int64_t>(size, 0));
    std::size_t power = 0;
    for (; value >= kStep; value /= kStep) {
        ++power;
    }
    const int places = size > 0 && power == 0 ? 0 : std::max(decimalPlaces, 0);
    return {platform::Culture::Current().Format(value, "F" + std::to_string(places)),
            FileSizeSuffixes[power]};
}

}
