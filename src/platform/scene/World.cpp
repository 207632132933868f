#include "platform/scene/World.h"

#include "platform/base/Log.h"
#include "platform/base/RuntimeLocal.h"
#include "platform/scene/Guard.h"
#include "platform/scene/Time.h"

#include <algorithm>
#include <unordered_set>

namespace orvanta::platform {

namespace {

void Call(Component& component, void (Component::*hook)()) {
    const Acting acting(&component);
    Guard(&component, [&] { (component.*hook)(); });
}

template <class Index>
std::vector<SceneObject*> Listed(const Index& index, std::string_view key) {
    std::vector<SceneObject*> objects;
    if (const auto found = index.find(key); found != index.end()) {
        for (const auto& [id, object] : found->second) {
            objects.push_back(object);
        }
    }
    return objects;
}

/// Takes an entry out of a map of maps, and the inner map with it once that is empty.
template <class Index, class Key>
void Unlist(Index& index, const Key& key, int id) {
    const auto found = index.find(key);
    if (found != index.end() && found->second.erase(id) > 0 && found->second.empty()) {
        index.erase(found);
    }
}

}

World::World() {
    AddScene(std::make_unique<Scene>("", -1));
}

// Only templates are left by now. Nothing of theirs may call back while it is being freed.
World::~World() {
    for (const auto& [object, owned] : _objects) {
        object->MarkDestroyed();
        for (const auto& component : object->_components) {
            component->MarkDestroyed();
        }
    }
}

World& World::Instance() {
    return RuntimeLocal<World>();
}

SceneObject& World::MakeObject(std::string name, ComponentFactory transform) {
    const auto report = [&](std::string_view why) {
        Log::Error("[SceneObject.Create] {}: no object \"{}\" is made, as {}", Acting::Name(), name,
                   why);
    };
    if (!MayMake(1, report) || !MayAttach(1, report)) {
        throw Refused();
    }
    auto owned = std::make_unique<SceneObject>();
    SceneObject& object = *owned;
    _objects.emplace(&object, std::move(owned));
    _mostAlive = std::max(_mostAlive, _objects.size());
    _mostMadeInAFrame = std::max(_mostMadeInAFrame, ++_madeInFrame);
    object._name = std::move(name);
    object._transform = &dynamic_cast<Transform&>(object.Attach(transform));
    return object;
}

bool World::MayMake(std::size_t count, const std::function<void(std::string_view why)>& report) {
    const int frame = CountFrame();
    const bool tooMany = count > kMaxObjectsAlive - std::min(_objects.size(), kMaxObjectsAlive);
    if (!tooMany && count <= kMaxObjectsMadePerFrame - _madeInFrame) {
        return true;
    }
    if (_refusals.First(frame)) {
        report(tooMany ? fmt::format("it would make more than {} objects alive", kMaxObjectsAlive)
                       : fmt::format("it would make more than {} objects in one frame",
                                     kMaxObjectsMadePerFrame));
    }
    return false;
}

bool World::MayAttach(std::size_t count, const std::function<void(std::string_view why)>& report) {
    if (count <= kMaxComponentsAlive - std::min(_componentsAlive, kMaxComponentsAlive)) {
        return true;
    }
    if (_componentRefusals.First(Time::FrameCount())) {
        report(fmt::format("it would make more than {} components alive", kMaxComponentsAlive));
    }
    return false;
}

int World::TakeMostComponentsAlive() {
    return static_cast<int>(std::exchange(_mostComponentsAlive, _componentsAlive));
}

void World::CountAttached() {
    _mostComponentsAlive = std::max(_mostComponentsAlive, ++_componentsAlive);
}

void World::Forget(std::size_t components) {
    _componentsAlive -= std::min(components, _componentsAlive);
}

bool World::MayNest(int height, const Transform* parent,
                    const std::function<void(std::string_view why)>& report) {
    if (height <= kMaxObjectDepth - (parent ? parent->_depth : 0)) {
        return true;
    }
    if (_depthRefusals.First(Time::FrameCount())) {
        report(fmt::format("it would nest objects more than {} deep", kMaxObjectDepth));
    }
    return false;
}

int World::TakeDeepestObject() {
    int deepest = 0;
    for (const auto& [object, owned] : _objects) {
        deepest = std::max(deepest, object->_transform->_depth);
    }
    return std::exchange(_deepest, deepest);
}

int World::CountFrame() {
    const int frame = Time::FrameCount();
    if (std::exchange(_madeFrame, frame) != frame) {
        _madeInFrame = 0;
    }
    return frame;
}

int World::TakeMostObjectsAlive() {
    return static_cast<int>(std::exchange(_mostAlive, _objects.size()));
}

int World::TakeMostObjectsMadeInAFrame() {
    CountFrame();
    return static_cast<int>(std::exchange(_mostMadeInAFrame, _madeInFrame));
}

void World::Move(SceneObject& object, Transform* parent, Scene* scene) {
    Transform& transform = object.GetTransform();
    if (transform._parent) {
        transform._parent->Tidy();
        std::erase(transform._parent->_children, &transform);
        ++transform._parent->_childrenRevision;
    } else if (object._scene) {
        object._scene->Tidy();
        std::erase(object._scene->_roots, &object);
    }
    transform._parent = parent;
    object._scene = scene;
    if (parent) {
        parent->Tidy();
        parent->_children.push_back(&transform);
        ++parent->_childrenRevision;
    } else if (scene) {
        scene->Tidy();
        scene->_roots.push_back(&object);
    }
    transform.Invalidate();

    // Depths are kept on each transform, so that a bound on them costs nothing to ask.
    const int shift = (parent ? parent->_depth + 1 : 1) - transform._depth;
    if (shift == 0) {
        return;
    }
    for (std::vector<Transform*> left{&transform}; !left.empty();) {
        Transform& next = *left.back();
        left.pop_back();
        next._depth += shift;
        _deepest = std::max(_deepest, next._depth);
        const std::vector<Transform*>& children = next.Children();
        left.insert(left.end(), children.begin(), children.end());
    }
}

void World::Refresh(const std::vector<SceneObject*>& objects) {
    std::vector<Component*> changed;
    for (SceneObject* object : objects) {
        const SceneObject* parent = object->Parent();
        UpdateActivity(*object, parent ? parent->_activeInHierarchy : object->_scene != nullptr,
                       changed);
    }
    std::ranges::stable_sort(changed, {},
                             [](const Component* each) { return each->_traits.executionOrder; });
    for (Component* component : changed) {
        Refresh(*component);
    }
}

// Depth first, as the hooks will be called in this order, without recursion, as trees may be deep.
void World::UpdateActivity(SceneObject& top, bool aboveIsActive, std::vector<Component*>& changed) {
    for (std::vector<std::pair<SceneObject*, bool>> left{{&top, aboveIsActive}}; !left.empty();) {
        const auto [object, above] = left.back();
        left.pop_back();
        const bool active = above && object->_active;
        if (active == object->_activeInHierarchy) {
            continue;
        }
        object->_activeInHierarchy = active;
        Index(*object, active);
        for (Component* component : object->Components()) {
            if (active) {
                Index(*component);
            } else {
                Unindex(*component);
                component->StopRoutinesEndedBySwitchOff();
            }
            changed.push_back(component);
        }
        const std::vector<Transform*>& children = object->GetTransform().Children();
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            left.emplace_back(&(*child)->Owner(), active);
        }
    }
}

