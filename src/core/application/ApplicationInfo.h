/*
 * Holds a build's identity as nine pieces of text, each with a getter, a setter and a default.
 * Nothing is validated here, so even the numeric ones may hold any text, and a reader that needs a
 * number must parse it.
 */
#pragma once

#include <string>

namespace orvanta {

namespace platform {
// A declaration is enough because Describe only takes a reference, which spares users of this
// header the reflection code.
template <class T>
class TypeBuilder;
}

/// Which build this is. The hash is a decimal number that changes with every new build.
class ApplicationInfo {
public:
    // Getters return references into this object: they end with it and show later changes made by
    // a setter. Copy the text to keep it longer.
    const std::string& Hash() const { return _hash; }
    void SetHash(std::string value) { _hash = std::move(value); }
    const std::string& VersionMajor() const { return _versionMajor; }
    void SetVersionMajor(std::string value) { _versionMajor = std::move(value); }
    const std::string& VersionMinor() const { return _versionMinor; }
    void SetVersionMinor(std::string value) { _versionMinor = std::move(value); }
    const std::string& VersionName() const { return _versionName; }
    void SetVersionName(std::string value) { _versionName = std::move(value); }
    const std::string& VersionDescription() const { return _versionDescription; }
    void SetVersionDescription(std::string value) { _versionDescription = std::move(value); }
    const std::string& Company() const { return _company; }
    void SetCompany(std::string value) { _company = std::move(value); }
    const std::string& ProductName() const { return _productName; }
    void SetProductName(std::string value) { _productName = std::move(value); }
    const std::string& BundleIdentifier() const { return _bundleIdentifier; }
    void SetBundleIdentifier(std::string value) { _bundleIdentifier = std::move(value); }
    const std::string& BuildNumber() const { return _buildNumber; }
    void SetBuildNumber(std::string value) { _buildNumber = std::move(value); }

    std::string ToString() const;

    static void Describe(platform::TypeBuilder<ApplicationInfo>& type);

private:
    // These initial values are what callers see when the information file can't be loaded.
    std::string _hash = "00000000";
    // The default major version already contains a dot, so joining it to the minor with another
    // gives 1.0.0.
    std::string _versionMajor = "1.0";
    std::string _versionMinor = "0";
    std::string _versionName;
    std::string _versionDescription;
    std::string _company = "Vantori GmbH";
    std::string _productName = "Vantori";
    std::string _bundleIdentifier = "com.Vantori.ID";
    std::string _buildNumber = "0";
};

}
