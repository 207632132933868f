#include "shell/regions/RegionManager.h"

namespace orvanta {

void RegionManager::AddRegions(const RegionList& regions) {
    RegionList joined = Regions();
    for (const auto& region : regions) {
        if (region && !FindByID(joined, region->ID())) {
            joined.push_back(region);
        }
    }
    SetRegions(joined);
}

}
