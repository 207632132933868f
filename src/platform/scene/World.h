#pragma once

#include "platform/base/Json.h"
#include "platform/base/NestingBound.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"

#include <map>
#include <typeindex>
#include <unordered_map>

namespace orvanta::platform {

/// Owns all scenes and scene objects, keeps the indices that lookups and frames go through, and
/// calls the lifecycle hooks. For this folder's use only.
class World {
public:
    World();
    ~World();
    static World& Instance();

    /// Makes an object, which counts against kMaxObjectsAlive and kMaxObjectsMadePerFrame. Past
    /// either it throws Refused, with an error that names the one at work.
    SceneObject& MakeObject(std::string name, ComponentFactory transform);
    /// Whether `count` objects more may be made now. If not, `report` is called with the reason
    /// for the first refusal of a run of frames that refuse, and a step that made nothing yet
    /// is refused whole.
    bool MayMake(std::size_t count, const std::function<void(std::string_view why)>& report);
    int ObjectsAlive() const { return static_cast<int>(_objects.size()); }
    int TakeMostObjectsAlive();
    int TakeMostObjectsMadeInAFrame();
    /// Whether `count` components more may be attached now, which counts against
    /// kMaxComponentsAlive; `report` is called as for objects.
    bool MayAttach(std::size_t count, const std::function<void(std::string_view why)>& report);
    /// Counts a component attached.
    void CountAttached();
    int ComponentsAlive() const { return static_cast<int>(_componentsAlive); }
    int TakeMostComponentsAlive();
    /// Whether a tree `height` levels high may go under the parent, or be a root when it is null,
    /// and stay within kMaxObjectDepth. `report` is called as for objects.
    bool MayNest(int height, const Transform* parent,
                 const std::function<void(std::string_view why)>& report);
    int TakeDeepestObject();
    /// Takes the object from its parent or scene and gives it the new one; at most one is given.
    /// Whoever sets a parent has asked MayNest first.
    void Move(SceneObject& object, Transform* parent, Scene* scene);
    /// Brings flags, indices and hooks in line with the objects' own flags and places.
    void Refresh(const std::vector<SceneObject*>& objects);
    /// The same for one component.
    void Refresh(Component& component);
    void Index(Component& component);
    void Index(SceneObject& object, bool listed);
    void Notify(const SceneObject& object, void (Component::*hook)());

    /// How deeply switchings of objects and components on and off may nest through the hooks that
    /// they call. Content nests a few deep; only a loop in the hooks gets here, long before the
    /// stack would run out.
    static constexpr int kMaxSwitchNesting = 100;
    /// Counts a switching for as long as it lives. One that would nest too deep is refused: it is
    /// false, and the first refusal until the outermost switching has returned logs an error.
    class Switching {
    public:
        Switching(const Object& switched, std::string_view call);

        explicit operator bool() const { return static_cast<bool>(_scope); }

    private:
        NestedScope _scope;
    };

    void DestroyLater(Object& object) { _doomed.emplace_back(&object); }
    void DestroyNow(std::vector<SceneObject*> objects);
    void DestroyNow(Component& component);
    /// Carries out deferred destruction and frees what has been destroyed.
    void Sweep();

    Scene& CurrentScene() const { return *_current; }
    Scene& PersistentScene() { return _persistent; }
    const std::vector<std::unique_ptr<Scene>>& LoadedScenes() const { return _scenes; }
    void AddScene(std::unique_ptr<Scene> scene);
    /// Destroys the scene's objects, and those that their hooks make in it.
    void Empty(Scene& scene);
    void RemoveScene(Scene& scene);

    void RunFirstUpdates();
    void RunFirstUpdate(Component& component);
    void RunFrameHook(Component::FrameHook hook);
    void Quit();

    std::vector<SceneObject*> ObjectsNamed(std::string_view name) const;
    std::vector<SceneObject*> ObjectsTagged(std::string_view tag) const;
    std::vector<Component*> Components(const std::function<bool(Component*)>& isWanted) const;

private:
    using Order = std::pair<int, int>;
    using Queue = std::map<Order, Component*>;
    using ObjectIndex = std::map<std::string, std::map<int, SceneObject*>, std::less<>>;

    static Order OrderOf(const Component& component);
    void UpdateActivity(SceneObject& object, bool aboveIsActive, std::vector<Component*>& changed);
    void Enqueue(Component& component, bool queued);
    void Unindex(Component& component);
    void RunRemovalHooks(const std::vector<Component*>& components);
    /// Runs the removal hooks of the objects and all below them, and of what the hooks add there.
    void RunRemovalHooksBelow(const std::vector<SceneObject*>& objects);
    /// Runs what is left of the objects' removal hooks and takes them out of the world, together.
    void Remove(const std::vector<SceneObject*>& objects);
    void Bury(SceneObject& object);
    /// Counts the components that go with the object or on their own.
    void Forget(std::size_t components);
    /// Takes the objects whose parent or scene stays out of its list, in constant time for each.
    void TakeOut(const std::vector<SceneObject*>& tops);
    /// Takes what has left out of every list, before it is freed.
    void Tidy();
    /// The frame, from whose start on the objects made are counted.
    int CountFrame();

    std::unordered_map<SceneObject*, std::unique_ptr<SceneObject>> _objects;
    std::size_t _mostAlive = 0;
    int _madeFrame = 0;
    std::size_t _madeInFrame = 0;
    std::size_t _mostMadeInAFrame = 0;
    FrameRefusals _refusals;
    std::size_t _componentsAlive = 0;
    std::size_t _mostComponentsAlive = 0;
    FrameRefusals _componentRefusals;
    int _deepest = 0;
    FrameRefusals _depthRefusals;
    NestingBound _switching{kMaxSwitchNesting};
    std::vector<std::unique_ptr<Scene>> _scenes;
    Scene _persistent{"persistent", -1};
    Scene* _current = nullptr;

    // These hold only what is on active objects, by instance id.
    ObjectIndex _byName;
    ObjectIndex _byTag;
    std::unordered_map<std::type_index, std::map<int, Component*>> _byClass;

    Queue _awaitingFirstUpdate;
    std::array<Queue, Component::kFrameHookCount> _frameHooks;

    std::vector<Ref<Object>> _doomed;
    std::vector<std::unique_ptr<Object>> _graveyard;
    /// The transforms and scenes from whose lists objects have left since they were last tidied;
    /// what left lies in the graveyard until then.
    std::vector<const Transform*> _untidyParents;
    std::vector<const Scene*> _untidyScenes;
};

}
