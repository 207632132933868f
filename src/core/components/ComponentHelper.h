#pragma once

#include "platform/scene/Component.h"

namespace orvanta {

namespace platform {
struct Type;
}

/// A component that knows better than its description how to get onto another object.
class IMigrateableComponent {
public:
    virtual platform::Component* CopyTo(platform::SceneObject& target) = 0;
    virtual platform::Component* MoveTo(platform::SceneObject& target) = 0;

protected:
    ~IMigrateableComponent() = default;
};

/// Each operation does nothing, or answers null, when something it is given is absent.
class ComponentHelper {
public:
    enum class ECopyComponentMode { Copy, Move };
    using Types = std::vector<const platform::Type*>;

    /// Copies the described fields, and the class's own writable properties, into the destination's
    /// component of exactly that class, which is added if need be. A move destroys the source
    /// later.
    static platform::Component* CopyComponent(platform::Component* source,
                                              platform::SceneObject* destination,
                                              ECopyComponentMode mode);
    template <class T>
    static T* CopyComponent(platform::Component* source, platform::SceneObject* destination,
                            ECopyComponentMode mode) {
        return dynamic_cast<T*>(CopyComponent(source, destination, mode));
    }
    /// Copies the fields that have the same name and type in both classes.
    static void CopyComponentFields(platform::Component* source, platform::Component* target);
    /// The result is enabled if the source was.
    static platform::Component* CopyComponentOrIMigrateableComponent(platform::Component* source,
                                                                     platform::SceneObject* target,
                                                                     ECopyComponentMode mode);
    /// Takes every component that is of an included type and of no excluded one.
    static void CopyComponents(platform::SceneObject* source, platform::SceneObject* target,
                               const Types& typesInclude, const Types& typesExclude,
                               ECopyComponentMode mode);
    /// Takes the first component of each type.
    static void CopyExplicit(platform::SceneObject* source, platform::SceneObject* target,
                             const Types& types, ECopyComponentMode mode);

    /// Removes the component, or its whole object when nothing else would be left on it.
    static void ComponentDestroyDeleteEmptySceneObject(platform::Component* component,
                                                       bool onlyDestroyIfChildless = true,
                                                       bool destroyImmediate = false);
    static void DestroyChildren(platform::Transform* transform, bool immidiate);
};

}