// Any hook may change any of the state that is read here, so each step reads it afresh.
void World::Refresh(Component& component) {
    if (!component._created && !component._dying && component.Owner()._activeInHierarchy) {
        component._created = true;
        Call(component, &Component::Created);
    }
    const bool wanted = component._created && !component._dying && component.IsActiveAndEnabled();
    if (wanted == component._activated) {
        return;
    }
    component._activated = wanted;
    Enqueue(component, wanted);
    Call(component, wanted ? &Component::Activated : &Component::Deactivated);
}

World::Switching::Switching(const Object& switched, std::string_view call)
    : _scope(Instance()._switching, [&] {
          Log::Error(
              "[{}] {} is switched {} deep inside the hooks of other switchings, as a loop in its "
              "hooks would have it; the switch is refused",
              call, switched.ToString(), kMaxSwitchNesting);
      }) {}

void World::Index(Component& component) {
    _byClass[typeid(component)].emplace(component.InstanceId(), &component);
}

void World::Unindex(Component& component) {
    Unlist(_byClass, std::type_index(typeid(component)), component.InstanceId());
}

void World::Index(SceneObject& object, bool listed) {
    for (const auto& [index, key] : {std::pair{&_byName, &object._name}, {&_byTag, &object._tag}}) {
        if (listed && !key->empty()) {
            (*index)[*key].emplace(object.InstanceId(), &object);
        } else {
            Unlist(*index, *key, object.InstanceId());
        }
    }
}

