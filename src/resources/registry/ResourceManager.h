#pragma once

#include "core/lifecycle/SingletonPlain.h"
#include "platform/scene/Routine.h"
#include "resources/pictures/SpriteManager.h"
#include "resources/registry/ResourceObjectHelper.h"

namespace orvanta {

/// The registry of the content's resource files, and the owner of the picture cache.
class ResourceManager final : public SingletonPlain<ResourceManager> {
public:
    struct ResourceSource : ResourceSourceDefinition {
        /// Null until the file has been read.
        std::shared_ptr<const ResourceObject> Content;
    };

    /// Where a content file lies, whatever letter case it is cited in. Empty, which no file is
    /// called, for a path that would leave the content folder.
    static std::string GetResourceFilePath(std::string_view filePath);
    static std::string GetRootPath();

    /// An ID that is registered already keeps its source.
    void AddSource(const ResourceSourceDefinition& definition);
    void ClearSources() { _sources.clear(); }
    /// Sources and pictures.
    void Clear();

    /// Null when there is no such source, its file has not been read or, with a logged error, it
    /// is of another class.
    template <class T>
    std::shared_ptr<const T> GetSource(std::string_view id) const {
        return std::static_pointer_cast<const T>(GetSource(id, typeid(T)));
    }

    /// Reads each file that has not been read and checks it, one a frame.
    Routine VerifyResources(std::shared_ptr<ResourceVerifyReport> report);
    /// The same, all at once.
    void VerifyResourcesNow(ResourceVerifyReport& report);

    orvanta::SpriteManager& SpriteManager() { return _spriteManager; }
    Shared<platform::Texture2D> GetSprite(const OptionalText& path, bool allowAutoUnload) {
        return _spriteManager.GetSprite(path, allowAutoUnload);
    }
    void UnloadSprites(const std::vector<std::string>& ids) { _spriteManager.UnloadSprites(ids); }

private:
    /// False when the file could not be read.
    bool VerifySource(ResourceSource& source, ResourceVerifyReport& report);

    std::shared_ptr<const ResourceObject> GetSource(std::string_view id,
                                                    const std::type_info& type) const;
    static ResourceVerifyResult Read(ResourceSource& source);

    std::vector<ResourceSource> _sources;
    orvanta::SpriteManager _spriteManager;
};

}
