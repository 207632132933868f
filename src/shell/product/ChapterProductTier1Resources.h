#pragma once

#include "platform/base/Ref.h"
#include "resources/EProductType.h"
#include "resources/objects/ROProductTier1.h"
#include "shell/product/ChapterProductResources.h"

#include <memory>
#include <string>

namespace orvanta {

class ArgumentManager;
class CreateObjectCarrousel;
class GalleryManager;

/// A product area: sales arguments, a gallery and a carrousel of further products.
class ChapterProductTier1Resources final : public ChapterProductResources {
public:
    void Initialize(EProductType product) override;
    void LoadAssetBundle(platform::Transform* parent) override;

    void OnShowTier1Gallery();
    void ShowGallery(const std::string& galleryName);

    static void Describe(platform::TypeBuilder<ChapterProductTier1Resources>& type);

private:
    Ref<GalleryManager> _galleryManager;
    Ref<ArgumentManager> _argumentManager;
    Ref<CreateObjectCarrousel> _objectCarrousel;
    Ref<platform::SceneObject> _goGalleryButton;
    std::shared_ptr<const ROProductTier1> _resource;
    const Tier1Product* _currentProduct = nullptr;
};

}
