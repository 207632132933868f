#pragma once

#include "platform/scene/Component.h"

namespace orvanta {

/// Operations on objects and components for wiring to call. Each does nothing for an absent one.
class EngineObjectMethods final : public platform::Component {
public:
    static void SceneObjectDestroy(platform::SceneObject* object);
    static void SceneObjectDestroyImmediate(platform::SceneObject* object);
    static void ComponentDestroy(Component* component) { platform::Destroy(component); }
    static void ComponentDestroyImmediate(Component* component) { platform::DestroyNow(component); }
    static void ComponentDestroyDeleteEmptySceneObject(Component* component);
    /// Makes the object a root first.
    static void KeepAcrossSceneLoads(platform::SceneObject* object);
    static void ToggleSetActive(platform::SceneObject* object);
    static void ToggleComponentEnabled(Component* component);

    static void Describe(platform::TypeBuilder<EngineObjectMethods>& type);
};

}
