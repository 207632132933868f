#include "shell/product/CreateObjectCarrousel.h"

#include "content_framework/Elements.h"
#include "core/log/DebugHelper.h"
#include "input_camera/controller/CameraController.h"
#include "input_camera/controller/CameraManager.h"
#include "platform/base/Enum.h"
#include "platform/base/Log.h"
#include "platform/math/Rotation.h"
#include "platform/math/Scalar.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/render/texture/Texture2D.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/text/Text.h"
#include "resources/EProductType.h"
#include "resources/registry/ResourceManager.h"
#include "shell/navigation/SceneStackInterface.h"
#include "shell/product/CarrouselButton.h"
#include "ui/anchored/UIAlphaCalculator.h"
#include "ui/anchored/UILink3DToTransform.h"

namespace orvanta {

void CreateObjectCarrousel::Initialize(const std::vector<CarrouselItem>& items) {
    _objects = items;
    // Each link is a canvas of its own with a picture, a caption and a shadow, which a frame lays
    // out, sorts and draws: entries past the bound would cost far more than a circle can show.
    if (std::ssize(_objects) > kMostLinks) {
        Log::Error(
            "[CreateObjectCarrousel.Initialize] {}: _objects holds {} entries, of which only "
            "the first {} are shown",
            ToString(), _objects.size(), kMostLinks);
        _objects.resize(kMostLinks);
    }
    const bool isWired = _clickObjectTemplate && _clickObjectParent && _rotationBase;
    if (_objects.empty() ||
        !DebugHelper::Assert(
            isWired, "[CreateObjectCarrousel.Initialize] Template, canvas or base not set", this) ||
        platform::DropOriginalHolding(_clickObjectTemplate, &_clickObjectParent->GetTransform(),
                                      *this, "_clickObjectTemplate")) {
        return;
    }
    const platform::Curve fade = DistanceFade();
    // A copied link's hooks may set the carrousel up again.
    const std::vector<CarrouselItem> shown = _objects;
    for (int index = 0; index < std::ssize(shown); ++index) {
        CreateLink(shown[index], CreateAnchor(index), fade);
    }
    // This brings the first link to the front.
    _rotationBase->Rotate(platform::AngleAxis(platform::kQuarterTurn, kUp));
    _clickObjectParent->SetCamera(CameraManager::CurrentCamera());
    _linksCreated.Raise(static_cast<int>(shown.size()));
}

void CreateObjectCarrousel::Removed() {
    std::vector<std::string> pictures;
    for (const CarrouselItem& item : _objects) {
        pictures.push_back(item.ImagePath().value_or(""));
    }
    if (auto* resources = ResourceManager::InstanceQuery()) {
        resources->UnloadSprites(pictures);
    }
}

platform::Curve CreateObjectCarrousel::DistanceFade() const {
    constexpr float kRadiiToInvisible = 1.5f;
    const CameraController* controller = CameraManager::CurrentCameraController();
    if (!controller) {
        return {{0, 1}};
    }
    const float centre = controller->Distance();
    const float front =
        centre - (_circleRadius - _circleRadius / static_cast<float>(_objects.size()));
    return {{0, 1}, {front, 1}, {centre + kRadiiToInvisible * _circleRadius, 0}};
}

platform::Transform& CreateObjectCarrousel::CreateAnchor(int index) const {
    const float angle =
        2 * platform::kPi * static_cast<float>(index) / static_cast<float>(_objects.size());
    platform::Transform& anchor =
        platform::SceneObject::Create(fmt::format("Link{}", index), _rotationBase).GetTransform();
    anchor.SetLocalPosition(Vector3(std::cos(angle), 0, std::sin(angle)) * _circleRadius);
    return anchor;
}

void CreateObjectCarrousel::CreateLink(const CarrouselItem& item, platform::Transform& anchor,
                                       const platform::Curve& fade) const {
    const std::optional<EProductType> product = item.Type();
    if (!product) {
        return;
    }
    platform::SceneObject* copy =
        platform::Instantiate(*_clickObjectTemplate, &_clickObjectParent->GetTransform());
    if (!copy) {
        return;
    }
    platform::SceneObject& link = *copy;
    link.SetName(EnumName(*product));
    if (auto* alpha = link.GetComponent<UIAlphaCalculator>()) {
        alpha->SetDistanceFadeCurve(fade);
        alpha->SetAnchor(&anchor);
    }
    if (auto* follower = link.GetComponentInChildren<UILink3DToTransform>()) {
        follower->SetTransformTarget(&anchor);
    }
    if (auto* image = link.GetComponentInChildren<platform::Image>()) {
        image->SetPicture(item.Image());
        image->SetFit(platform::PictureFit::Contain);
    }
    Elements::SetText(link.GetComponentInChildren<platform::Text>(), item.Title().value_or(""));
    if (auto* button = link.GetComponentInChildren<CarrouselButton>()) {
        button->OnClick().Add(button,
                              [product] { SceneStackInterface::LoadProductStatic(*product); });
    }
}

void CreateObjectCarrousel::Describe(platform::TypeBuilder<CreateObjectCarrousel>& type) {
    type.Field("_clickObjectTemplate", &CreateObjectCarrousel::_clickObjectTemplate)
        .Field("_clickObjectParent", &CreateObjectCarrousel::_clickObjectParent)
        .Field("_rotationBase", &CreateObjectCarrousel::_rotationBase)
        .Field("_circleRadius", &CreateObjectCarrousel::_circleRadius)
        .Field("_linksCreated", &CreateObjectCarrousel::_linksCreated);
}

}
