/*
 * Declares an asynchronous loader whose work is done in LoadAsync, which the manager awaits
 * because IsAsync answers true. Loaders placed after it in the manager's list wait until its
 * downloads are over.
 */
#pragma once

#include "content_framework/localisation/loading/LanguageFile.h"
#include "content_framework/localisation/loading/LocalisationLoader.h"
#include "core/io/URIBuilder.h"
#include "platform/scene/Routine.h"

#include <optional>
#include <string>
#include <vector>

namespace orvanta {

/// Fetches XML language files from web addresses, one after the other.
class LocalisationLoaderWebRequestXML final : public LocalisationLoader {
public:
    // LoadAsync copies this list when it starts, so later edits count from the next loading.
    std::vector<URIBuilder>& URIBuilders() { return _uriBuilders; }

    bool IsAsync() const override { return true; }
    Routine LoadAsync(LocalisationLoaderResults& allResults) override;

    static std::optional<LanguageFile> LoadXML(const std::string& text);

    static void Describe(platform::TypeBuilder<LocalisationLoaderWebRequestXML>& type);

private:
    std::vector<URIBuilder> _uriBuilders;
};

}
