/*
 * Sends the activation of a product button on to the scene stack. ProductSelecter looks its action
 * up in a table and then raises its event, whereas LoadProductSceneInfo hands over its product
 * type directly. The Describe methods register fields and handlers under text names.
 */
#include "shell/navigation/ProductSelecter.h"

#include "platform/reflect/TypeBuilder.h"
#include "shell/navigation/SceneStackInterface.h"

namespace orvanta {

namespace {

using enum ProductSelecter::ProductAction;

// An action may stand here once: Activate does not stop at the first match, so a second row would
// open a second chapter.
constexpr std::pair<ProductSelecter::ProductAction, EProductType> kChapters[] = {
    {Module, EProductType::Module},       {Battery, EProductType::BatteryMain},
    {EM, EProductType::EnergyManager},    {Carport, EProductType::Carport},
    {Transporter, EProductType::Company},
};

}

// Listeners run after the chapter's request: for Transporter, the Company product is pushed first
// and the event raised after it.
void ProductSelecter::Activate() {
    for (const auto& [action, product] : kChapters) {
        if (action == _action) {
            OpenProductScene(product);
        }
    }
    _activatedEvent.Raise();
}

void ProductSelecter::OpenProductScene(EProductType product) {
    SceneStackInterface::LoadProductStatic(product);
}

void LoadProductSceneInfo::Activate() {
    SceneStackInterface::LoadProductStatic(_action);
}

void ProductSelecter::Describe(platform::TypeBuilder<ProductSelecter>& type) {
    type.Field("_action", &ProductSelecter::_action)
        .Field("_activated", &ProductSelecter::_activatedEvent)
        .Property("Action", &ProductSelecter::Action)
        .Handler("Activate", &ProductSelecter::Activate)
        .Handler("OpenProductScene", &ProductSelecter::OpenProductScene);
}

void LoadProductSceneInfo::Describe(platform::TypeBuilder<LoadProductSceneInfo>& type) {
    type.Field("_action", &LoadProductSceneInfo::_action)
        .Handler("Activate", &LoadProductSceneInfo::Activate);
}

}
