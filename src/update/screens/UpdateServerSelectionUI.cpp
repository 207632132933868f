#include "update/screens/UpdateServerSelectionUI.h"

#include "content_framework/Elements.h"
#include "core/values/FlagScope.h"
#include "platform/base/Log.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/controls/InputField.h"
#include "platform/ui/controls/Toggle.h"

namespace orvanta {

void UpdateServerSelectionUI::Created() {
    for (const auto& [toggle, type] : Toggles()) {
        if (toggle) {
            toggle->ValueChanged().Add(
                this, [this, own = type](bool value) { SetServerType(value, own); });
        }
    }
}

void UpdateServerSelectionUI::Open() {
    if (!_panel) {
        Log::Error("[UpdateServerSelection.Open] Panel not set");
    }
    Elements::SetActive(_panel, true);
    SetServerType(true, _serverType);
}

void UpdateServerSelectionUI::Close(bool apply) {
    if (apply) {
        Apply();
    }
    if (!_panel) {
        Log::Error("[UpdateServerSelection.Close] Panel not set");
    }
    Elements::SetActive(_panel, false);
}

void UpdateServerSelectionUI::SetServerType(bool value, ServerType type) {
    if (_ignoreToggles) {
        return;
    }
    // Cleared however the toggles' listeners end.
    const FlagScope ignoring(_ignoreToggles);
    if (value) {
        _serverTypeTmp = type;
    }
    for (const auto& [toggle, own] : Toggles()) {
        if (toggle) {
            toggle->SetIsOn(own == _serverTypeTmp);
        }
    }
    Elements::SetInteractable(_inputCustomValue, _serverTypeTmp == ServerType::Custom);
}

std::array<std::pair<platform::Toggle*, UpdateServerSelectionUI::ServerType>, 3>
UpdateServerSelectionUI::Toggles() const {
    return {{{_toggleOfficial, ServerType::Official},
             {_toggleOfficialTest, ServerType::OfficialTest},
             {_toggleCustom, ServerType::Custom}}};
}

void UpdateServerSelectionUI::Apply() {
    _serverType = _serverTypeTmp;
    if (!_updateServerSelection) {
        return;
    }
    if (_serverType == ServerType::Official) {
        _updateServerSelection->ApplyOfficial();
    } else if (_serverType == ServerType::OfficialTest) {
        _updateServerSelection->ApplyOfficialTest();
    } else if (_inputCustomValue) {
        _updateServerSelection->ApplyCustom(_inputCustomValue->Content());
    }
}

void UpdateServerSelectionUI::Describe(platform::TypeBuilder<UpdateServerSelectionUI>& type) {
    type.Field("_updateServerSelection", &UpdateServerSelectionUI::_updateServerSelection)
        .Field("_toggleOfficial", &UpdateServerSelectionUI::_toggleOfficial)
        .Field("_toggleOfficialTest", &UpdateServerSelectionUI::_toggleOfficialTest)
        .Field("_toggleCustom", &UpdateServerSelectionUI::_toggleCustom)
        .Field("_inputCustomValue", &UpdateServerSelectionUI::_inputCustomValue)
        .Field("_panel", &UpdateServerSelectionUI::_panel)
        .Field("_serverType", &UpdateServerSelectionUI::_serverType)
        .Handler("Open", &UpdateServerSelectionUI::Open)
        .Handler("Close", &UpdateServerSelectionUI::Close)
        .Handler("SetServerType", &UpdateServerSelectionUI::SetServerType)
        .Handler("HandleToggleOfficial", &UpdateServerSelectionUI::HandleToggleOfficial)
        .Handler("HandleToggleOfficialTest", &UpdateServerSelectionUI::HandleToggleOfficialTest)
        .Handler("HandleToggleCustom", &UpdateServerSelectionUI::HandleToggleCustom);
}

}
