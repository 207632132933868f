#pragma once

#include "platform/scene/Component.h"
#include "resources/EProductType.h"

#include <vector>

namespace orvanta {

class SOProductTiers;

/// Builds the chapter of the product on top of the scene stack: its tier's layout, its content,
/// its tools and its model.
class LoadProductScene final : public platform::Component {
public:
    void Initialize();

    static void Describe(platform::TypeBuilder<LoadProductScene>& type);

private:
    std::vector<Ref<platform::SceneObject>> _templatesTier1;
    std::vector<Ref<platform::SceneObject>> _templatesTier2;
    Shared<SOProductTiers> _soProducts;
    Ref<platform::Transform> _contentParent;
    /// For authoring tools; the app does not read it.
    EProductType _productEditorTesting = EProductType::Module;
    Event<> _productIsTier1;
    Event<> _productIsTier2;
};

}
