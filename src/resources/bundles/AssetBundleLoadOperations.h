#pragma once

#include "platform/bundle/BundleManifest.h"
#include "platform/bundle/BundleRequest.h"
#include "platform/scene/Scenes.h"

namespace orvanta {

/// Work that the bundle manager steps once a frame, and that a routine can wait for.
class AssetBundleLoadOperation : public platform::Operation {
public:
    explicit AssetBundleLoadOperation(std::string assetBundleName)
        : _assetBundleName(std::move(assetBundleName)) {}

    const std::string& AssetBundleName() const { return _assetBundleName; }
    /// Empty without an error.
    const std::string& Error() const { return _error; }
    /// Ends the operation with an error.
    virtual void Fail(std::string error) { _error = std::move(error); }

    /// True while it wants to be called again.
    virtual bool Update() = 0;
    virtual int Code() const { return _error.empty() ? 0 : -1; }

protected:
    /// The bundle once it and its dependencies are in memory. Fails the operation if they never
    /// will be.
    std::shared_ptr<platform::Bundle> PollBundle();

private:
    std::string _assetBundleName;
    std::string _error;
};

/// Reads a bundle into memory.
class AssetBundleDownloadOperation : public AssetBundleLoadOperation {
public:
    using AssetBundleLoadOperation::AssetBundleLoadOperation;

    bool Update() override;
    bool IsDone() const override { return _done || !Error().empty(); }
    const std::shared_ptr<platform::Bundle>& AssetBundle() const { return _assetBundle; }
    virtual std::string GetSourceURL() const = 0;

protected:
    virtual bool DownloadIsDone() const = 0;
    virtual std::shared_ptr<platform::Bundle> FinishDownload() = 0;

private:
    bool _done = false;
    std::shared_ptr<platform::Bundle> _assetBundle;
};

class AssetBundleDownloadFromWebOperation final : public AssetBundleDownloadOperation {
public:
    AssetBundleDownloadFromWebOperation(std::string assetBundleName, std::string url,
                                        const std::string& hash)
        : AssetBundleDownloadOperation(std::move(assetBundleName)),
          _url(std::move(url)),
          _www(_url, hash) {}

    std::string GetSourceURL() const override { return _url; }

protected:
    bool DownloadIsDone() const override { return _www.IsDone(); }
    std::shared_ptr<platform::Bundle> FinishDownload() override;

private:
    std::string _url;
    platform::BundleRequest _www;
};

/// Loads a scene of a bundle.
class AssetBundleLoadLevelOperation final : public AssetBundleLoadOperation {
public:
    AssetBundleLoadLevelOperation(std::string assetBundleName, std::string levelName,
                                  bool isAdditive)
        : AssetBundleLoadOperation(std::move(assetBundleName)),
          _levelName(std::move(levelName)),
          _isAdditive(isAdditive) {}

    void Fail(std::string error) override;
    bool Update() override;
    bool IsDone() const override { return m_Request ? m_Request->IsDone() : !Error().empty(); }
    int Code() const override;

private:
    std::string _levelName;
    bool _isAdditive;
    std::shared_ptr<platform::SceneOperation> m_Request;
};

/// Takes one object from a bundle or, without an asset name, the bundle itself.
class AssetBundleLoadAssetOperation : public AssetBundleLoadOperation {
public:
    static constexpr int kCodeError = -10;
    static constexpr int kCodeNotRead = -20;

    AssetBundleLoadAssetOperation(std::string assetBundleName, std::string assetName,
                                  const platform::Type& type)
        : AssetBundleLoadOperation(std::move(assetBundleName)),
          _assetName(std::move(assetName)),
          _type(type) {}

    bool IsAssetBundleDownload() const { return _assetName.empty(); }
    /// Null until it is done, and after a failure.
    platform::Object* GetAsset() const { return _object; }

    void Fail(std::string error) override;
    bool Update() override;
    bool IsDone() const override { return _read || !Error().empty(); }
    int Code() const override;

protected:
    /// The object stays the bundle's.
    virtual platform::Object* Read(platform::Bundle& bundle, const std::string& path);

private:
    std::string _assetName;
    const platform::Type& _type;
    bool _read = false;
    Ref<platform::Object> _object;
};

/// Reads the manifest and hands it to the manager.
class AssetBundleLoadManifestOperation final : public AssetBundleLoadAssetOperation {
public:
    using AssetBundleLoadAssetOperation::AssetBundleLoadAssetOperation;

    /// Fails without a manager.
    bool Update() override;

protected:
    platform::Object* Read(platform::Bundle& bundle, const std::string& path) override;

private:
    /// Kept from its read until the manager takes it.
    Shared<platform::BundleManifest> _manifest;
};

}
