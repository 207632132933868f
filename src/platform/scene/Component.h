#pragma once

#include "platform/base/Asset.h"
#include "platform/base/Event.h"
#include "platform/base/Ref.h"
#include "platform/base/Types.h"
#include "platform/scene/Routine.h"

#include <memory>
#include <vector>

namespace orvanta::platform {

class SceneObject;
class Transform;
struct Member;
template <class T>
class TypeBuilder;

/// A piece of behaviour or data on a scene object. An exception that escapes a hook is logged and
/// stops only that call.
class Component : public Object {
public:
    /// A class may declare its own. Lower values get each hook earlier; scene order breaks ties.
    static constexpr int kExecutionOrder = 0;

    /// Not yet available in the constructor.
    SceneObject& Owner() const { return *_owner; }
    Transform& GetTransform() const;

    /// A disabled component gets no frame hooks, but takes calls and events and runs routines.
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    /// Whether the creation hook has been called.
    bool IsCreated() const { return _created; }

    /// When a routine ends on its own, before that: with the component, or also when its object
    /// is switched off. Work that others wait to be told of (a load that goes on, a report) runs
    /// until removal, so that a switch-off does not leave them waiting.
    enum class RoutineEnd { WithSwitchOff, WithRemoval };

    /// Runs the routine up to its first wait. On an inactive object nothing starts and an error is
    /// logged.
    RoutineHandle StartRoutine(Routine routine, RoutineEnd end = RoutineEnd::WithSwitchOff);
    /// Of either kind.
    void StopAllRoutines();

    /// Calls FirstUpdate now, if the component is active and enabled and has not had it.
    void EnsureFirstUpdate();

    /// "Object name (ClassName)".
    std::string ToString() const override;

    /// Once, when the object is first active, even if the component is disabled.
    virtual void Created() {}
    /// Each time the component becomes both active and enabled.
    virtual void Activated() {}
    /// Once, before its first Update.
    virtual void FirstUpdate() {}
    virtual void FixedStep() {}
    virtual void Update() {}
    /// After all updates, UI events, routines and animation of the frame.
    virtual void AfterUpdate() {}
    /// Ends each activation; it also comes before Removed.
    virtual void Deactivated() {}
    /// While the object is still whole, and only if Created was called.
    virtual void Removed() {}
    /// For every created component, before anything is destroyed.
    virtual void Quitting() {}
    /// The object, or one above it, has a new parent. Only after Created.
    virtual void ParentChanged() {}
    /// A direct child was added, removed or moved among its siblings. Only after Created.
    virtual void ChildrenChanged() {}

    static void Describe(TypeBuilder<Component>& type);

    enum FrameHook { kFixedStep, kUpdate, kAfterUpdate, kFrameHookCount };

    struct Traits {
        int executionOrder = 0;
        std::array<bool, kFrameHookCount> hasHook{};
    };

private:
    friend class SceneObject;
    friend class World;
    friend class Cloner;
    friend class SceneBuilder;
    template <class T>
    friend std::unique_ptr<Component> MakeComponent();

    void StopRoutinesEndedBySwitchOff();

    SceneObject* _owner = nullptr;
    Traits _traits;
    bool _enabled = true;
    bool _created = false;
    bool _activated = false;
    bool _hadFirstUpdate = false;
    bool _dying = false;
    /// What the component was made with, so that it can be copied.
    std::unique_ptr<Component> (*_factory)() = nullptr;
    std::vector<RoutineHandle> _startedRoutines;
    std::vector<RoutineHandle> _lastingRoutines;
    /// Properties that a file has set. Copies get them too, as no field holds them.
    std::vector<const Member*> _loadedProperties;
};

using ComponentFactory = std::unique_ptr<Component> (*)();

/// Notes which frame hooks T overrides, so that a frame never visits the others.
template <class T>
std::unique_ptr<Component> MakeComponent() {
    using Inherited = void (Component::*)();
    std::unique_ptr<Component> component = std::make_unique<T>();
    auto& hasHook = component->_traits.hasHook;
    hasHook[Component::kFixedStep] = !requires {
        requires std::same_as<decltype(&T::FixedStep), Inherited>;
    };
    hasHook[Component::kUpdate] = !requires {
        requires std::same_as<decltype(&T::Update), Inherited>;
    };
    hasHook[Component::kAfterUpdate] = !requires {
        requires std::same_as<decltype(&T::AfterUpdate), Inherited>;
    };
    component->_traits.executionOrder = T::kExecutionOrder;
    return component;
}

/// Destroys a scene object (with its descendants), a component or an asset at the end of the frame.
/// Null is allowed.
void Destroy(Object* object);
/// Does so at once, even from inside one of its own hooks. The memory lasts until the frame's end.
void DestroyNow(Object* object);

}
