#include "update/check/UpdateCheckInterface.h"

#include "content_framework/ForwardEvent.h"

namespace orvanta {

void UpdateCheckInterface::Created() {
    if (_initializeOnCreate) {
        Initialize();
    }
}

void UpdateCheckInterface::Removed() {
    if (UpdateCheck* check = UpdateCheck::InstanceQuery()) {
        check->Cancel();
    }
}

void UpdateCheckInterface::Initialize() {
    UpdateCheck* check = UpdateCheck::Instance();
    if (!check) {
        return;
    }
    ForwardEvent(check->UpdateCheckInit, this, UpdateCheckInit);
    ForwardEvent(check->UpdateCheckDone, this, UpdateCheckDone);
    ForwardEvent(check->UpdateCheckRejected, this, UpdateCheckRejected);
    ForwardEvent(check->ActiveChanged, this, ActiveChanged);
    if (check->IsRunning()) {
        UpdateCheckInit.Raise(check->ActiveResponse());
    } else {
        UpdateCheckDone.Raise(check->LastResponse());
    }
    ActiveChanged.Raise(check->Active());
}

void UpdateCheckInterface::Check(bool force) {
    if (UpdateCheck* check = UpdateCheck::Instance()) {
        check->Check(force);
    }
}

void UpdateCheckInterface::Cancel() {
    if (UpdateCheck* check = UpdateCheck::Instance()) {
        check->Cancel();
    }
}

void UpdateCheckInterface::SetActive(bool active) {
    if (UpdateCheck* check = UpdateCheck::Instance()) {
        check->SetActive(active);
    }
}

void UpdateCheckInterface::SetURL(const std::string& url) {
    if (UpdateCheck* check = UpdateCheck::Instance()) {
        check->URL = url;
    }
}

void UpdateCheckInterface::SetHttpAuth(const HttpCredentials& credentials) {
    if (UpdateCheck* check = UpdateCheck::Instance()) {
        check->HttpAuth = credentials;
    }
}

void UpdateCheckInterface::Describe(platform::TypeBuilder<UpdateCheckInterface>& type) {
    using Self = UpdateCheckInterface;
    type.Field("_updateURI", &Self::_updateURI)
        .Field("_httpAuth", &Self::_httpAuth)
        .Field("_initializeOnCreate", &Self::_initializeOnCreate)
        .Field("UpdateCheckInit", &Self::UpdateCheckInit)
        .Field("UpdateCheckDone", &Self::UpdateCheckDone)
        .Field("UpdateCheckRejected", &Self::UpdateCheckRejected)
        .Field("ActiveChanged", &Self::ActiveChanged)
        .Handler("Initialize", &Self::Initialize)
        .Handler("Check", &Self::Check)
        .Handler("Cancel", &Self::Cancel)
        .Handler("Active", &Self::SetActive)
        .Handler("URL", &Self::SetURL)
        .Handler("HttpAuth", &Self::SetHttpAuth)
        .Handler("ApplyURI", &Self::ApplyURI)
        .Handler("ApplyHttpAuth", &Self::ApplyHttpAuth);
}

}
