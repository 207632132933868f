#pragma once

#include "platform/scene/Component.h"
#include "resources/EProductType.h"

namespace orvanta {

/// A button, or a thing in the house, that opens a product area.
class ProductSelecter final : public platform::Component {
public:
    enum class ProductAction { Module, Battery, EM, Recycle, Quenby, Carport, Transporter };

    ProductAction Action() const { return _action; }

    /// Recycle and Quenby have no chapter: what they do is wired to the event.
    void Activate();
    void OpenProductScene(EProductType product);

    static void Describe(platform::TypeBuilder<ProductSelecter>& type);

private:
    ProductAction _action = ProductAction::Module;
    Event<> _activatedEvent;
};

/// A button that opens one product's chapter.
class LoadProductSceneInfo final : public platform::Component {
public:
    void Activate();

    static void Describe(platform::TypeBuilder<LoadProductSceneInfo>& type);

private:
    EProductType _action = EProductType::None;
};

}
