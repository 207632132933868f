#pragma once

#include "platform/scene/Component.h"
#include "update/check/UpdateCheckResponse.h"
#include "update/install/UpdateProcessData.h"

namespace orvanta {

class UILocalisedText;
namespace platform {
class Selectable;
class Text;
}

/// A plain status panel for the update, with a check button and an update button.
class UpdatePanel final : public platform::Component {
public:
    void Initialize();
    void HandleUpdateCheckInit();
    void HandleUpdateCheckDone(const CheckResponse& response);
    /// While an install runs the update button is its abort, until the install counts.
    void HandleUpdateProcessData(const UpdateProcess& process);
    void HandleUpdateOperationProgressed(const UpdateCommand& command);

    static void Describe(platform::TypeBuilder<UpdatePanel>& type);

private:
    Ref<platform::Selectable> _buttonUpdate;
    Ref<platform::Selectable> _buttonUpdateCheck;
    Ref<UILocalisedText> _textButtonUpdate;
    Ref<UILocalisedText> _textUpdateState;
    Ref<platform::Text> _textUpdateOperationProcess;
    Ref<platform::SceneObject> _goWorkingIndicator;
    Ref<platform::SceneObject> _goProgressBar;
    Ref<platform::SceneObject> _goProcessStatus;
};

}
