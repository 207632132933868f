#include "update/screens/ProxyPreferences.h"

#include "content_framework/Elements.h"
#include "platform/base/Log.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/Culture.h"
#include "platform/ui/controls/InputField.h"
#include "platform/ui/controls/Toggle.h"

namespace orvanta {
namespace {

OptionalText TextOf(const platform::InputField* input) {
    return input ? OptionalText(input->Content()) : std::nullopt;
}

void Fill(platform::InputField* input, const OptionalText& text, bool usable) {
    if (input) {
        input->SetContent(text.value_or(""));
        input->SetInteractable(usable);
    }
}

}

void ProxyPreferences::Created() {
    Log::Info("[ProxyPreferences.Created]");
    ApplicationProxy* model = ApplicationProxy::Instance();
    if (!model) {
        return;
    }
    Elements::SetActive(_systemProxyTogglePanel, false);
    model->ProxyModeChanged.Add(this, [](ProxyMode mode) {
        Log::Info("[ProxyPreferences.HandleProxyModeChanged] mode: {}", EnumName(mode));
    });
    model->ProxyModeChanged.Add(this, &ProxyPreferences::ShowModel);
    model->CustomProxyChanged.Add(this, &ProxyPreferences::ShowModel);
    model->SystemProxyChanged.Add(this, &ProxyPreferences::ShowModel);
    for (const auto& [toggle, mode] : Toggles()) {
        if (toggle) {
            toggle->ValueChanged().Add(
                this, [this, own = mode](bool value) { HandleToggle(value, own); });
        }
    }
    for (platform::InputField* input :
         {_inputUsername, _inputPassword, _inputAddress, _inputPort}) {
        if (input) {
            input->EditEnded().Add(this, &ProxyPreferences::SetData);
        }
    }
    ShowModel();
}

void ProxyPreferences::SetData() {
    if (ApplicationProxy* model = ApplicationProxy::Instance(); model && !_ignoreUIChanges) {
        const int port =
            platform::Culture::Invariant().ParseInt(TextOf(_inputPort).value_or("")).value_or(0);
        model->SetData(
            {TextOf(_inputAddress), port, TextOf(_inputUsername), TextOf(_inputPassword)});
    }
}

std::array<std::pair<platform::Toggle*, ApplicationProxy::ProxyMode>, 3> ProxyPreferences::Toggles()
    const {
    return {{{_toggleNone, ProxyMode::None},
             {_toggleSystem, ProxyMode::System},
             {_toggleCustom, ProxyMode::Custom}}};
}

void ProxyPreferences::HandleToggle(bool value, ProxyMode mode) {
    if (ApplicationProxy* model = ApplicationProxy::Instance(); model && !_ignoreUIChanges) {
        value ? model->SetMode(mode) : ShowModel();
    }
}

void ProxyPreferences::ShowModel() {
    const ApplicationProxy& model = *ApplicationProxy::Instance();
    const bool wasIgnoring = std::exchange(_ignoreUIChanges, true);
    for (const auto& [toggle, mode] : Toggles()) {
        if (toggle) {
            toggle->SetIsOn(mode == model.Mode());
        }
    }

    const bool isCustom = model.Mode() == ProxyMode::Custom;
    const bool hasData = isCustom || model.Mode() == ProxyMode::System;
    const auto& chosen = isCustom ? model.CustomProxyData() : model.SystemProxyData();
    const auto data = hasData ? chosen : ApplicationProxy::ProxyData();
    Fill(_inputUsername, data.Username, hasData);
    Fill(_inputPassword, data.Password, hasData);
    Fill(_inputAddress, data.Address, isCustom);
    // An unset port shows the field's hint rather than a 0 that would have to be deleted.
    Fill(_inputPort, data.Port != 0 ? std::to_string(data.Port) : "", isCustom);
    _ignoreUIChanges = wasIgnoring;
}

void ProxyPreferences::Describe(platform::TypeBuilder<ProxyPreferences>& type) {
    type.Field("_toggleNone", &ProxyPreferences::_toggleNone)
        .Field("_toggleSystem", &ProxyPreferences::_toggleSystem)
        .Field("_toggleCustom", &ProxyPreferences::_toggleCustom)
        .Field("_inputUsername", &ProxyPreferences::_inputUsername)
        .Field("_inputPassword", &ProxyPreferences::_inputPassword)
        .Field("_inputAddress", &ProxyPreferences::_inputAddress)
        .Field("_inputPort", &ProxyPreferences::_inputPort)
        .Field("_systemProxyTogglePanel", &ProxyPreferences::_systemProxyTogglePanel)
        .Handler("SetData", &ProxyPreferences::SetData);
}

}
