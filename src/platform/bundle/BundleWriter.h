#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/bundle/BundleArchive.h"

namespace orvanta::platform {

/// Writes a folder of bundles and their manifest bundle. Every failure throws.
///
///     BundleWriter writer(content / "assetbundles" / "android");
///     writer.Add("product/carport", {{"Carport.json", text}, {"carport.glb", model}}, {"shared"});
///     writer.Finish();
class BundleWriter {
public:
    explicit BundleWriter(std::filesystem::path folder) : _folder(std::move(folder)) {}

    /// `dependencies` are the bundles whose files this one uses directly.
    void Add(const std::string& name, const BundleFiles& files,
             std::vector<std::string> dependencies = {});
    /// Writes the manifest bundle, which is named like the folder.
    void Finish() const;

private:
    struct Written {
        std::string hash;
        std::vector<std::string> dependencies;
    };

    /// Gives the hash of what it wrote.
    std::string Write(const std::string& name, const BundleFiles& files) const;
    std::vector<std::string> AllDependencies(const std::string& name) const;

    std::filesystem::path _folder;
    std::map<std::string, Written> _bundles;
};

}
