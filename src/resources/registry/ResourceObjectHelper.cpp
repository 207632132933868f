/*
 * Ties each content file to an ID, a path under the content folder and the class it is read into.
 * ResourceManager stores these definitions and calls the reader when it verifies the source, so
 * building the list reads nothing. A further file needs both a definition and an entry in the
 * list.
 */
#include "resources/registry/ResourceObjectHelper.h"

#include "platform/reflect/JsonRecord.h"
#include "resources/objects/RO24h.h"
#include "resources/objects/ROBatteryConfigurator.h"
#include "resources/objects/ROMain.h"
#include "resources/objects/ROModuleConfigurator.h"
#include "resources/objects/ROProductTier1.h"
#include "resources/objects/ROProductTier2.h"
#include "resources/objects/RORating.h"

namespace orvanta {
namespace {

template <class T>
std::shared_ptr<const ResourceObject> ReadAs(std::string_view json) {
    // Created under a shared pointer because ResourceObject::Verify calls shared_from_this, which
    // throws for an object that has no such owner. A DataError thrown below passes through to
    // ResourceManager::Read, which answers InternalError.
    auto object = std::make_shared<T>();
    platform::FromJson(platform::Json::Parse(json).AsObject(), *object);
    return object;
}

}

std::vector<ResourceSourceDefinition> ResourceObjectHelper::GetResourceList() {
    // The order here is the order in which the files are registered and then verified.
    return {GetResourceDefinitionMain(),
            GetResourceDefinition24h(),
            GetResourceDefinitionProductTier1(),
            GetResourceDefinitionProductTier2(),
            GetResourceDefinitionRating(),
            GetResourceDefinitionModuleConfigurator(),
            GetResourceDefinitionBatteryConfigurator()};
}

ResourceSourceDefinition ResourceObjectHelper::GetResourceDefinitionMain() {
    return {"ChapterMain", "chapter_main.json", ReadAs<ROMain>};
}

ResourceSourceDefinition ResourceObjectHelper::GetResourceDefinition24h() {
    return {"Chapter24h", "chapter_24h.json", ReadAs<RO24h>};
}

ResourceSourceDefinition ResourceObjectHelper::GetResourceDefinitionProductTier1() {
    return {"ChapterProductTier1", "chapter_tier1.json", ReadAs<ROProductTier1>};
}

ResourceSourceDefinition ResourceObjectHelper::GetResourceDefinitionProductTier2() {
    return {"ChapterProductTier2", "chapter_tier2.json", ReadAs<ROProductTier2>};
}

// GetSource<RORating>("Rating") gives an object once content/rating.json has been read; asking for
// another class under this ID gives null.
ResourceSourceDefinition ResourceObjectHelper::GetResourceDefinitionRating() {
    return {"Rating", "rating.json", ReadAs<RORating>};
}

ResourceSourceDefinition ResourceObjectHelper::GetResourceDefinitionModuleConfigurator() {
    return {"ChapterModuleConfigurator", "chapter_moduleconfigurator.json",
            ReadAs<ROModuleConfigurator>};
}

ResourceSourceDefinition ResourceObjectHelper::GetResourceDefinitionBatteryConfigurator() {
    return {"ChapterBatteryConfigurator", "chapter_batteryconfigurator.json",
            ReadAs<ROBatteryConfigurator>};
}

}
