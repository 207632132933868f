/*
 * Downloads XML language files one at a time and merges them in the order of their addresses. The
 * routine suspends during each transfer, then checks that the component still exists before it
 * handles the response. The merged list reaches allResults only after the last address, so until
 * then the caller sees nothing from this loader.
 */
#include "content_framework/localisation/loading/LocalisationLoaderWebRequestXML.h"

#include "content_framework/localisation/LocalisationLanguage.h"
#include "core/io/XMLIO.h"
#include "platform/base/Log.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/services/Http.h"

namespace orvanta {

Routine LocalisationLoaderWebRequestXML::LoadAsync(LocalisationLoaderResults& allResults) {
    // The routine runs on the loader manager, and so may outlast this component.
    const Ref<LocalisationLoaderWebRequestXML> self = this;
    // A copy, since the component's own list may change or vanish while the routine is suspended.
    const std::vector<URIBuilder> addresses = _uriBuilders;
    LanguageList languages;
    LanguageMerger merger(languages);
    for (const URIBuilder& address : addresses) {
        platform::HttpRequest request;
        request.url = address.URI();
        const platform::HttpTransfer transfer(request);
        co_await Until([&] { return transfer.IsDone(); });
        // Must come before any use of the component after the wait. Leaving here also drops the
        // files merged so far, as Deliver is not reached.
        if (!self) {
            co_return;
        }

        const platform::HttpResponse& response = transfer.Response();
        // A failed or empty download costs only its own address; the loop goes on to the next.
        if (!response.Succeeded()) {
            Log::Warning(
                "[LocalisationLoaderWebRequestXML.LoadAsync] Error while downloading {}\n{}",
                request.url, response.errorText);
        } else if (response.body.empty()) {
            Log::Warning("[LocalisationLoaderWebRequestXML.LoadAsync] Downloaded content is empty");
        } else {
            Collect(merger, LoadXML(response.body));
        }
    }
    Deliver(languages, allResults);
}

std::optional<LanguageFile> LocalisationLoaderWebRequestXML::LoadXML(const std::string& text) {
    return XMLIO::ReadXMLFromString<LanguageFile>(text, true);
}

void LocalisationLoaderWebRequestXML::Describe(
    platform::TypeBuilder<LocalisationLoaderWebRequestXML>& type) {
    type.Base<LocalisationLoader>().Field("_uriBuilders",
                                          &LocalisationLoaderWebRequestXML::_uriBuilders);
}

}
