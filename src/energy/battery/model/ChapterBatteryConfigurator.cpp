/*
 * Looks up the battery configurator's resource by its definition's ID and keeps it, so later calls
 * skip the resource manager.
 */
#include "energy/battery/model/ChapterBatteryConfigurator.h"

#include "platform/reflect/TypeBuilder.h"
#include "resources/registry/ResourceManager.h"

namespace orvanta {

const ROBatteryConfigurator* ChapterBatteryConfigurator::Resource() {
    if (!_resource) {
        GetResource();
    }
    return _resource.get();
}

void ChapterBatteryConfigurator::GetResource() {
    // Without a resource manager the pointer stays as it was, and the next Resource() call tries
    // again if it is null.
    if (const ResourceManager* resources = ResourceManager::InstanceQuery()) {
        _resource = resources->GetSource<ROBatteryConfigurator>(
            ResourceObjectHelper::GetResourceDefinitionBatteryConfigurator().ID);
    }
}

void ChapterBatteryConfigurator::Describe(platform::TypeBuilder<ChapterBatteryConfigurator>& type) {
    type.Handler("GetResource", &ChapterBatteryConfigurator::GetResource);
}

}
