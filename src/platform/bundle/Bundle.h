#pragma once

#include "platform/base/HeldBytes.h"
#include "platform/bundle/BundleArchive.h"
#include "platform/scene/AssetSource.h"

namespace orvanta::platform {

/// A bundle in memory. While it is open, its scenes can be loaded by name.
class Bundle final : public AssetSource {
public:
    /// Null, with one error, when its files would pass the content budget together with what is
    /// held already, as other open bundles.
    static std::shared_ptr<Bundle> Open(std::string name, BundleFiles files);
    /// Charges its files to the content budget, unless that is refused; see `IsCharged`.
    Bundle(std::string name, BundleFiles files);

    bool IsCharged() const { return static_cast<bool>(_held); }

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
    HeldBytes _held;
    std::vector<Ref<Bundle>> _dependencies;
};

}
