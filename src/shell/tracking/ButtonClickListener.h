#pragma once

#include "platform/base/Ref.h"
#include "shell/tracking/PressListener.h"

namespace orvanta {

class ButtonClickModel;
class InputProcessor;

/// Sets the model's label to the name of each button that is pressed; for a highlighted product
/// button, to the name of its action.
class ButtonClickListener final : public PressListener {
public:
    void Initialize(ButtonClickModel* model, InputProcessor* input);

private:
    void HandlePress(const Hits& hits) override;

    Ref<ButtonClickModel> _model;
};

}
