#pragma once

#include "platform/math/Curve.h"
#include "platform/scene/Component.h"
#include "resources/objects/ROProductTier1.h"

#include <vector>

namespace orvanta {

namespace platform {
class Canvas;
}

/// Hangs one link for each related product on a circle around a base that the user can turn, up
/// to `kMostLinks` of them. The links fade towards the back.
class CreateObjectCarrousel final : public platform::Component {
public:
    /// Far more than a circle around a product can show; the sample content's have up to seven.
    static constexpr int kMostLinks = 64;

    void Initialize(const std::vector<CarrouselItem>& items);

    void Removed() override;

    static void Describe(platform::TypeBuilder<CreateObjectCarrousel>& type);

private:
    platform::Curve DistanceFade() const;
    platform::Transform& CreateAnchor(int index) const;
    void CreateLink(const CarrouselItem& item, platform::Transform& anchor,
                    const platform::Curve& fade) const;

    Ref<platform::SceneObject> _clickObjectTemplate;
    Ref<platform::Canvas> _clickObjectParent;
    Ref<platform::Transform> _rotationBase;
    float _circleRadius = 1.5f;
    /// With their number.
    Event<int> _linksCreated;
    std::vector<CarrouselItem> _objects;
};

}
