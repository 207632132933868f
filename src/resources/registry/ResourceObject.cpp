/*
 * Checks the files and texts that a resource object refers to and writes the outcome to a report.
 * Subclasses supply the links for each importance; Verify goes through the required and the
 * optional ones and then sums up the object. Items are given a shared pointer to the object, so it
 * must already be owned by one when Verify is called.
 */
#include "resources/registry/ResourceObject.h"

#include "content_framework/localisation/AppLocalisationHelper.h"
#include "content_framework/localisation/LocalisationManager.h"
#include "platform/services/Strings.h"
#include "resources/content/PersistentDataIO.h"
#include "resources/registry/ResourceManager.h"

namespace orvanta {

using platform::Strings;
using enum ResourceVerifyImportance;
using enum ResourceVerifyResult;
using enum ResourceVerifyType;

// Dereferencing makes typeid give the derived class, not ResourceObject.
std::string ResourceObject::ID() const {
    return platform::NameOf(typeid(*this));
}

void ResourceObject::Verify(ResourceVerifyReport& report) const {
    const bool filesFound = VerifyExternalResources(report, Required);
    VerifyExternalResources(report, Optional);
    const bool textsFound = VerifyLocalisationResources(report, Required);
    VerifyLocalisationResources(report, Optional);
    report.Add({ID(), shared_from_this(), std::nullopt, Source, Required,
                filesFound && textsFound ? Success : ReferencesInvalid});
}

void ResourceObject::AddLanguageDependantPath(const OptionalText& id, ExternalResources& list) {
    if (Strings::NullOrEmpty(id)) {
        return;
    }
    // A text ID without texts adds no file here; it comes to light when the same ID is also among
    // the localisation links.
    if (const auto paths = AppLocalisationHelper::GetTextInLanguages(*id)) {
        for (const auto& [language, path] : *paths) {
            list.push_back({path, language});
        }
    }
}

bool ResourceObject::VerifyExternalResources(ResourceVerifyReport& report,
                                             ResourceVerifyImportance importance) const {
    bool allFound = true;
    for (const auto& [path, language] : GetExternalResourceLinks(importance)) {
        ResourceVerifyResult result = Invalid;
        if (!Strings::NullOrEmpty(path)) {
            result = PersistentDataIO::IsFile(ResourceManager::GetResourceFilePath(*path))
                         ? Success
                         : NotFound;
        }
        // A failure does not end the loop, so the remaining links are still reported. With no
        // links at all the answer is true.
        allFound &= result == Success;
        report.Add({path.value_or(""), shared_from_this(), language, ExternalReference, importance,
                    result});
    }
    return allFound;
}

bool ResourceObject::VerifyLocalisationResources(ResourceVerifyReport& report,
                                                 ResourceVerifyImportance importance) const {
    const LocalisationManager* localisation = LocalisationManager::InstanceQuery();
    // Without a localisation manager the texts cannot be looked up, so they count as found and no
    // item is added.
    if (!localisation) {
        return true;
    }
    bool allFound = true;
    for (const OptionalText& link : GetLocalisationResourceLinks(importance)) {
        const std::string id = link.value_or("");
        const auto add = [&](OptionalText language, ResourceVerifyResult result) {
            allFound &= result == Success;
            report.Add({id, shared_from_this(), std::move(language), LocalisationReference,
                        importance, result});
        };
        // An empty ID adds one item without a language on top of the one for each language: with
        // three languages it gives four items, a filled ID three. One failure among them makes the
        // answer false.
        if (id.empty()) {
            add(std::nullopt, Invalid);
        }
        for (const auto& language : localisation->Languages()) {
            add(language->ID(), language->GetText(id) ? Success : NotFound);
        }
    }
    return allFound;
}

}
