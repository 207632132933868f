/*
 * Reads regions from a JSON file into the region manager. Load empties the manager, reads the
 * entries and turns them into regions; with no entries it adds the one configured fallback
 * instead. Failures in reading or parsing end inside ReadRegions and reach Load as an empty list.
 */
#include "shell/regions/RegionsLoader.h"

#include "platform/base/Files.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/reflect/JsonRecord.h"
#include "platform/reflect/TypeBuilder.h"
#include "resources/registry/ResourceManager.h"
#include "shell/regions/Region.h"
#include "shell/regions/RegionManager.h"

namespace orvanta {

namespace {

/// A missing file is no fault; one that is there but cannot be read or parsed is.
std::vector<SerializedRegion> ReadRegions(const std::filesystem::path& filePath) {
    // With an error code these checks return false instead of throwing. They stand outside the try
    // block, so a throwing variant would escape to the caller.
    std::error_code unknown;
    if (!std::filesystem::exists(filePath, unknown) ||
        std::filesystem::is_directory(filePath, unknown)) {
        return {};
    }
    try {
        const std::string text = platform::ReadFileOrThrow(filePath);
        // An empty file is not parsed, so it leads to the fallback without an error in the log.
        if (!text.empty()) {
            // The list is copied into the return value before the temporary RegionJson goes away.
            return platform::ParseJson<RegionJson>(text).Regions();
        }
    } catch (const std::exception& failure) {
        Log::Error("[RegionsLoader.Load] Exception:\n{}", failure.what());
    }
    return {};
}

}

void RegionsLoader::LoadFromResource(const std::string& filePath) {
    Load(ResourceManager::GetResourceFilePath(filePath));
}

void RegionsLoader::Load(const std::string& filePath) {
    auto* manager = RegionManager::Instance();
    if (!manager) {
        return;
    }
    // Must come first. SetRegions looks the current region up again by its code, so an old choice
    // could otherwise survive, and the fallback would be appended to the old regions.
    manager->ClearRegions();
    const std::vector<SerializedRegion> entries = ReadRegions(filePath);
    if (entries.empty()) {
        return AddOnFail();
    }
    RegionList regions;
    for (const SerializedRegion& entry : entries) {
        // Only the code and the plain name go into the region; the localised name's id stays
        // behind in the entry.
        regions.push_back(std::make_shared<Region>(entry.ID(), entry.Name()));
    }
    manager->SetRegions(regions);
}

void RegionsLoader::AddOnFail() {
    if (auto* manager = RegionManager::Instance()) {
        manager->AddRegions({std::make_shared<Region>(_regionOnFail.ID(), _regionOnFail.Name())});
    }
}

void SerializedRegion::Describe(platform::TypeBuilder<SerializedRegion>& type) {
    type.Field("_id", &SerializedRegion::_id)
        .Field("_name", &SerializedRegion::_name)
        .Field("_nameLocalizedID", &SerializedRegion::_nameLocalizedID);
}

void RegionJson::Describe(platform::TypeBuilder<RegionJson>& type) {
    type.Field("_regions", &RegionJson::_regions);
}

void RegionsLoader::Describe(platform::TypeBuilder<RegionsLoader>& type) {
    type.Field("_regionOnFail", &RegionsLoader::_regionOnFail)
        .Handler("LoadFromResource", &RegionsLoader::LoadFromResource)
        .Handler("Load", &RegionsLoader::Load);
}

}
