/*
 * Holds a list of bundles with their hashes and dependencies, and converts it from and to JSON.
 * Entries keep their order for Dump, while a separate index by lower-case name serves the lookups.
 */
#include "platform/bundle/BundleManifest.h"

#include "platform/base/Json.h"
#include "platform/services/Strings.h"

namespace orvanta::platform {

BundleManifest::BundleManifest(std::vector<Entry> entries) : _entries(std::move(entries)) {
    // try_emplace leaves an existing key alone, so of "Shared" and "shared" the earlier entry is
    // the one found. Positions are stored, which requires that _entries keeps its order
    // afterwards.
    for (std::size_t index = 0; index < _entries.size(); ++index) {
        _firstByLowerName.try_emplace(Strings::ToLower(_entries[index].name), index);
    }
}

Shared<BundleManifest> BundleManifest::Parse(std::string_view text) {
    const Json document = Json::Parse(text);
    std::vector<Entry> entries;
    for (const Json& bundle : document["bundles"].AsArray()) {
        entries.push_back({bundle["name"].AsText(), bundle["hash"].AsText(), {}});
        for (const Json& dependency : bundle["dependencies"].AsArray()) {
            entries.back().dependencies.push_back(dependency.AsText());
        }
    }
    return MakeShared<BundleManifest>(std::move(entries));
}

std::string BundleManifest::Dump() const {
    Json::Array bundles;
    for (const auto& [name, hash, dependencies] : _entries) {
        const Json::Array names(dependencies.begin(), dependencies.end());
        bundles.push_back(Json::Members{{"name", name}, {"hash", hash}, {"dependencies", names}});
    }
    return Json(Json::Members{{"bundles", std::move(bundles)}}).Dump(2);
}

std::vector<std::string> BundleManifest::BundlesWithVariant() const {
    std::vector<std::string> names;
    for (const Entry& entry : _entries) {
        // Any dot counts, wherever it stands in the name.
        if (entry.name.find('.') != std::string::npos) {
            names.push_back(entry.name);
        }
    }
    return names;
}

const BundleManifest::Entry& BundleManifest::Find(std::string_view name) const {
    // HashOf and AllDependencies return references into the entry, so the empty one must outlive
    // the call.
    static const Entry unlisted;
    const auto found = _firstByLowerName.find(Strings::ToLower(name));
    return found == _firstByLowerName.end() ? unlisted : _entries[found->second];
}

}
