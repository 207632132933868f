/*
 * Pairs a base class that selects packaged assets with two final subclasses that parse them as
 * JSON or XML. The base reads the text itself and hands it to Read, so the parsers never touch the
 * asset source. Loading is synchronous, which lets the manager continue with the next loader at
 * once.
 */
#pragma once

#include "content_framework/localisation/loading/LanguageFile.h"
#include "content_framework/localisation/loading/LocalisationLoader.h"

#include <optional>
#include <string>

namespace orvanta {

/// Reads the packaged files of a folder whose names begin with a pattern, in any letter case.
class LocalisationLoaderResources : public LocalisationLoader {
public:
    bool IsAsync() const override { return false; }
    void Load(LocalisationLoaderResults& allResults) override;

    static void Describe(platform::TypeBuilder<LocalisationLoaderResources>& type);

protected:
    // The name serves error messages: the JSON parser logs it, and the XML one ignores it.
    virtual std::optional<LanguageFile> Read(const std::string& name,
                                             const std::string& text) const = 0;

private:
    std::string _resourcePath = "Localisation";
    // A plain prefix and not a wildcard pattern; an asterisk in it would have to occur in the
    // asset's name.
    std::string _assetNamePattern = "LocalisationLanguage_";
};

class LocalisationLoaderResourcesJSON final : public LocalisationLoaderResources {
public:
    static std::optional<LanguageFile> LoadJson(const std::string& name, const std::string& text);

private:
    std::optional<LanguageFile> Read(const std::string& name,
                                     const std::string& text) const override {
        return LoadJson(name, text);
    }
};

class LocalisationLoaderResourcesXML final : public LocalisationLoaderResources {
public:
    static std::optional<LanguageFile> LoadXML(const std::string& text);

private:
    std::optional<LanguageFile> Read(const std::string&, const std::string& text) const override {
        return LoadXML(text);
    }
};

}
