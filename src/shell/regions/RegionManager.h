#pragma once

#include "content_framework/ChoiceList.h"
#include "core/lifecycle/SingletonPlain.h"
#include "shell/regions/Region.h"

#include <string_view>

namespace orvanta {

/// The sales regions and the current one, which is null until one has been chosen.
class RegionManager final : public SingletonPlain<RegionManager> {
public:
    orvanta::Region* Region() const { return _region.get(); }
    const RegionList& Regions() const { return _regions; }
    int RegionCount() const { return static_cast<int>(Regions().size()); }

    /// False for a code that is not listed. With `force`, the current region is announced again.
    bool SetRegion(std::string_view id, bool force) { return _choice.Choose(id, force); }
    /// The current region is looked up again, by its code, in the new list.
    void SetRegions(const RegionList& regions) { _choice.SetItems(regions); }
    /// Appends those whose code is not listed yet.
    void AddRegions(const RegionList& regions);
    void ClearRegions() { _choice.Clear(); }

    RegionArgumentEvent& RegionChanged() { return _choice.currentChanged; }
    RegionArgumentEvent& RegionAnyModified() { return _choice.anyModified; }
    RegionArgumentEvent& RegionCurrentModified() { return _choice.currentModified; }
    ListRegionArgumentEvent& RegionsChanged() { return _choice.itemsChanged; }

private:
    RegionList _regions;
    std::shared_ptr<orvanta::Region> _region;
    /// True only while a forced SetRegion runs.
    bool _regionForceSet = false;
    /// Changes the three above and announces it.
    ChoiceList<orvanta::Region, &orvanta::Region::RegionModified> _choice{_regions, _region,
                                                                          _regionForceSet};
};

}
