/*
 * Formats the build record for the log and names its fields for reflection. Both lists cover the
 * same nine members, so a new member needs an entry in each.
 */
#include "core/application/ApplicationInfo.h"

#include "platform/reflect/TypeBuilder.h"

#include <fmt/format.h>

namespace orvanta {

std::string ApplicationInfo::ToString() const {
    // Placeholders are filled by position, so the arguments must keep the order of the labels,
    // with the company ahead of the product name.
    return fmt::format(
        "[ApplicationInfo]\n\tHash: {}\n\tVersionMajor: {}\n\tVersionMinor: {}\n\tVersionName: "
        "{}\n\tVersionDescription: {}\n\tCompany: {}\n\tProductName: {}\n\tBundleIdentifier: "
        "{}\n\tBuildNumber: {}\n",
        _hash, _versionMajor, _versionMinor, _versionName, _versionDescription, _company,
        _productName, _bundleIdentifier, _buildNumber);
}

void ApplicationInfo::Describe(platform::TypeBuilder<ApplicationInfo>& type) {
    // The quoted names are independent of the C++ identifiers; changing one breaks the match with
    // existing data.
    type.Field("_hash", &ApplicationInfo::_hash)
        .Field("_versionMajor", &ApplicationInfo::_versionMajor)
        .Field("_versionMinor", &ApplicationInfo::_versionMinor)
        .Field("_versionName", &ApplicationInfo::_versionName)
        .Field("_versionDescription", &ApplicationInfo::_versionDescription)
        .Field("_company", &ApplicationInfo::_company)
        .Field("_productName", &ApplicationInfo::_productName)
        .Field("_bundleIdentifier", &ApplicationInfo::_bundleIdentifier)
        .Field("_buildNumber", &ApplicationInfo::_buildNumber);
}

}
