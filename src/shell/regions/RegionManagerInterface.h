#pragma once

#include "content_framework/RegistrationType.h"
#include "shell/regions/Region.h"

#include <string>

namespace orvanta {

/// The region manager's events and operations, for scene wiring.
class RegionManagerInterface final : public SelfRegistering {
public:
    /// With `invoke`, the current region and the list are announced at once.
    void RegisterAndInvoke(bool invoke);

    void SetRegion(const std::string& id, bool force);
    void SetRegions(const RegionList& regions);
    void AddRegions(const RegionList& regions);
    void ClearRegions();

    void Removed() override;

    static void Describe(platform::TypeBuilder<RegionManagerInterface>& type);

private:
    void Act() override { RegisterAndInvoke(_invokeAfterRegistration); }

    bool _invokeAfterRegistration = false;
    RegionArgumentEvent _regionChanged;
    RegionArgumentEvent _regionAnyModified;
    RegionArgumentEvent _regionCurrentModified;
    ListRegionArgumentEvent _regionsChanged;
};

}
