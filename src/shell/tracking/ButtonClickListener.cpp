/*
 * Turns each press that hits a button into a label on the click model: the base class delivers the
 * hits, HandlePress picks the topmost button, and LabelOf works out the text.
 */
#include "shell/tracking/ButtonClickListener.h"

#include "input_camera/input/InputProcessor.h"
#include "platform/base/Enum.h"
#include "platform/base/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/controls/Button.h"
#include "shell/chapter/HighlightCircles.h"
#include "shell/navigation/ProductSelecter.h"
#include "shell/tracking/SendModels.h"

namespace orvanta {

namespace {

// Only a button whose parent carries a HighlightCircleItem is named by action. The first
// ProductSelecter among its click receivers decides; without one, an error is logged and the
// object name serves.
std::string LabelOf(platform::Button& button) {
    const platform::SceneObject& object = button.Owner();
    if (!object.Parent() || !object.Parent()->GetComponent<HighlightCircleItem>()) {
        return object.Name();
    }
    for (const platform::Listener& listener : button.Clicked().SceneListeners()) {
        if (const auto* selecter = dynamic_cast<ProductSelecter*>(listener.Receiver())) {
            return EnumName(selecter->Action());
        }
    }
    Log::Error("Could not find attached ProductSelecter on button {}", object.Name());
    return object.Name();
}

}

void ButtonClickListener::Initialize(ButtonClickModel* model, InputProcessor* input) {
    _model = model;
    ListenTo(input);
}

void ButtonClickListener::HandlePress(const Hits& hits) {
    if (auto* button = FirstAmong<platform::Button>(hits); button && _model) {
        _model->SetLabel(LabelOf(*button));
    }
}

}
