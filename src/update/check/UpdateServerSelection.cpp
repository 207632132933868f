#include "update/check/UpdateServerSelection.h"

#include "core/application/CmdLineHelper.h"
#include "platform/services/Strings.h"

#include <cstdlib>

namespace orvanta {
namespace {

HttpCredentials OrFromEnvironment(const HttpCredentials& configured) {
    const char* user = std::getenv("ORVANTA_UPDATE_USER");
    const char* password = std::getenv("ORVANTA_UPDATE_PASSWORD");
    if (configured || !user || !*user) {
        return configured;
    }
    return PairStringString(user, password ? password : "");
}

}

void UpdateServerSelection::Apply() {
    const auto given = static_cast<Mode>(CmdLineHelper::GetIntArgument("-updateurlmode", -1));
    const Mode mode = given >= Mode::Official && given <= Mode::Custom ? given : _mode;
    if (mode == Mode::Custom) {
        ApplyCustom(CmdLineHelper::GetStringArgument("-updateurl2", "43"));
        SetAuth(OrFromEnvironment(_httpAuthCustom));
    } else if (mode == Mode::OfficialTest) {
        ApplyOfficialTest();
    } else {
        ApplyOfficial();
    }
}

void UpdateServerSelection::ApplyOfficial() {
    SetURL(CmdLineHelper::GetStringArgument("-updateurl", _uriOfficial.URI()));
    SetAuth(OrFromEnvironment(_httpAuthOfficial));
}

void UpdateServerSelection::ApplyOfficialTest() {
    SetURL(CmdLineHelper::GetStringArgument("-updateurl1", _uriOfficialTest.URI()));
    SetAuth(OrFromEnvironment(_httpAuthOfficialTest));
}

void UpdateServerSelection::ApplyCustom(const std::string& value) {
    SetURL(platform::Strings::Replace(_uriCustom.URI(), "{0}", value));
    SetAuth(_httpAuthCustom);
}

void UpdateServerSelection::Describe(platform::TypeBuilder<UpdateServerSelection>& type) {
    using Self = UpdateServerSelection;
    type.Field("_mode", &Self::_mode)
        .Field("_uriOfficial", &Self::_uriOfficial)
        .Field("_uriOfficialTest", &Self::_uriOfficialTest)
        .Field("_uriCustom", &Self::_uriCustom)
        .Field("_httpAuthOfficial", &Self::_httpAuthOfficial)
        .Field("_httpAuthOfficialTest", &Self::_httpAuthOfficialTest)
        .Field("_httpAuthCustom", &Self::_httpAuthCustom)
        .Handler("Apply", &Self::Apply)
        .Handler("ApplyOfficial", &Self::ApplyOfficial)
        .Handler("ApplyOfficialTest", &Self::ApplyOfficialTest)
        .Handler("ApplyCustom", &Self::ApplyCustom)
        .Handler("SetAuth", &Self::SetAuth)
        .Handler("URL", &Self::SetURL)
        .Handler("HttpAuth", &Self::SetAuth);
}

}
