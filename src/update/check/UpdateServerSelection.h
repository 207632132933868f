#pragma once

#include "core/io/URIBuilder.h"
#include "platform/scene/Component.h"
#include "update/check/UpdateCheckInterface.h"

namespace orvanta {

/// Points the update check at one of three servers. Where the scene gives no credentials, they come
/// from ORVANTA_UPDATE_USER and ORVANTA_UPDATE_PASSWORD.
class UpdateServerSelection final : public platform::Component {
public:
    enum class Mode { Official = 0, OfficialTest = 1, Custom = 2 };

    /// The configured server, unless -updateurlmode names another.
    void Apply();
    /// -updateurl and -updateurl1 replace their addresses.
    void ApplyOfficial();
    void ApplyOfficialTest();
    /// Fills the value into the custom pattern. Anyone at the screen can type it, so the
    /// environment's credentials are not sent there.
    void ApplyCustom(const std::string& value);

    /// Hand the update check its server and credentials.
    static void SetURL(const std::string& url) { UpdateCheckInterface::SetURL(url); }
    static void SetAuth(const HttpCredentials& credentials) {
        UpdateCheckInterface::SetHttpAuth(credentials);
    }

    static void Describe(platform::TypeBuilder<UpdateServerSelection>& type);

private:
    Mode _mode = Mode::Official;
    URIBuilder _uriOfficial;
    URIBuilder _uriOfficialTest;
    URIBuilder _uriCustom;
    HttpCredentials _httpAuthOfficial;
    HttpCredentials _httpAuthOfficialTest;
    HttpCredentials _httpAuthCustom;
};

}
