/*
 * Keeps the files of an open bundle in memory, charges their size to a budget and answers lookups
 * by path. Open mounts a bundle in Scenes only once its charge is accepted, and Unload takes the
 * scenes away before it drops the files and the charge.
 */
#include "platform/bundle/Bundle.h"

#include <fmt/format.h>

#include "platform/scene/Scenes.h"
#include "platform/services/Strings.h"

namespace orvanta::platform {

namespace {

std::size_t SizeOf(const BundleFiles& files) {
    std::size_t bytes = 0;
    for (const auto& [path, content] : files) {
        bytes += path.size() + content.size();
    }
    return bytes;
}

}

// The members are initialised in the order of their declaration, so the size and the label must
// come from _name and _files, as both parameters have been moved from by then.
Bundle::Bundle(std::string name, BundleFiles files)
    : _name(std::move(name)),
      _files(std::move(files)),
      _held(SizeOf(_files), fmt::format("the files of the bundle {}", _name), "Bundle") {}

std::shared_ptr<Bundle> Bundle::Open(std::string name, BundleFiles files) {
    auto bundle = std::make_shared<Bundle>(std::move(name), std::move(files));
    if (!bundle->IsCharged()) {
        return nullptr;
    }
    Scenes::Mount(bundle);
    return bundle;
}

std::optional<std::string> Bundle::FindAsset(std::string_view name) const {
    // Extensions vary slowest, so "car" tries car, templates/car and models/car before car.json.
    for (const char* extension : {"", ".json", ".glb", ".gltf"}) {
        for (const char* folder : {"", "templates/", "models/"}) {
            const std::string wanted = folder + std::string(name) + extension;
            for (const auto& [path, bytes] : _files) {
                if (Strings::EqualsIgnoreCase(path, wanted)) {
                    return path;
                }
            }
        }
    }
    return std::nullopt;
}

void Bundle::Unload(bool destroyAssets) {
    Scenes::Unmount(*this);
    UnloadAssets(destroyAssets);
    _files.clear();
    _held.Release();
    MarkDestroyed();
}

std::optional<std::string> Bundle::ReadFile(const std::string& path) const {
    const auto found = _files.find(path);
    return found == _files.end() ? std::nullopt : std::optional(found->second);
}

std::vector<std::string> Bundle::Files() const {
    std::vector<std::string> paths;
    for (const auto& [path, bytes] : _files) {
        paths.push_back(path);
    }
    return paths;
}

std::vector<AssetSource*> Bundle::Dependencies() const {
    std::vector<AssetSource*> open(_dependencies.begin(), _dependencies.end());
    // Entries that convert to null are dropped, so callers need not test for them.
    std::erase(open, nullptr);
    return open;
}

}
