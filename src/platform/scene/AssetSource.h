#pragma once

#include "platform/base/Asset.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace orvanta::platform {

struct Type;
template <class T>
const Type& TypeOf();

/// A tree of asset files, the packaged ones or a bundle's, and the assets loaded from it. A path is
/// looked for in the source, then in its dependencies, then among the packaged assets; one that is
/// not confined (see IsConfinedPath) is found nowhere.
class AssetSource : public Object, public std::enable_shared_from_this<AssetSource> {
public:
    /// What lies in Folders::Assets.
    static AssetSource& Packaged();
    /// Lays another folder over the packaged assets, for tests and scripts.
    static void AddPackagedFolder(const std::filesystem::path& folder);

    /// The source that holds the file, or null.
    AssetSource* Locate(std::string_view path);
    bool Exists(std::string_view path) { return Locate(path) != nullptr; }
    std::optional<std::string> Read(std::string_view path);
    /// Throws DataError when the file is missing or unreadable.
    std::string ReadOrThrow(std::string_view path);
    /// The paths of this source's own files below a folder, sorted.
    std::vector<std::string> List(std::string_view folder = {}) const;

    /// Loads a file once and keeps the asset. Null when the file is missing, or, with a logged
    /// error, damaged. What follows a "#" in the path is for the loader. Include TypeBuilder.h.
    template <class T>
    Shared<T> Load(std::string_view path) {
        return static_cast<T*>(Load(TypeOf<T>(), path).Get());
    }
    Shared<Asset> Load(const Type& type, std::string_view path);
    /// Throws DataError instead.
    Shared<Asset> LoadOrThrow(const Type& type, std::string_view path);

    /// Forgets the loaded assets. Those still in use live on unless `destroy` is set.
    void UnloadAssets(bool destroy);

protected:
    virtual bool HasFile(const std::string& path) const = 0;
    virtual std::optional<std::string> ReadFile(const std::string& path) const = 0;
    virtual std::vector<std::string> Files() const = 0;
    /// Direct and indirect ones.
    virtual std::vector<AssetSource*> Dependencies() const { return {}; }

private:
    Shared<Asset> LoadOwn(const Type& type, const std::string& path);

    std::multimap<std::string, Shared<Asset>> _assets;
    std::set<std::pair<const Type*, std::string>> _loading;
};

}
