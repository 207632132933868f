#pragma once

#include "platform/base/Asset.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace orvanta::platform {

/// The list of a folder's bundles. Names are looked up without regard to case.
class BundleManifest final : public Asset {
public:
    static constexpr const char* kAssetName = "AssetBundleManifest";

    struct Entry {
        std::string name;
        std::string hash;
        /// Direct and indirect ones.
        std::vector<std::string> dependencies;
    };

    explicit BundleManifest(std::vector<Entry> entries);
    /// Throws DataError.
    static Shared<BundleManifest> Parse(std::string_view text);
    std::string Dump() const;

    /// Empty for a bundle that is not listed.
    const std::string& HashOf(std::string_view name) const { return Find(name).hash; }
    const std::vector<std::string>& AllDependencies(std::string_view name) const {
        return Find(name).dependencies;
    }
    /// The bundles named "base.variant".
    std::vector<std::string> BundlesWithVariant() const;

private:
    /// The first entry of that name in any case, or an empty one.
    const Entry& Find(std::string_view name) const;

    std::vector<Entry> _entries;
    /// The index of the first entry of each name, by the name in lower case.
    std::unordered_map<std::string, std::size_t> _firstByLowerName;
};

}
