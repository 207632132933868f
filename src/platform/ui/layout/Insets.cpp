/*
 * Reads insets from a single number or an array, refusing other counts.
 */
#include "platform/ui/layout/Insets.h"

#include "platform/reflect/ValueReader.h"

namespace orvanta::platform {

void Insets::Describe(TypeBuilder<Insets>& type) {
    type.Reader([](Insets& insets, const Json& json, ValueReader& reader) {
        const std::vector<float> values = json.IsArray() ? reader.Read<std::vector<float>>(json)
                                                         : std::vector{reader.Read<float>(json)};
        const std::size_t count = values.size();
        if (count != 1 && count != 2 && count != 4) {
            throw DataError("expected one number, two, or left, top, right and bottom");
        }
        // The indices wrap: [8, 4] gives 8 left and right, 4 top and bottom, while one number
        // serves all four edges.
        insets = {values[0], values[1 % count], values[2 % count], values[3 % count]};
    });
}

}
