/*
 * Passes calls from a scene on to the region manager, and the manager's events back to the scene.
 * Registration links the four events of the manager to four events of this component, and removal
 * cuts the same links. The operations look the manager up at each call and do nothing when there
 * is none.
 */
#include "shell/regions/RegionManagerInterface.h"

#include "content_framework/ForwardEvent.h"
#include "platform/reflect/TypeBuilder.h"
#include "shell/regions/RegionManager.h"

namespace orvanta {

// The links are made before anything is raised. With invoke, listeners get the current region
// first, which may be null, and then the list. The two modification events are left out, as
// nothing has been modified.
void RegionManagerInterface::RegisterAndInvoke(bool invoke) {
    auto* manager = RegionManager::Instance();
    if (!manager) {
        return;
    }
    ForwardEvent(manager->RegionChanged(), this, _regionChanged);
    ForwardEvent(manager->RegionAnyModified(), this, _regionAnyModified);
    ForwardEvent(manager->RegionCurrentModified(), this, _regionCurrentModified);
    ForwardEvent(manager->RegionsChanged(), this, _regionsChanged);
    if (invoke) {
        // Raised on this component's own event and not on the manager's, so other listeners of the
        // manager are not told again.
        _regionChanged.Raise(manager->Region());
        _regionsChanged.Raise(manager->Regions());
    }
}

void RegionManagerInterface::Removed() {
    if (auto* manager = RegionManager::InstanceQuery()) {
        // Must name the same events that RegisterAndInvoke links, so an event added there belongs
        // here too.
        platform::StopListening(this, manager->RegionChanged(), manager->RegionAnyModified(),
                                manager->RegionCurrentModified(), manager->RegionsChanged());
    }
}

void RegionManagerInterface::SetRegion(const std::string& id, bool force) {
    if (auto* manager = RegionManager::Instance()) {
        // The result is dropped, so a caller does not learn from this that a code was not listed.
        manager->SetRegion(id, force);
    }
}

void RegionManagerInterface::SetRegions(const RegionList& regions) {
    if (auto* manager = RegionManager::Instance()) {
        manager->SetRegions(regions);
    }
}

void RegionManagerInterface::AddRegions(const RegionList& regions) {
    if (auto* manager = RegionManager::Instance()) {
        manager->AddRegions(regions);
    }
}

void RegionManagerInterface::ClearRegions() {
    if (auto* manager = RegionManager::Instance()) {
        manager->ClearRegions();
    }
}

void RegionManagerInterface::Describe(platform::TypeBuilder<RegionManagerInterface>& type) {
    type.Base<SelfRegistering>()
        .Field("_invokeAfterRegistration", &RegionManagerInterface::_invokeAfterRegistration)
        .Field("RegionChanged", &RegionManagerInterface::_regionChanged)
        .Field("RegionAnyModified", &RegionManagerInterface::_regionAnyModified)
        .Field("RegionCurrentModified", &RegionManagerInterface::_regionCurrentModified)
        .Field("RegionsChanged", &RegionManagerInterface::_regionsChanged)
        .Handler("RegisterAndInvoke", &RegionManagerInterface::RegisterAndInvoke)
        .Handler("SetRegion", &RegionManagerInterface::SetRegion)
        .Handler("SetRegions", &RegionManagerInterface::SetRegions)
        .Handler("AddRegions", &RegionManagerInterface::AddRegions)
        .Handler("ClearRegions", &RegionManagerInterface::ClearRegions);
}

}
