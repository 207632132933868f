/*
 * Offers destruction, persistence across scene loads and on/off toggles as handlers for wiring.
 * The methods are static and share no state; they check for an absent argument themselves where
 * they would use it, and otherwise leave that to the function they call.
 */
#include "core/components/EngineObjectMethods.h"

#include "core/components/ComponentHelper.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneObject.h"

namespace orvanta {

using platform::IsPresent;
using platform::SceneObject;

void EngineObjectMethods::SceneObjectDestroy(SceneObject* object) {
    platform::Destroy(object);
}

void EngineObjectMethods::SceneObjectDestroyImmediate(SceneObject* object) {
    platform::DestroyNow(object);
}

// Wiring supplies just the component, so the options are fixed here: an object with children is
// kept, and the destruction is not immediate.
void EngineObjectMethods::ComponentDestroyDeleteEmptySceneObject(Component* component) {
    ComponentHelper::ComponentDestroyDeleteEmptySceneObject(component, true, false);
}

void EngineObjectMethods::KeepAcrossSceneLoads(SceneObject* object) {
    if (IsPresent(object)) {
        // Detached first, so that the object no longer hangs under a parent that may go away with
        // its scene.
        object->GetTransform().SetParent(nullptr);
        object->KeepAcrossSceneLoads();
    }
}

void EngineObjectMethods::ToggleSetActive(SceneObject* object) {
    if (IsPresent(object)) {
        // Flips the object's own switch, not its state in the hierarchy: under an inactive parent
        // the object stays inactive either way.
        object->SetActive(!object->Active());
    }
}

void EngineObjectMethods::ToggleComponentEnabled(Component* component) {
    if (IsPresent(component)) {
        component->SetEnabled(!component->Enabled());
    }
}

void EngineObjectMethods::Describe(platform::TypeBuilder<EngineObjectMethods>& type) {
    // Handlers are registered under these strings, so wiring that uses a name depends on it
    // staying the same.
    type.Handler("SceneObjectDestroy", &EngineObjectMethods::SceneObjectDestroy)
        .Handler("SceneObjectDestroyImmediate", &EngineObjectMethods::SceneObjectDestroyImmediate)
        .Handler("ComponentDestroy", &EngineObjectMethods::ComponentDestroy)
        .Handler("ComponentDestroyImmediate", &EngineObjectMethods::ComponentDestroyImmediate)
        .Handler("ComponentDestroyDeleteEmptySceneObject",
                 &EngineObjectMethods::ComponentDestroyDeleteEmptySceneObject)
        .Handler("KeepAcrossSceneLoads", &EngineObjectMethods::KeepAcrossSceneLoads)
        .Handler("ToggleSetActive", &EngineObjectMethods::ToggleSetActive)
        .Handler("ToggleComponentEnabled", &EngineObjectMethods::ToggleComponentEnabled);
}

}
