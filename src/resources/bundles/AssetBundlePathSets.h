#pragma once

#include "core/application/ApplicationHelper.h"
#include "core/io/URIBuilder.h"
#include "platform/scene/Component.h"

namespace orvanta {

class LocalisationLoaderLocalDirectoryJSON;

/// Knows where the bundle folders lie.
class AssetBundlePathSet : public platform::Component {
public:
    virtual std::string URI() const = 0;
    /// Hands the location to the bundle manager.
    void Set();

    static void Describe(platform::TypeBuilder<AssetBundlePathSet>& type);
};

/// In the installed content.
class AssetBundlePathSetLM final : public AssetBundlePathSet {
public:
    std::string URI() const override;
};

/// Where the scene says, by platform.
class AssetBundlePathSetURIBuilder final : public AssetBundlePathSet {
public:
    class Item {
    public:
        bool HasPlatform(RuntimePlatform runtimePlatform) const;
        const URIBuilder& URUBuilder() const { return _uriBuilder; }

        static void Describe(platform::TypeBuilder<Item>& type);

    private:
        std::vector<RuntimePlatform> _runtimePlatforms;
        URIBuilder _uriBuilder;
    };

    std::string URI() const override { return GetURI(ApplicationHelper::GetRuntimePlatform()); }
    std::string GetURI(RuntimePlatform runtimePlatform) const;

    static void Describe(platform::TypeBuilder<AssetBundlePathSetURIBuilder>& type);

private:
    URIBuilder _uriBuilderEditor;
    URIBuilder _uriBuilder;
    std::vector<Item> _items;
};

/// Names a language loader's folder for authoring tools; Apply has no effect in the app.
class URIBuilderSet final : public platform::Component {
public:
    void Apply() {}

    static void Describe(platform::TypeBuilder<URIBuilderSet>& type);

private:
    Ref<LocalisationLoaderLocalDirectoryJSON> _loader;
    std::string _localFolder = "localisation";
};

}
