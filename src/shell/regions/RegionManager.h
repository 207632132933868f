#pragma once

#include "content_framework/ChoiceList.h"
#include "core/lifecycle/SingletonPlain.h"
#include "shell/regions/Region.h"

#include <string_view>

namespace orvanta {

/// The sales regions and the current one, which is null until one has been chosen.
class RegionManager final : public SingletonPlain<RegionManager> {
public:
    orvanta::Region* Region() const { return _regions.Current(); }
    const RegionList& Regions() const { return _regions.Items(); }
    int RegionCount() const { return static_cast<int>(Regions().size()); }

    /// False for a code that is not listed. With `force`, the current region is announced again.
    bool SetRegion(std::string_view id, bool force) { return _regions.Choose(id, force); }
    /// The current region is looked up again, by its code, in the new list.
    void SetRegions(const RegionList& regions) { _regions.SetItems(regions); }
    /// Appends those whose code is not listed yet.
    void AddRegions(const RegionList& regions);
    void ClearRegions() { _regions.Clear(); }

    RegionArgumentEvent& RegionChanged() { return _regions.currentChanged; }
    RegionArgumentEvent& RegionAnyModified() { return _regions.anyModified; }
    RegionArgumentEvent& RegionCurrentModified() { return _regions.currentModified; }
    ListRegionArgumentEvent& RegionsChanged() { return _regions.itemsChanged; }

private:
    ChoiceList<orvanta::Region, &orvanta::Region::RegionModified> _regions;
};

}
