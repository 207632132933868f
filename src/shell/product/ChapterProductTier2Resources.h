#pragma once

#include "platform/base/Ref.h"
#include "resources/EProductType.h"
#include "resources/objects/ROProductTier2.h"
#include "shell/product/ChapterProductResources.h"

#include <memory>

namespace orvanta {

class UILocalisedText;

/// One product: its description, and whichever of datasheet, link and accessories it has.
class ChapterProductTier2Resources final : public ChapterProductResources {
public:
    void Initialize(EProductType product) override;
    void LoadAssetBundle(platform::Transform* parent) override;
    void UpdateElements();

    void OnDatasheetOpen();
    void LoadAdditionalProductsScene();
    void OpenExernalLink();

    static void Describe(platform::TypeBuilder<ChapterProductTier2Resources>& type);

private:
    Ref<UILocalisedText> _localisedTextContent;
    Ref<platform::SceneObject> _buttonAdditionalProducts;
    Ref<platform::SceneObject> _buttonDatasheet;
    Ref<platform::SceneObject> _buttonLink;
    std::shared_ptr<const ROProductTier2> _resource;
    const Tier2Product* _currentProduct = nullptr;
};

}