void World::Notify(const SceneObject& object, void (Component::*hook)()) {
    for (Component* component : object.Components()) {
        if (component->_created && !component->_dying) {
            Call(*component, hook);
        }
    }
}

World::Order World::OrderOf(const Component& component) {
    return {component._traits.executionOrder, component.InstanceId()};
}

void World::Enqueue(Component& component, bool queued) {
    const auto update = [&](Queue& queue, bool belongs) {
        if (queued && belongs) {
            queue.emplace(OrderOf(component), &component);
        } else {
            queue.erase(OrderOf(component));
        }
    };
    update(_awaitingFirstUpdate, !component._hadFirstUpdate);
    for (int hook = 0; hook < Component::kFrameHookCount; ++hook) {
        update(_frameHooks[hook], component._hadFirstUpdate && component._traits.hasHook[hook]);
    }
}

void World::RunRemovalHooks(const std::vector<Component*>& components) {
    for (Component* component : components) {
        component->_dying = true;
    }
    for (Component* component : components) {
        component->StopAllRoutines();
        Refresh(*component);
    }
    for (Component* component : components) {
        if (std::exchange(component->_created, false)) {
            Call(*component, &Component::Removed);
        }
    }
}

void World::DestroyNow(std::vector<SceneObject*> objects) {
    std::erase_if(objects, [](const SceneObject* object) { return object->_dying; });
    Remove(objects);
}

void World::RunRemovalHooksBelow(const std::vector<SceneObject*>& objects) {
    // Hooks may add objects and components below what is dying, and those have to go as well.
    while (true) {
        std::vector<Component*> components;
        for (SceneObject* top : objects) {
            if (!top->IsAlive()) {
                continue;
            }
            for (SceneObject* object : top->Hierarchy()) {
                object->_dying = true;
                std::ranges::copy_if(object->Components(), std::back_inserter(components),
                                     [](const Component* each) { return !each->_dying; });
            }
        }
        if (components.empty()) {
            break;
        }
        RunRemovalHooks(components);
    }
}

void World::Remove(const std::vector<SceneObject*>& objects) {
    // Also what a later hook put below one of them goes with it, its hooks run first.
    RunRemovalHooksBelow(objects);
    std::vector<const SceneObject*> parents;
    std::ranges::transform(objects, std::back_inserter(parents), &SceneObject::Parent);
    TakeOut(objects);
    for (std::size_t top = 0; top < objects.size(); ++top) {
        if (!objects[top]->IsAlive()) {
            continue;
        }
        Move(*objects[top], nullptr, nullptr);
        for (SceneObject* object : objects[top]->Hierarchy()) {
            Bury(*object);
        }
        if (parents[top]) {
            Notify(*parents[top], &Component::ChildrenChanged);
        }
    }
}

// Each leaves its list in constant time, so that many siblings or roots that go, together or one at
// a time, cost one walk over the list when it is next read. One below another that goes stays,
// and goes with it.
void World::TakeOut(const std::vector<SceneObject*>& tops) {
    for (SceneObject* top : tops) {
        Transform& transform = top->GetTransform();
        if (!top->IsAlive() || transform._left ||
            (transform._parent && transform._parent->Owner()._dying)) {
            continue;
        }
        if (Transform* parent = transform._parent) {
            if (parent->_childrenLeft++ == 0) {
                _untidyParents.push_back(parent);
            }
            ++parent->_childrenRevision;
        } else if (Scene* scene = top->_scene) {
            if (scene->_rootsLeft++ == 0) {
                _untidyScenes.push_back(scene);
            }
        } else {
            continue;
        }
        transform._left = true;
        transform._parent = nullptr;
        top->_scene = nullptr;
    }
}

void World::Tidy() {
    for (const Transform* parent : std::exchange(_untidyParents, {})) {
        parent->Tidy();
    }
    for (const Scene* scene : std::exchange(_untidyScenes, {})) {
        scene->Tidy();
    }
}

void World::Bury(SceneObject& object) {
    Index(object, false);
    object._activeInHierarchy = false;
    object.MarkDestroyed();
    for (const auto& component : object._components) {
        Unindex(*component);
        component->MarkDestroyed();
    }
    Forget(object._components.size());
    _graveyard.push_back(std::move(_objects.extract(&object).mapped()));
}

