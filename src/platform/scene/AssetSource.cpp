/*
 * Finds asset files across a source, its dependencies and the packaged folders, and turns them
 * into cached assets. Loading first locates the source that holds the file; that source's cache is
 * searched, and on a miss it builds the asset itself through the JSON reader or the type's loader.
 * Loaders may come back to load further assets, so loads in progress are recorded to stop cycles.
 * LoadOrThrow reports failures by exception, which Load turns into null.
 */
#include "platform/scene/AssetSource.h"

#include "platform/base/Files.h"
#include "platform/base/Folders.h"
#include "platform/base/Log.h"
#include "platform/base/RuntimeLocal.h"
#include "platform/reflect/ValueReader.h"
#include "platform/scene/Template.h"

namespace orvanta::platform {

namespace fs = std::filesystem;

namespace {

/// Plain files in a stack of folders, the topmost first.
class FolderSource final : public AssetSource {
public:
    // Inserted at the front, so the folder added last hides files of the same path in earlier
    // ones.
    void AddFolder(const fs::path& folder) { _folders.insert(_folders.begin(), folder); }

private:
    std::optional<fs::path> Resolve(const std::string& path) const {
        // Errors are discarded, so a path that cannot be examined counts as absent and the search
        // goes on to the next folder.
        std::error_code ignored;
        for (const fs::path& folder : _folders) {
            if (fs::is_regular_file(folder / path, ignored)) {
                return folder / path;
            }
        }
        return std::nullopt;
    }

    bool HasFile(const std::string& path) const override { return Resolve(path).has_value(); }

    std::optional<std::string> ReadFile(const std::string& path) const override {
        const std::optional<fs::path> file = Resolve(path);
        return file ? platform::ReadFile(*file) : std::nullopt;
    }

    // Paths are relative to their folder and use forward slashes, as asset paths do. A file
    // present in two folders is listed twice; List removes the repeats.
    std::vector<std::string> Files() const override {
        std::vector<std::string> files;
        std::error_code ignored;
        for (const fs::path& folder : _folders) {
            for (const fs::directory_entry& entry : fs::recursive_directory_iterator(
                     folder, fs::directory_options::follow_directory_symlink, ignored)) {
                if (entry.is_regular_file(ignored)) {
                    files.push_back(entry.path().lexically_relative(folder).generic_string());
                }
            }
        }
        return files;
    }

