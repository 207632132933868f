#pragma once

#include "resources/registry/ResourceObject.h"

namespace orvanta {

/// A resource file: its ID in the registry, its content path, and the class it is read into.
struct ResourceSourceDefinition {
    /// Throws platform::DataError for a text that is not such an object.
    using Reader = std::shared_ptr<const ResourceObject> (*)(std::string_view json);

    std::string ID;
    std::string Path;
    Reader Type = nullptr;
};

/// The seven resource files.
class ResourceObjectHelper {
public:
    static std::vector<ResourceSourceDefinition> GetResourceList();

    static ResourceSourceDefinition GetResourceDefinitionMain();
    static ResourceSourceDefinition GetResourceDefinition24h();
    static ResourceSourceDefinition GetResourceDefinitionProductTier1();
    static ResourceSourceDefinition GetResourceDefinitionProductTier2();
    static ResourceSourceDefinition GetResourceDefinitionRating();
    static ResourceSourceDefinition GetResourceDefinitionModuleConfigurator();
    static ResourceSourceDefinition GetResourceDefinitionBatteryConfigurator();
};

}
