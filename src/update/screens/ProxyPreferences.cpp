/*
 * Keeps three mode toggles and four inputs in step with ApplicationProxy. User changes enter
 * through HandleToggle and SetData, which write to the model; the model's events come back through
 * the Handle methods, which redraw the form with ShowModel. Redrawing changes the same controls
 * the user does, so it runs under _ignoreUIChanges, and the two writing methods do nothing while
 * that flag is set. Without this, a half-filled form could be written back into the model.
 */
#include "update/screens/ProxyPreferences.h"

#include "content_framework/Elements.h"
#include "platform/base/Log.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/Culture.h"
#include "platform/ui/controls/InputField.h"
#include "platform/ui/controls/Toggle.h"
#include "ui/preferences/ShowingScope.h"

namespace orvanta {
namespace {

// A missing input gives null, while an empty one gives an empty text.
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
    model->ProxyModeChanged.Add(this, &ProxyPreferences::HandleProxyModeChanged);
    model->CustomProxyChanged.Add(this, &ProxyPreferences::HandleCustomProxyChanged);
    model->SystemProxyChanged.Add(this, &ProxyPreferences::HandleSystemProxyChanged);
    // Each toggle's listener carries its own mode, because the event itself tells only on or off.
    // A toggle that is not assigned is passed over.
    for (const auto& [toggle, mode] : Toggles()) {
        if (toggle) {
            toggle->ValueChanged().Add(
                this, [this, own = mode](bool value) { HandleToggle(value, own); });
        }
    }
    for (platform::InputField* input :
         {_inputUsername, _inputPassword, _inputAddress, _inputPort}) {
        if (input) {
            // The model is written when an edit ends, not at each keystroke.
            input->EditEnded().Add(this, &ProxyPreferences::HandleInputChanged);
        }
    }
    // The events report later changes, so the form is filled once by hand with the current state.
    HandleProxyModeChanged(model->Mode());
}

void ProxyPreferences::Removed() {
    // The form does not own the model, so it has to take its listeners off the model's events
    // before it goes.
    if (ApplicationProxy* model = ApplicationProxy::InstanceQuery()) {
        platform::StopListening(this, model->ProxyModeChanged, model->CustomProxyChanged,
                                model->SystemProxyChanged);
    }
}

void ProxyPreferences::HandleProxyModeChanged(ProxyMode mode) {
    Log::Info("[ProxyPreferences.HandleProxyModeChanged] mode: {}", EnumName(mode));
    // The mode passed in is merely logged, as ShowModel reads it from the model. The test is
    // needed because ShowModel dereferences the model unchecked.
    if (ApplicationProxy::Instance()) {
        ShowModel();
    }
}

// The arguments go unused; they tell that the custom data changed, and ShowModel fetches it. In
// another mode the inputs show something else, so a redraw would have nothing to add.
void ProxyPreferences::HandleCustomProxyChanged(const ProxyData&, const WebProxy&) {
    if (const ApplicationProxy* model = ApplicationProxy::Instance();
        model && model->Mode() == ProxyMode::Custom) {
        ShowModel();
    }
}

void ProxyPreferences::HandleSystemProxyChanged(const ProxyData&, const WebProxy&) {
    if (const ApplicationProxy* model = ApplicationProxy::Instance();
        model && model->Mode() == ProxyMode::System) {
        ShowModel();
    }
}

void ProxyPreferences::SetToggles(ProxyMode mode) {
    // Switching toggles here would otherwise reach HandleToggle and be taken for the user's
    // choice. For System the three are set to off, on, off.
    const ShowingScope ignoring(_ignoreUIChanges);
    for (const auto& [toggle, own] : Toggles()) {
        if (toggle) {
            toggle->SetIsOn(own == mode);
        }
    }
}

void ProxyPreferences::SetData() {
    if (ApplicationProxy* model = ApplicationProxy::Instance(); model && !_ignoreUIChanges) {
        // The port is read by invariant rules, whatever the user's culture. "8080" gives 8080; a
        // missing input or a text that is no number gives 0.
        const int port =
            platform::Culture::Invariant().ParseInt(TextOf(_inputPort).value_or("")).value_or(0);
        // All four values are written together, so leaving one input also writes the present
        // content of the others.
        model->SetData(
            {TextOf(_inputAddress), port, TextOf(_inputUsername), TextOf(_inputPassword)});
    }
}

// An unassigned toggle stays in the array as null, so callers have to test each one.
std::array<std::pair<platform::Toggle*, ApplicationProxy::ProxyMode>, 3> ProxyPreferences::Toggles()
    const {
    return {{{_toggleNone, ProxyMode::None},
             {_toggleSystem, ProxyMode::System},
             {_toggleCustom, ProxyMode::Custom}}};
}

void ProxyPreferences::HandleToggle(bool value, ProxyMode mode) {
    if (ApplicationProxy* model = ApplicationProxy::Instance(); model && !_ignoreUIChanges) {
        // Switching a toggle off chooses no mode; the redraw puts the toggles back to what the
        // model says.
        value ? model->SetMode(mode) : ShowModel();
    }
}

// The caller must have made sure that a model exists.
void ProxyPreferences::ShowModel() {
    const ApplicationProxy& model = *ApplicationProxy::Instance();
    // This covers the inputs as well as the toggles, so that SetData does not write while some
    // inputs still hold the old text.
    const ShowingScope ignoring(_ignoreUIChanges);
    SetToggles(model.Mode());

    const bool isCustom = model.Mode() == ProxyMode::Custom;
    const bool hasData = isCustom || model.Mode() == ProxyMode::System;
    const auto& chosen = isCustom ? model.CustomProxyData() : model.SystemProxyData();
    // In mode None, chosen refers to the system data, but hasData is false and blank data is shown
    // instead. The result is a copy, so it stays the same while the inputs are filled.
    const auto data = hasData ? chosen : ApplicationProxy::ProxyData();
    // In System mode the user name and password can be edited, but the address and port are just
    // shown. In None all four are blank and locked, and the port is left blank too, where
    // to_string would show 0.
    Fill(_inputUsername, data.Username, hasData);
    Fill(_inputPassword, data.Password, hasData);
    Fill(_inputAddress, data.Address, isCustom);
    Fill(_inputPort, hasData ? std::to_string(data.Port) : "", isCustom);
}

// The input is a template argument, so each instance is a plain function that Describe can
// register as a getter.
template <ProxyPreferences::Input input>
OptionalText ProxyPreferences::InputText(const ProxyPreferences& form) {
    return TextOf(form.*input);
}

// A null text empties the input. The model is not written here; that is left to SetData.
template <ProxyPreferences::Input input>
void ProxyPreferences::SetInputText(ProxyPreferences& form, const OptionalText& text) {
    if (platform::InputField* field = form.*input) {
        field->SetContent(text.value_or(""));
    }
}

void ProxyPreferences::Describe(platform::TypeBuilder<ProxyPreferences>& type) {
    using Self = ProxyPreferences;
    // The properties ending in Active stand for whether an input can be edited, not whether it is
    // visible. Those ending in Text go through InputText and SetInputText, and so touch the input
    // rather than the model.
    type.Field("_toggleNone", &ProxyPreferences::_toggleNone)
        .Field("_toggleSystem", &ProxyPreferences::_toggleSystem)
        .Field("_toggleCustom", &ProxyPreferences::_toggleCustom)
        .Field("_inputUsername", &ProxyPreferences::_inputUsername)
        .Field("_inputPassword", &ProxyPreferences::_inputPassword)
        .Field("_inputAddress", &ProxyPreferences::_inputAddress)
        .Field("_inputPort", &ProxyPreferences::_inputPort)
        .Field("_systemProxyTogglePanel", &ProxyPreferences::_systemProxyTogglePanel)
        .Property("InputUsernameActive", ElementProperty<&Self::_inputUsername>::Interactable,
                  ElementProperty<&Self::_inputUsername>::SetInteractable)
        .Property("InputPasswordActive", ElementProperty<&Self::_inputPassword>::Interactable,
                  ElementProperty<&Self::_inputPassword>::SetInteractable)
        .Property("InputAddressActive", ElementProperty<&Self::_inputAddress>::Interactable,
                  ElementProperty<&Self::_inputAddress>::SetInteractable)
        .Property("InputPortActive", ElementProperty<&Self::_inputPort>::Interactable,
                  ElementProperty<&Self::_inputPort>::SetInteractable)
        .Property("InputUsernameText", InputText<&Self::_inputUsername>,
                  SetInputText<&Self::_inputUsername>)
        .Property("InputPasswordText", InputText<&Self::_inputPassword>,
                  SetInputText<&Self::_inputPassword>)
        .Property("InputAddressText", InputText<&Self::_inputAddress>,
                  SetInputText<&Self::_inputAddress>)
        .Property("InputPortText", InputText<&Self::_inputPort>, SetInputText<&Self::_inputPort>)
        .Handler("HandleProxyModeChanged", &Self::HandleProxyModeChanged)
        .Handler("HandleCustomProxyChanged", &Self::HandleCustomProxyChanged)
        .Handler("HandleSystemProxyChanged", &Self::HandleSystemProxyChanged)
        .Handler("HandleToggleProxyNone", &Self::HandleToggleProxyNone)
        .Handler("HandleToggleProxySystem", &Self::HandleToggleProxySystem)
        .Handler("HandleToggleProxyCustom", &Self::HandleToggleProxyCustom)
        .Handler("HandleInputChanged", &Self::HandleInputChanged)
        .Handler("SetToggles", &Self::SetToggles)
        .Handler("SetData", &Self::SetData);
}

}
