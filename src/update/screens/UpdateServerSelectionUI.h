#pragma once

#include "update/check/UpdateServerSelection.h"

namespace orvanta {

namespace platform {
class InputField;
class Toggle;
}

/// The panel that chooses the update server. The choice lasts until the app ends.
class UpdateServerSelectionUI final : public platform::Component {
public:
    using ServerType = UpdateServerSelection::Mode;

    void Created() override;

    void Open();
    void Close(bool apply);
    /// One toggle is always on: switching it off switches it on again.
    void SetServerType(bool value, ServerType type);
    void HandleToggleOfficial(bool value) { SetServerType(value, ServerType::Official); }
    void HandleToggleOfficialTest(bool value) { SetServerType(value, ServerType::OfficialTest); }
    void HandleToggleCustom(bool value) { SetServerType(value, ServerType::Custom); }

    static void Describe(platform::TypeBuilder<UpdateServerSelectionUI>& type);

private:
    std::array<std::pair<platform::Toggle*, ServerType>, 3> Toggles() const;
    void Apply();

    Ref<UpdateServerSelection> _updateServerSelection;
    Ref<platform::Toggle> _toggleOfficial;
    Ref<platform::Toggle> _toggleOfficialTest;
    Ref<platform::Toggle> _toggleCustom;
    Ref<platform::InputField> _inputCustomValue;
    Ref<platform::SceneObject> _panel;
    ServerType _serverType = ServerType::Official;
    ServerType _serverTypeTmp = ServerType::Official;
    bool _ignoreToggles = false;
};

}