void World::DestroyNow(Component& component) {
    SceneObject& owner = component.Owner();
    if (&component == owner._transform) {
        return Log::Error("[World.DestroyNow] The transform of {} cannot be removed", owner.Path());
    }
    if (component._dying) {
        return;
    }
    RunRemovalHooks({&component});
    if (!component.IsAlive()) {
        return;
    }
    Unindex(component);
    component.MarkDestroyed();
    const auto owned =
        std::ranges::find(owner._components, &component, &std::unique_ptr<Component>::get);
    _graveyard.push_back(std::move(*owned));
    owner._components.erase(owned);
    Forget(1);
}

void World::Sweep() {
    // Both hooks and destructors may doom more.
    while (!_doomed.empty() || !_graveyard.empty()) {
        // The doomed objects' hooks run one object after another, as they were doomed; then they
        // leave their lists together, so that many siblings that go in one frame cost one walk
        // over their parent's children instead of one for each.
        std::vector<SceneObject*> leaving;
        for (const Ref<Object>& doomed : std::exchange(_doomed, {})) {
            auto* object = dynamic_cast<SceneObject*>(doomed.Get());
            if (!object) {
                platform::DestroyNow(doomed);
            } else if (IsPresent(object) && !object->_dying &&
                       !object->RefusesToStop("DestroyNow")) {
                RunRemovalHooksBelow({object});
                leaving.push_back(object);
            }
        }
        Remove(leaving);
        // No list may hold what is freed.
        Tidy();
        std::exchange(_graveyard, {});
    }
}

void World::AddScene(std::unique_ptr<Scene> scene) {
    _scenes.push_back(std::move(scene));
    _current = _scenes.front().get();
}

void World::Empty(Scene& scene) {
    while (!scene.Roots().empty()) {
        DestroyNow(scene.Roots());
    }
}

void World::RemoveScene(Scene& scene) {
    Empty(scene);
    std::erase(_untidyScenes, &scene);
    std::erase_if(_scenes, [&](const auto& each) { return each.get() == &scene; });
    _current = _scenes.front().get();
}

void World::RunFirstUpdates() {
    while (!_awaitingFirstUpdate.empty()) {
        RunFirstUpdate(*_awaitingFirstUpdate.begin()->second);
    }
}

void World::RunFirstUpdate(Component& component) {
    if (component._hadFirstUpdate || !component._activated) {
        return;
    }
    component._hadFirstUpdate = true;
    Enqueue(component, true);
    Call(component, &Component::FirstUpdate);
}

void World::RunFrameHook(Component::FrameHook hook) {
    constexpr std::array kHooks{&Component::FixedStep, &Component::Update, &Component::AfterUpdate};
    // A hook may change the queue, so the place in it is kept as a key and not as an iterator.
    const Queue& queue = _frameHooks[hook];
    for (auto next = queue.begin(); next != queue.end();) {
        const auto [order, component] = *next;
        Call(*component, kHooks[hook]);
        next = queue.upper_bound(order);
    }
}

void World::Quit() {
    std::vector<Scene*> scenes = Scenes::All();
    scenes.push_back(&_persistent);

    // The persistent managers hear of it last, so that the others can still use them.
    for (Scene* scene : scenes) {
        std::vector<SceneObject*> objects;
        for (SceneObject* root : scene->Roots()) {
            std::ranges::copy(root->Hierarchy(), std::back_inserter(objects));
        }
        for (const SceneObject* object : objects) {
            Notify(*object, &Component::Quitting);
        }
    }
    for (Scene* scene : scenes) {
        Empty(*scene);
    }
    Empty(*_current);
    Sweep();
}

std::vector<SceneObject*> World::ObjectsNamed(std::string_view name) const {
    return Listed(_byName, name);
}

std::vector<SceneObject*> World::ObjectsTagged(std::string_view tag) const {
    return Listed(_byTag, tag);
}

std::vector<Component*> World::Components(const std::function<bool(Component*)>& isWanted) const {
    std::vector<Component*> found;
    for (const auto& [type, components] : _byClass) {
        if (isWanted(components.begin()->second)) {
            for (const auto& [id, component] : components) {
                found.push_back(component);
            }
        }
    }
    std::ranges::sort(found, {}, &Component::InstanceId);
    return found;
}

}
