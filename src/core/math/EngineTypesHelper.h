#pragma once

#include <bit>
#include <cstdint>

namespace orvanta {

class EngineTypesHelper {
public:
    /// The lowest layer of the mask; 0 for an empty one.
    static int GetFirstLayerFromLayerMask(std::uint32_t layerMask) {
        return layerMask == 0 ? 0 : std::countr_zero(layerMask);
    }
};

}
