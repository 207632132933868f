#pragma once

#include "core/application/ApplicationInfo.h"

namespace orvanta {

/// The platforms that scene files can name.
enum class RuntimePlatform {
    MacEditor = 0,
    Mac = 1,
    Windows = 2,
    WindowsEditor = 7,
    IOS = 8,
    Android = 11,
    Linux = 13,
    LinuxEditor = 16,
    Browser = 17
};

/// Hands out the build information, which is read once from the packaged assets.
class ApplicationHelper {
public:
    static constexpr char ApplicationInfoAsset[] = "ApplicationInfo";

    /// Holds the defaults when the file is missing or damaged.
    static const orvanta::ApplicationInfo& ApplicationInfo();

    static std::string GetApplicationHash() { return ApplicationInfo().Hash(); }
    /// 0, with a warning, when the hash is not a 32-bit number.
    static int GetApplicationHashInt();
    static std::string GetApplicationVersionMajor() { return ApplicationInfo().VersionMajor(); }
    static std::string GetApplicationVersionMinor() { return ApplicationInfo().VersionMinor(); }
    static std::string GetApplicationVersionName() { return ApplicationInfo().VersionName(); }
    static std::string GetApplicationVersionDescription() {
        return ApplicationInfo().VersionDescription();
    }
    static std::string GetApplicationProductName() { return ApplicationInfo().ProductName(); }
    static std::string GetApplicationCompany() { return ApplicationInfo().Company(); }

    static void PrintApplicationInfo();
    static std::string GetFrameStampBracketed();

    /// Content and scene files are made for the tablet, so that is what the app calls itself.
    static RuntimePlatform GetRuntimePlatform() { return RuntimePlatform::Android; }
};

}
