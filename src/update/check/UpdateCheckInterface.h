#pragma once

#include "core/io/URIBuilder.h"
#include "platform/scene/Component.h"
#include "update/check/UpdateCheck.h"

namespace orvanta {

/// A scene's handle on the update check. Removing it cancels a check that is running.
class UpdateCheckInterface final : public platform::Component {
public:
    void Created() override;
    void Removed() override;

    /// Starts passing the check's events on, beginning with its present state.
    void Initialize();
    static void Check(bool force);
    static void Cancel();

    static void SetActive(bool active);
    static void SetURL(const std::string& url);
    static void SetHttpAuth(const HttpCredentials& credentials);
    void ApplyURI() { SetURL(_updateURI.URI()); }
    void ApplyHttpAuth() { SetHttpAuth(_httpAuth); }

    static void Describe(platform::TypeBuilder<UpdateCheckInterface>& type);

    UpdateCheckResponseArgumentEvent UpdateCheckInit;
    UpdateCheckResponseArgumentEvent UpdateCheckDone;
    Event<> UpdateCheckRejected;
    Event<bool> ActiveChanged;

private:
    URIBuilder _updateURI;
    HttpCredentials _httpAuth;
    bool _initializeOnCreate = true;
};

}
