#pragma once

#include "resources/registry/ResourceVerifyReport.h"

#include <algorithm>

namespace orvanta {

namespace platform {
template <class T>
class TypeBuilder;
}

/// Base of what the resource files are read into. Held by shared_ptr and never changed once read.
class ResourceObject : public std::enable_shared_from_this<ResourceObject> {
public:
    /// A content file that the object refers to.
    struct ExternalResource {
        OptionalText Path;
        /// The language or region whose file it is.
        OptionalText LanguageID;
    };
    using ExternalResources = std::vector<ExternalResource>;
    using LocalisationIDs = std::vector<OptionalText>;

    virtual ~ResourceObject() = default;

    /// The name of the object's class.
    std::string ID() const;

    virtual ExternalResources GetExternalResourceLinks(ResourceVerifyImportance) const {
        return {};
    }
    virtual LocalisationIDs GetLocalisationResourceLinks(ResourceVerifyImportance) const {
        return {};
    }

    /// Adds an item for each reference, and last one for the object, which fails only when a
    /// required reference does.
    void Verify(ResourceVerifyReport& report) const;

    /// For a text ID whose texts are paths: adds the file of each language.
    static void AddLanguageDependantPath(const OptionalText& id, ExternalResources& list);

protected:
    template <class Record>
    static const Record* FindByID(const std::vector<Record>& records, std::string_view id) {
        const auto found =
            std::ranges::find_if(records, [id](const Record& record) { return record.ID() == id; });
        return found == records.end() ? nullptr : &*found;
    }

    /// Both answer whether everything was found.
    bool VerifyExternalResources(ResourceVerifyReport& report,
                                 ResourceVerifyImportance importance) const;
    bool VerifyLocalisationResources(ResourceVerifyReport& report,
                                     ResourceVerifyImportance importance) const;
};

}