    std::vector<fs::path> _folders{Folders::Assets()};
};

FolderSource& PackagedFolders() {
    auto& source = RuntimeLocal<std::shared_ptr<FolderSource>>();
    if (!source) {
        source = std::make_shared<FolderSource>();
    }
    return *source;
}

// Cuts off the part meant for the loader: "a.json#b" gives "a.json". Without a "#", find returns
// npos and the whole path is kept.
std::string_view FileOf(std::string_view path) {
    return path.substr(0, path.find('#'));
}

}

AssetSource& AssetSource::Packaged() {
    return PackagedFolders();
}

void AssetSource::AddPackagedFolder(const fs::path& folder) {
    PackagedFolders().AddFolder(folder);
}

AssetSource* AssetSource::Locate(std::string_view path) {
    // Checked before any source is asked, so the lookups built on Locate share this one gate.
    if (!IsConfinedPath(path)) {
        return nullptr;
    }
    // The order decides which file wins: this source, its dependencies, then the packaged assets.
    std::vector<AssetSource*> sources = Dependencies();
    sources.insert(sources.begin(), this);
    sources.push_back(&Packaged());
    const auto found = std::ranges::find_if(
        sources, [&](const AssetSource* each) { return each->HasFile(std::string(path)); });
    return found != sources.end() ? *found : nullptr;
}

std::optional<std::string> AssetSource::Read(std::string_view path) {
    const AssetSource* holder = Locate(path);
    return holder ? holder->ReadFile(std::string(path)) : std::nullopt;
}

std::string AssetSource::ReadOrThrow(std::string_view path) {
    std::optional<std::string> bytes = Read(path);
    if (!bytes) {
        throw DataError(fmt::format("the file \"{}\" is missing or cannot be read", path));
    }
    return std::move(*bytes);
}

std::vector<std::string> AssetSource::List(std::string_view folder) const {
    std::string prefix(folder);
    // The slash keeps folder "ui" from matching "uikit/a.png". An empty folder stays an empty
    // prefix and matches everything.
    if (!prefix.empty() && !prefix.ends_with('/')) {
        prefix += '/';
    }
    std::set<std::string> paths;
    for (const std::string& path : Files()) {
        if (path.starts_with(prefix)) {
            paths.insert(path);
        }
    }
    return {paths.begin(), paths.end()};
}

Shared<Asset> AssetSource::Load(const Type& type, std::string_view path) {
    // A missing file gives null without a log entry, unlike a damaged one.
    if (!Exists(FileOf(path))) {
        return nullptr;
    }
    try {
        return LoadOrThrow(type, path);
    } catch (const Refused&) {
        return nullptr;
    } catch (const DataError& error) {
        Log::Error("[AssetSource.Load] {}", error.what());
        return nullptr;
    }
}

Shared<Asset> AssetSource::LoadOrThrow(const Type& type, std::string_view path) {
    AssetSource* holder = Locate(FileOf(path));
    if (!holder) {
        throw DataError(fmt::format("there is no file \"{}\"", path));
    }
    // The key keeps the "#" part, so two parts of one file are separate assets. The cache belongs
    // to the holder, so sources that reach the same file through it share the asset.
    const std::string key(path);
    // Entries whose asset no longer exists are dropped, so that the file is loaded afresh.
    std::erase_if(holder->_assets, [](const auto& entry) { return !entry.second; });
    // One path can be cached under several types, hence the multimap. An asset of a derived type
    // also answers a request for its base.
    for (auto [entry, end] = holder->_assets.equal_range(key); entry != end; ++entry) {
        if (type.IsInstance(entry->second)) {
            return entry->second;
        }
    }

    // The insertion fails when this type and path are already being loaded further up the call
    // stack. The throw lies outside the try block, so the outer load's entry stays until that load
    // unwinds.
    if (!holder->_loading.emplace(&type, key).second) {
        throw DataError(key + " refers to itself");
    }
    Shared<Asset> asset;
    try {
        asset = At(key, [&] { return holder->LoadOwn(type, key); });
    } catch (...) {
        // Left behind, this entry would make the next attempt report a cycle that does not exist.
        holder->_loading.erase({&type, key});
        throw;
    }
    holder->_loading.erase({&type, key});
    holder->_assets.emplace(key, asset);
    return asset;
}

Shared<Asset> AssetSource::LoadOwn(const Type& type, const std::string& path) {
    Shared<Asset> asset;
    // Templates go to their loader even when the file is JSON, and so does "a.json#b", which does
    // not end in ".json". The reader gets this source, so nested references can be resolved from
    // here.
    if (path.ends_with(".json") && !type.IsA(TypeOf<Template>())) {
        asset = ValueReader(ValueReader::Mode::Strict, this)
                    .ReadAsset(type, Json::Parse(ReadOrThrow(path)));
    } else if (type.loader) {
        asset = type.loader(*this, path);
    }
    if (!type.IsInstance(asset)) {
        throw DataError("this file holds no " + type.name);
    }
    // "ui/button.png" is named "button" unless the loader chose a name.
    if (asset->Name().empty()) {
        asset->SetName(fs::path(path).stem());
    }
    return asset;
}

void AssetSource::UnloadAssets(bool destroy) {
    // The map is emptied before the loop, so anything Destroy sets off sees an empty cache and
    // cannot disturb the iteration.
    for (const auto& [path, asset] : std::exchange(_assets, {})) {
        if (destroy && asset) {
            asset->Destroy();
        }
    }
}

}
