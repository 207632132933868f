/*
 * Opens and closes the proxy dialog and decides what becomes of the edits made in it. The settings
 * are edited in the model itself, so Show copies them first. Save then stores the model as it
 * stands, and Discard writes the copies back.
 */
#include "update/screens/ProxyPopup.h"

#include "content_framework/Elements.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneObject.h"
#include "update/flow/UpdateLogic.h"
#include "update/proxy/ApplicationProxyStore.h"

namespace orvanta {

void ProxyPopup::Show() {
    Elements::SetActive(_panel, true);
    const ApplicationProxy* model = ApplicationProxy::Instance();
    // Without a model there is nothing to copy, and the flag keeps Discard from writing blank
    // data. A second Show replaces the copies with the settings as edited by then.
    _hasBackupData = model != nullptr;
    if (model) {
        _mode = model->Mode();
        _systemProxyData = model->SystemProxyData();
        _customProxyData = model->CustomProxyData();
    }
}

// Hiding alone neither stores the edits nor takes them back; they stay in the model.
void ProxyPopup::Hide() {
    Elements::SetActive(_panel, false);
}

void ProxyPopup::Save() {
    Hide();
    // The settings are stored before the update process is started with them.
    if (_applicationProxyStore) {
        _applicationProxyStore->Store();
    }
    if (_updateLogic) {
        _updateLogic->StartProcessKeepAutomatic();
    }
}

void ProxyPopup::Discard() {
    Hide();
    if (ApplicationProxy* model = ApplicationProxy::Instance(); model && _hasBackupData) {
        model->SetData(ApplicationProxy::ProxyMode::System, _systemProxyData);
        model->SetData(ApplicationProxy::ProxyMode::Custom, _customProxyData);
        model->SetMode(_mode);
    }
}

void ProxyPopup::Describe(platform::TypeBuilder<ProxyPopup>& type) {
    type.Field("_panel", &ProxyPopup::_panel)
        .Field("_updateLogic", &ProxyPopup::_updateLogic)
        .Field("_applicationProxyStore", &ProxyPopup::_applicationProxyStore)
        .Handler("Show", &ProxyPopup::Show)
        .Handler("Hide", &ProxyPopup::Hide)
        .Handler("Save", &ProxyPopup::Save)
        .Handler("Discard", &ProxyPopup::Discard);
}

}
