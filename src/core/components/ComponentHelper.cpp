#include "core/components/ComponentHelper.h"

#include "platform/scene/SceneObject.h"

namespace orvanta {

namespace {

void Destroy(platform::Object* object, bool immediate) {
    if (immediate) {
        platform::DestroyNow(object);
    } else {
        platform::Destroy(object);
    }
}

}

void ComponentHelper::ComponentDestroyDeleteEmptySceneObject(platform::Component* component,
                                                             bool onlyDestroyIfChildless,
                                                             bool destroyImmediate) {
    if (!IsPresent(component)) {
        return;
    }
    constexpr std::size_t kTransformAndItself = 2;
    platform::SceneObject& owner = component->Owner();
    const bool keepsChildren = onlyDestroyIfChildless && owner.GetTransform().ChildCount() > 0;
    if (owner.Components().size() <= kTransformAndItself && !keepsChildren) {
        Destroy(&owner, destroyImmediate);
    } else {
        Destroy(component, destroyImmediate);
    }
}

void ComponentHelper::DestroyChildren(platform::Transform* transform, bool immidiate) {
    if (!IsPresent(transform)) {
        return;
    }
    for (const platform::Transform* child : std::vector(transform->Children())) {
        Destroy(&child->Owner(), immidiate);
    }
}

}
