/*
 * Keeps a list of sources, reads each file into an object during verification and hands the
 * objects out by ID. A source is registered first, then read and checked by VerifyResources or
 * VerifyResourcesNow, and can be fetched after that; GetSource never reads a file itself. Content
 * that has been read stays until the sources are cleared.
 */
#include "resources/registry/ResourceManager.h"

#include "platform/base/Files.h"
#include "platform/base/Folders.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "resources/content/ContentPath.h"

#include <algorithm>

namespace orvanta {

std::string ResourceManager::GetResourceFilePath(std::string_view filePath) {
    return ResolveContentPath(platform::Folders::Data() / "content", filePath);
}

std::string ResourceManager::GetRootPath() {
    return platform::Folders::Data();
}

void ResourceManager::AddSource(const ResourceSourceDefinition& definition) {
    if (std::ranges::find(_sources, definition.ID, &ResourceSource::ID) != _sources.end()) {
        Log::Info("[ResourceManager.AddSource] ID: {} already registered", definition.ID);
        return;
    }
    _sources.push_back({definition, nullptr});
}

// Objects handed out earlier live on through their shared pointers, but pictures are destroyed
// even for those who still hold them.
void ResourceManager::Clear() {
    ClearSources();
    _spriteManager.ClearSpriteMap();
}

std::shared_ptr<const ResourceObject> ResourceManager::GetSource(std::string_view id,
                                                                 const std::type_info& type) const {
    const auto source = std::ranges::find(_sources, id, &ResourceSource::ID);
    const bool found = source != _sources.end();
    Log::Info("[ResourceManager.GetSource] id: {} source: {}", id, found ? source->Path : "");
    if (!found || !source->Content) {
        return nullptr;
    }
    // The class must match exactly, so asking for a base class is refused too. This is what makes
    // the unchecked cast in the public GetSource valid.
    if (const ResourceObject& content = *source->Content; typeid(content) != type) {
        Log::Error("[ResourceManager.GetSource] {} is {}, not {}", id, content.ID(),
                   platform::NameOf(type));
        return nullptr;
    }
    return source->Content;
}

Routine ResourceManager::VerifyResources(std::shared_ptr<ResourceVerifyReport> report) {
    // Goes by index because sources may be added or cleared while the routine waits, which would
    // invalidate an iterator. A source that could not be read costs no frame.
    for (std::size_t index = 0; index < _sources.size(); ++index) {
        if (VerifySource(_sources[index], *report)) {
            co_await NextFrame();
        }
    }
}

void ResourceManager::VerifyResourcesNow(ResourceVerifyReport& report) {
    for (std::size_t index = 0; index < _sources.size(); ++index) {
        VerifySource(_sources[index], report);
    }
}

bool ResourceManager::VerifySource(ResourceSource& source, ResourceVerifyReport& report) {
    // Content that is already there is checked again but not read again, while a file that failed
    // is tried anew at the next verification.
    const ResourceVerifyResult result =
        source.Content ? ResourceVerifyResult::Success : Read(source);
    if (result != ResourceVerifyResult::Success) {
        report.Add({source.Path, nullptr, std::nullopt, ResourceVerifyType::Source,
                    ResourceVerifyImportance::Required, result});
        return false;
    }
    try {
        source.Content->Verify(report);
    } catch (const std::exception& error) {
        Log::Error("[ResourceManager.VerifyResources] Exception: {}", error.what());
    }
    return true;
}

// A missing path or an empty file gives Invalid, a file that cannot be read NotFound, and a source
// without a reader or with malformed data InternalError.
ResourceVerifyResult ResourceManager::Read(ResourceSource& source) {
    if (source.Path.empty()) {
        return ResourceVerifyResult::Invalid;
    }
    const auto text = platform::ReadFile(GetResourceFilePath(source.Path));
    if (!text || text->empty()) {
        return text ? ResourceVerifyResult::Invalid : ResourceVerifyResult::NotFound;
    }
    try {
        source.Content = source.Type ? source.Type(*text) : nullptr;
    } catch (const platform::DataError& error) {
        Log::Error("[ResourceManager.VerifyResources] Exception: {}: {}", source.Path,
                   error.what());
    }
    return source.Content ? ResourceVerifyResult::Success : ResourceVerifyResult::InternalError;
}

}
