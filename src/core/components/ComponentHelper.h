#pragma once

#include "platform/scene/Component.h"

namespace orvanta {

class ComponentHelper {
public:
    /// Removes the component, or its whole object when nothing else would be left on it.
    static void ComponentDestroyDeleteEmptySceneObject(platform::Component* component,
                                                       bool onlyDestroyIfChildless = true,
                                                       bool destroyImmediate = false);
    static void DestroyChildren(platform::Transform* transform, bool immidiate);
};

}
