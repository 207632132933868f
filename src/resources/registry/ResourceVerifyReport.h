#pragma once

#include "platform/base/Event.h"
#include "platform/base/Types.h"

#include <memory>
#include <vector>

namespace orvanta {

class ResourceObject;

enum class ResourceVerifyType { Source = 0, ExternalReference = 1, LocalisationReference = 2 };
enum class ResourceVerifyResult {
    Success = 0,
    NotFound = 1,
    Invalid = 2,
    InternalError = 3,
    ReferencesInvalid = 4
};
enum class ResourceVerifyImportance { Required = 0, Optional = 1 };

/// What a verification found, one item for each file, object and reference.
struct ResourceVerifyReport {
    struct ResourceVerifyReportItem {
        /// A path, a resource object's ID or a text ID.
        std::string ID;
        /// Null for a resource file that was not read.
        std::shared_ptr<const ResourceObject> SourceObject;
        /// The language or region that the item concerns.
        OptionalText LanguageID;
        ResourceVerifyType Type;
        ResourceVerifyImportance Importance;
        ResourceVerifyResult Result;
    };

    void Add(ResourceVerifyReportItem item) { Items.push_back(std::move(item)); }

    std::vector<ResourceVerifyReportItem> Items;
};

using ResourceVerifyReportArgumentEvent = Event<std::shared_ptr<const ResourceVerifyReport>>;

}
