/*
 * Collects source folders in memory and writes them out as one content folder. AddSource passes
 * each file to AddFile, which sorts it by its relative path into plain files, bundles,
 * dependencies, texts or languages. Nothing reaches the disk until Write, which has WriteInto
 * build a folder beside the target and swaps it in when it is complete. Mistakes are thrown as
 * DataError; those found while reading get the source file's name in AddSource.
 */
#include "content/ContentBuilder.h"

#include <fmt/format.h>

#include "platform/base/Files.h"
#include "platform/bundle/BundleWriter.h"
#include "platform/services/Strings.h"

namespace orvanta {
namespace {

namespace fs = std::filesystem;
using platform::DataError;
using platform::Json;

constexpr std::string_view kFiles = "files/";
constexpr std::string_view kBundles = "bundles/";
constexpr std::string_view kBundleFolder = "assetbundles/android";

// The message names no file, because AddSource puts the path in front of it.
std::string Read(const fs::path& file) {
    std::optional<std::string> bytes = platform::ReadFile(file);
    if (!bytes) {
        throw DataError("it cannot be read");
    }
    return std::move(*bytes);
}

// emplace leaves an existing entry alone and reports it, so a second file for the same path throws
// instead of replacing the first.
void AddOnce(platform::BundleFiles& files, const std::string& path, std::string bytes) {
    if (!files.emplace(path, std::move(bytes)).second) {
        throw DataError(path + " is given twice");
    }
}

// The bundle folder is the mark of an earlier result. A plain file, or a folder with other things
// in it, is refused, which keeps Write from deleting it.
bool MayReplace(const fs::path& output) {
    const fs::path bundles = output / kBundleFolder;
    return !fs::exists(output) || (fs::is_directory(output) && fs::is_empty(output)) ||
           fs::is_directory(bundles);
}

}

void ContentBuilder::AddSource(const fs::path& folder) {
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_directory()) {
            continue;
        }
        try {
            AddFile(entry.path().lexically_relative(folder).generic_string(), entry.path());
        } catch (const DataError& error) {
            throw DataError(fmt::format("{}: {}", entry.path().string(), error.what()));
        }
    }
}

// The path is relative to the source folder, with forward slashes on every platform. A path that
// fits no branch is passed over.
void ContentBuilder::AddFile(const std::string& path, const fs::path& file) {
    if (path.starts_with(kFiles)) {
        // The app installs files in lower case, so names that differ only in case would collide.
        AddOnce(_files, platform::Strings::ToLower(path.substr(kFiles.size())), Read(file));
    } else if (path.starts_with(kBundles)) {
        // For "bundles/ui/menu/a.png" the slashes found are at 10 and 15, so the bundle is
        // "ui/menu" and the inner file "a.png". "bundles/ui/a.png" has no second slash and throws.
        const std::size_t kindEnd = path.find('/', kBundles.size());
        // npos must be passed on as it is: npos + 1 wraps to 0, and the search would then find the
        // slash after "bundles".
        const std::size_t nameEnd = kindEnd == path.npos ? kindEnd : path.find('/', kindEnd + 1);
        if (nameEnd == path.npos) {
            throw DataError("a bundle's files belong in bundles/KIND/NAME/");
        }
        const std::string bundle =
            platform::Strings::ToLower(path.substr(kBundles.size(), nameEnd - kBundles.size()));
        const std::string inner = path.substr(nameEnd + 1);
        // The list of dependencies is not packed into the bundle. Lists from several sources are
        // joined.
        if (inner != "dependencies.json") {
            AddOnce(_bundles[bundle], inner, Read(file));
            return;
        }
        const Json names = Json::Parse(Read(file));
        for (const Json& name : names.AsArray()) {
            _dependencies[bundle].push_back(name.AsText());
        }
    } else if (path.starts_with("texts/") && path.ends_with(".json")) {
        AddTexts(Json::Parse(Read(file)), file.string());
    } else if (path == "languages.json") {
        const Json languages = Json::Parse(Read(file));
        // Several sources may name the same language; the last one read gives its name.
        for (const auto& [id, name] : languages.AsObject()) {
            _languages[id] = name.AsText();
        }
    }
}

void ContentBuilder::AddTexts(const Json& texts, const std::string& file) {
    for (const auto& [id, wording] : texts.AsObject()) {
        // The first file is kept with the text, so that a duplicate's message can name both
        // places.
        const auto [known, added] = _texts.emplace(id, Text{wording, file});
        if (!added) {
            throw DataError(fmt::format("{} is also in {}", id, known->second.file));
        }
    }
}

std::string ContentBuilder::LanguageFile(const std::string& id, const std::string& name) const {
    Json::Array translations;
    for (const auto& [textId, text] : _texts) {
        // A plain string serves every language: "OK" goes into each language's file. Otherwise the
        // wording is looked up by the language's id, and one without text for it stops the build.
        const Json& value = text.wording.IsText() ? text.wording : text.wording[id];
        if (!value.IsText()) {
            throw DataError(fmt::format("{}: {} has no text for \"{}\"", text.file, textId, id));
        }
        translations.emplace_back(Json::Members{{"id", textId}, {"value", value}});
    }
    return Json(Json::Members{{"id", id}, {"name", name}, {"translations", translations}}).Dump(2);
}

void ContentBuilder::WriteInto(const fs::path& folder) const {
    // Texts are written only as part of a language's file, so without a language they would vanish
    // unnoticed.
    if (_languages.empty() && !_texts.empty()) {
        throw DataError("there are texts, but no languages.json names a language");
    }
    // A copy, so that the generated files do not stay in the builder. AddOnce also catches a
    // source file that already has a language file's path.
    platform::BundleFiles files = _files;
    for (const auto& [id, name] : _languages) {
        AddOnce(files, fmt::format("localisation/{}.json", id), LanguageFile(id, name));
    }
    for (const auto& [path, bytes] : files) {
        // Checked before writing, so that a path cannot lead out of the folder.
        if (!platform::IsConfinedPath(path)) {
            throw DataError(path + " is not a usable path");
        }
        platform::WriteFileAtomically(folder / path, bytes);
    }
    platform::BundleWriter writer(folder / kBundleFolder);
    for (const auto& [name, bundle] : _bundles) {
        writer.Add(
            name, bundle,
            _dependencies.contains(name) ? _dependencies.at(name) : std::vector<std::string>{});
    }
    writer.Finish();
}

void ContentBuilder::Write(const fs::path& output) const {
    if (!MayReplace(output)) {
        throw DataError(output.string() + " holds something other than content and is left alone");
    }
    // Drops a trailing slash: "out" and "out/" both become ".../out". Otherwise "out/" would give
    // "out/.unfinished", inside the very folder that is removed below.
    const fs::path target = (fs::weakly_canonical(fs::absolute(output)) / "").parent_path();
    const fs::path unfinished = target.string() + ".unfinished";
    // An interrupted run may have left this folder, and its files would end up in the new result.
    fs::remove_all(unfinished);
    try {
        WriteInto(unfinished);
    } catch (...) {
        fs::remove_all(unfinished);
        throw;
    }
    // The old result goes only once the new one is complete. It has to go first, since rename does
    // not replace a folder that has files in it.
    fs::remove_all(target);
    fs::rename(unfinished, target);
}

}
