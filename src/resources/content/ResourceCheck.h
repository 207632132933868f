#pragma once

#include "platform/scene/Component.h"
#include "resources/content/FileMetaData.h"

namespace orvanta {

/// Answers whether usable content is installed.
class ResourceCheck final : public platform::Component {
public:
    /// Raises ResourcesAvailable or ResourcesUnavailable.
    void CheckResources();

    /// Whether there is a content record for this app version, and if asked, whether its files
    /// verify.
    static bool HasResources(bool validateFiles);
    /// Whether there are files and each is in the content folder with its hash.
    static bool ValidateLocalFiles(const FileList& files);

    static void Describe(platform::TypeBuilder<ResourceCheck>& type);

    Event<> ResourcesAvailable;
    Event<> ResourcesUnavailable;
};

}
