#pragma once

#include "platform/bundle/BundleArchive.h"
#include "platform/scene/AssetSource.h"

namespace orvanta::platform {

/// A bundle in memory. While it is open, its scenes can be loaded by name.
class Bundle final : public AssetSource {
public:
    static std::shared_ptr<Bundle> Open(std::string name, BundleFiles files);
    Bundle(std::string name, BundleFiles files)
        : _name(std::move(name)), _files(std::move(files)) {}

    /// Where files that this bundle lacks are looked for, as long as those bundles are open.
    void SetDependencies(std::vector<Ref<Bundle>> dependencies) {
        _dependencies = std::move(dependencies);
    }

    /// The path of the file that an asset's name stands for: the name itself, or with ".json",
    /// ".glb" or ".gltf"; at the root, in templates/ or in models/; in any letter case.
    std::optional<std::string> FindAsset(std::string_view name) const;

    /// Closes the bundle. Assets taken from it live on unless `destroyAssets` is set.
    void Unload(bool destroyAssets);

    std::string ToString() const override { return _name + " (Bundle)"; }

protected:
    bool HasFile(const std::string& path) const override { return _files.contains(path); }
    std::optional<std::string> ReadFile(const std::string& path) const override;
    std::vector<std::string> Files() const override;
    std::vector<AssetSource*> Dependencies() const override;

private:
    std::string _name;
    BundleFiles _files;
    std::vector<Ref<Bundle>> _dependencies;
};

}
