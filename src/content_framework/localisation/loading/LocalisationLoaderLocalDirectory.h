/*
 * Splits folder loading between a base class that finds and merges files and two final subclasses
 * that each supply a default pattern, a log name and a parser. The base calls the parser through
 * Read, once per listed file. Since IsAsync answers false, LocalisationLoaderManager calls Load
 * directly and has the results when it returns.
 */
#pragma once

#include "content_framework/localisation/loading/LanguageFile.h"
#include "content_framework/localisation/loading/LocalisationLoader.h"
#include "core/io/URIBuilder.h"

#include <optional>
#include <string>
#include <vector>

namespace orvanta {

/// Reads the files of one folder that match a wildcard pattern, in the order of their names.
class LocalisationLoaderLocalDirectory : public LocalisationLoader {
public:
    // Hands out the stored builder itself, so edits made through the reference apply from the next
    // Load.
    orvanta::URIBuilder& URIBuilder() { return _uriBuilder; }
    const std::string& SearchPattern() const { return _searchPattern; }
    void SetSearchPattern(const std::string& value) { _searchPattern = value; }

    bool IsAsync() const override { return false; }
    void Load(LocalisationLoaderResults& allResults) override;

    static void Describe(platform::TypeBuilder<LocalisationLoaderLocalDirectory>& type);

protected:
    LocalisationLoaderLocalDirectory(std::string searchPattern, const char* logName)
        : _searchPattern(std::move(searchPattern)), _logName(logName) {}

    // An empty optional means that the file gives no languages; Load passes it on and continues
    // with the next path.
    virtual std::optional<LanguageFile> Read(const std::string& path) const = 0;

private:
    std::vector<std::string> ListFiles() const;

    orvanta::URIBuilder _uriBuilder;
    std::string _searchPattern;
    // Only the pointer is kept, so the text must outlive the loader; the string literals passed by
    // the subclasses do.
    const char* _logName;
};

class LocalisationLoaderLocalDirectoryJSON final : public LocalisationLoaderLocalDirectory {
public:
    LocalisationLoaderLocalDirectoryJSON()
        : LocalisationLoaderLocalDirectory("*.json", "LocalisationLoaderLocalDirectoryJSON") {}

    static std::optional<LanguageFile> LoadJson(const std::string& path);

private:
    std::optional<LanguageFile> Read(const std::string& path) const override {
        return LoadJson(path);
    }
};

class LocalisationLoaderLocalDirectoryXML final : public LocalisationLoaderLocalDirectory {
public:
    LocalisationLoaderLocalDirectoryXML()
        : LocalisationLoaderLocalDirectory("*.xml", "LocalisationLoaderLocalXML") {}

    static std::optional<LanguageFile> LoadXML(const std::string& path);

private:
    std::optional<LanguageFile> Read(const std::string& path) const override {
        return LoadXML(path);
    }
};

}
