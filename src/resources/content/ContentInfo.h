#pragma once

#include "resources/content/FileMetaData.h"

namespace orvanta {

/// The record of the installed content, kept in db/content.json.
struct ContentInfo {
    /// The content version, as the server names it.
    std::string hash;
    /// The app version that the content was installed or last confirmed for.
    std::string appVersion;
    FileList files;

    /// True when the versions differ, the name notwithstanding.
    bool AppVersionMatching() const;
    std::string ToString() const;
    bool operator==(const ContentInfo&) const = default;

    static void Describe(platform::TypeBuilder<ContentInfo>& type);
};

/// Reads and writes the content record; nothing is cached.
class ApplicationDataHelper {
public:
    static std::string GetApplicationDataPath(std::string_view fileName);
    /// Without a readable record: an empty one for the app version "0.0_0".
    static ContentInfo GetContentInfo();
    static bool PutContentInfo(const ContentInfo& contentInfo);
};

}
