#include "resources/content/FileSize.h"

#include "platform/services/Culture.h"

#include <algorithm>
#include <cmath>

namespace orvanta {

FileSize::Formatted FileSize::GetFormattedString(std::int64_t size, int decimalPlaces) {
    if (size <= 0) {
        return {platform::Culture::Current().Format(
                    0.0, "F" + std::to_string(std::max(decimalPlaces, 0))),
                FileSizeSuffixes[0]};
    }
    // The power comes from the logarithm in single precision, so a size just short of a power of
    // 1024 is shown as one of that unit rather than as 1024 of the one below.
    const double logarithm = std::log(static_cast<double>(static_cast<float>(size)));
    const int power = std::clamp(static_cast<int>(static_cast<float>(logarithm / std::log(1024.0))),
                                 0, static_cast<int>(FileSizeSuffixes.size()) - 1);
    const double value = static_cast<double>(size) / std::pow(1024.0, power);
    const int places = power == 0 ? 0 : std::max(decimalPlaces, 0);
    return {platform::Culture::Current().Format(value, "F" + std::to_string(places)),
            FileSizeSuffixes[power]};
}

}
