#pragma once

#include "resources/registry/ResourceManager.h"

#include <memory>

namespace orvanta {

struct ResourceSourceDefinition;

/// The resource object of that file, or null while it has not been read.
template <class T>
std::shared_ptr<const T> FetchResource(const ResourceSourceDefinition& definition) {
    const auto* manager = ResourceManager::Instance();
    return manager ? manager->GetSource<T>(definition.ID) : nullptr;
}

}
