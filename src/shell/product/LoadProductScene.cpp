#include "shell/product/LoadProductScene.h"

#include "content_framework/tools/ToolCamera.h"
#include "content_framework/tools/ToolManager.h"
#include "content_framework/tools/ToolRotateCarrousel.h"
#include "platform/base/Enum.h"
#include "platform/base/Log.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneObject.h"
#include "shell/navigation/SceneData.h"
#include "shell/navigation/SceneStack.h"
#include "shell/navigation/SceneStackInterface.h"
#include "shell/product/ChapterProductResources.h"
#include "shell/product/SOProductTiers.h"

namespace orvanta {

namespace {

template <class T>
void SwitchTool(bool active) {
    const auto* tools = ToolManager::Instance();
    if (T* tool = tools ? tools->GetTool<T>() : nullptr) {
        tool->SetActive(active);
    }
}

}

void LoadProductScene::Initialize() {
    if (!SceneStack::Instance()) {
        return;
    }
    const auto* entry = dynamic_cast<SceneDataProduct*>(SceneStackInterface::GetCurrentSceneData());
    if (!entry) {
        Log::Error("Couldn't load SceneData.");
        return;
    }
    const ProductTier* tier = _soProducts ? _soProducts->GetProduct(entry->ProductType) : nullptr;
    if (!tier) {
        return;
    }

    for (const platform::SceneObject* layout :
         tier->IsTier1() ? _templatesTier1 : _templatesTier2) {
        if (layout) {
            platform::Instantiate(*layout, _contentParent);
        }
    }
    auto* binder = platform::FindComponent<ChapterProductResources>();
    if (binder) {
        binder->Initialize(tier->ElementType());
    }
    SwitchTool<ToolCamera>(HasFlag(tier->ActiveTools(), ProductTools::Camera));
    SwitchTool<ToolRotateCarrousel>(HasFlag(tier->ActiveTools(), ProductTools::Carousel));
    (tier->IsTier1() ? _productIsTier1 : _productIsTier2).Raise();
    if (binder) {
        binder->LoadAssetBundle(_contentParent);
    }
}

void LoadProductScene::Describe(platform::TypeBuilder<LoadProductScene>& type) {
    type.Field("_templatesTier1", &LoadProductScene::_templatesTier1)
        .Field("_templatesTier2", &LoadProductScene::_templatesTier2)
        .Field("_soProducts", &LoadProductScene::_soProducts)
        .Field("_contentParent", &LoadProductScene::_contentParent)
        .Field("_productEditorTesting", &LoadProductScene::_productEditorTesting)
        .Field("_productIsTier1", &LoadProductScene::_productIsTier1)
        .Field("_productIsTier2", &LoadProductScene::_productIsTier2)
        .Handler("Initialize", &LoadProductScene::Initialize);
}

}
