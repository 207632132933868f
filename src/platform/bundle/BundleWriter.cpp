/*
 * Packs bundles into a folder and records the hash and direct dependencies of each. Add writes its
 * bundle at once, while Finish resolves the dependencies, so bundles can be added in any order but
 * all must be there before Finish.
 */
#include "platform/bundle/BundleWriter.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/base/Files.h"
#include "platform/bundle/BundleManifest.h"
#include "platform/services/Md5.h"

namespace orvanta::platform {

void BundleWriter::Add(const std::string& name, const BundleFiles& files,
                       std::vector<std::string> dependencies) {
    // The folder's own name is reserved for the manifest bundle that Finish writes.
    if (!IsConfinedPath(name) || _bundles.contains(name) || name == _folder.filename()) {
        throw BundleError(fmt::format("\"{}\" cannot name a further bundle", name));
    }
    _bundles[name] = {Write(name, files), std::move(dependencies)};
}

void BundleWriter::Finish() const {
    std::vector<BundleManifest::Entry> entries;
    for (const auto& [name, bundle] : _bundles) {
        entries.push_back({name, bundle.hash, AllDependencies(name)});
    }
    const std::string file = std::string(BundleManifest::kAssetName) + ".json";
    Write(_folder.filename(), {{file, BundleManifest(std::move(entries)).Dump()}});
}

std::string BundleWriter::Write(const std::string& name, const BundleFiles& files) const {
    const std::string archive = BundleArchive::Pack(files);
    // Packing is repeatable, so equal bytes mean an unchanged bundle, whose file is left
    // untouched.
    if (ReadFile(_folder / name) != archive) {
        WriteFileAtomically(_folder / name, archive);
    }
    return Md5::OfBytes(archive);
}

std::vector<std::string> BundleWriter::AllDependencies(const std::string& name) const {
    // The list is both result and queue. If a needs b, and b needs c and a, it grows to a, b, c;
    // the check for known names ends the cycle, and a itself is cut off at the end.
    std::vector<std::string> reached = {name};
    for (std::size_t index = 0; index < reached.size(); ++index) {
        const auto bundle = _bundles.find(reached[index]);
        if (bundle == _bundles.end()) {
            throw BundleError(
                fmt::format("\"{}\" needs the missing bundle \"{}\"", name, reached[index]));
        }
        for (const std::string& dependency : bundle->second.dependencies) {
            if (std::ranges::find(reached, dependency) == reached.end()) {
                reached.push_back(dependency);
            }
        }
    }
    return {reached.begin() + 1, reached.end()};
}

}
