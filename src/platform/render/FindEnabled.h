#pragma once

#include "platform/scene/SceneObject.h"

namespace orvanta::platform {

/// The components that are a T, enabled and on active objects.
template <class T>
std::vector<T*> OnlyEnabled(std::vector<Component*> components) {
    std::erase_if(components, [](const Component* each) { return !each->IsActiveAndEnabled(); });
    return SceneObject::Matching<T>(components);
}

/// Those of all loaded scenes, oldest first.
template <class T>
std::vector<T*> FindEnabled() {
    return OnlyEnabled<T>(
        FindComponents([](Component* sample) { return dynamic_cast<T*>(sample) != nullptr; }));
}

}
