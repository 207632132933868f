#include "shell/regions/RegionManager.h"

#include <string_view>
#include <unordered_set>

namespace orvanta {

void RegionManager::AddRegions(const RegionList& regions) {
    RegionList joined = Regions();
    // The codes listed so far. Both lists hold their regions, whose codes never change, until the
    // end.
    std::unordered_set<std::string_view> listed(joined.size() + regions.size());
    for (const auto& region : joined) {
        if (region) {
            listed.insert(region->ID());
        }
    }
    for (const auto& region : regions) {
        if (region && listed.insert(region->ID()).second) {
            joined.push_back(region);
        }
    }
    SetRegions(joined);
}

}
