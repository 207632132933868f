/*
 * Carries out the calls on a scene object, mostly through the World singleton, which makes
 * objects, moves them between scenes and answers lookups. An object's place in the tree is held by
 * its Transform, so parent, path and scene are read by walking transforms. A change of activity or
 * place is written down first, and World::Refresh then brings the hierarchy in line with it.
 * Adding a component has two steps, Attach and Wake, so that a caller can set the component up
 * before its hooks run.
 */
#include "platform/scene/SceneObject.h"

#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/World.h"

#include <algorithm>

namespace orvanta::platform {

namespace {

constexpr int kHighestLayer = 31;
/// Components on one object.
constexpr std::size_t kMostComponents = 64;

// Depth first, without recursion, as trees may be deep.
void Collect(SceneObject& top, Inactive inactive, std::vector<SceneObject*>& objects) {
    // An object is listed when it is taken off the stack, so a parent comes before its children.
    // The top object is listed whether it is active or not.
    for (std::vector<SceneObject*> left{&top}; !left.empty();) {
        SceneObject& object = *left.back();
        left.pop_back();
        objects.push_back(&object);
        const std::vector<Transform*>& children = object.GetTransform().Children();
        // Pushed in reverse, so that the first child is taken off first: for children A and B, A
        // and all below it are listed before B. A child that is skipped takes its whole subtree
        // with it.
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            if (inactive == Inactive::Include || (*child)->Owner().Active()) {
                left.push_back(&(*child)->Owner());
            }
        }
    }
}

}

SceneObject& SceneObject::Create(std::string name, Transform* parent, ComponentFactory transform) {
    World& world = World::Instance();
    // Asked before the object is made, so a refusal leaves nothing to take away. The 1 is the
    // single level that a new object adds below the parent.
    if (!world.MayNest(1, parent, [&](std::string_view why) {
            Log::Error("[SceneObject.Create] {}: no object \"{}\" is made, as {}", Acting::Name(),
                       name, why);
        })) {
        throw Refused();
    }
    SceneObject& object = world.MakeObject(std::move(name), transform);
    if (parent) {
        object.GetTransform().SetParent(parent, Transform::Keep::LocalPlacement);
    } else {
        // SetParent moves and refreshes on its own; a root needs both done here. The move comes
        // first, as an object can only be active in the hierarchy once it is in a scene.
        world.Move(object, nullptr, &world.CurrentScene());
        world.Refresh({&object});
    }
    return object;
}

// Leaves out the placing and the refresh that Create does, which is what keeps the object dormant.
SceneObject& SceneObject::CreateDormant(std::string name, ComponentFactory transform) {
    return World::Instance().MakeObject(std::move(name), transform);
}

void SceneObject::SetName(std::string name) {
    // Taken out of the index while it still has the old name, then put back under the new one, but
    // only when active in the hierarchy, as lookups see no others.
    World::Instance().Index(*this, false);
    _name = std::move(name);
    World::Instance().Index(*this, _activeInHierarchy);
}

void SceneObject::SetTag(std::string tag) {
    // The same order as in SetName, since objects are looked up by tag as well.
    World::Instance().Index(*this, false);
    _tag = std::move(tag);
    World::Instance().Index(*this, _activeInHierarchy);
}

void SceneObject::SetLayer(int layer) {
    // Out of range values are pulled in rather than refused: 40 becomes 31 and -1 becomes 0.
    _layer = std::clamp(layer, 0, kHighestLayer);
}

std::string SceneObject::Path() const {
    std::vector<const std::string*> names;
    std::size_t length = 0;
    // Gathers the names from this object up to the root, to be joined in reverse. The length
    // counts a separator for each name, one more than is used: "A" and "Bc" reserve 5 for the 4 of
    // "A/Bc".
    for (const Transform* each = _transform; each; each = each->Parent()) {
        names.push_back(&each->Owner()._name);
        length += names.back()->size() + 1;
    }
    std::string path;
    path.reserve(length);
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
        path.append(name == names.rbegin() ? "" : "/").append(**name);
    }
    return path;
}

// RefusesToStop logs an error, so it is asked last, when the flag would really go from on to off.
void SceneObject::SetActive(bool active) {
    // The hooks of a switching off may not switch the object on again, or it would not hold.
    if (_dying || _switchingOff || _active == active ||
        (!active && RefusesToStop("SceneObject.SetActive"))) {
        return;
    }
    // Lives to the end of the call and so spans the refresh. When it tests false, the flag stays
    // as it was.
    const World::Switching switching(*this, "SceneObject.SetActive");
    if (!switching) {
        return;
    }
    _active = active;
    // Set only while Refresh runs the hooks, where a nested SetActive(true) then ends at the first
    // test above. While switching on it stays false, so that test does not keep a hook from
    // switching the object off again.
    _switchingOff = !active;
    World::Instance().Refresh({this});
    _switchingOff = false;
}

bool SceneObject::RefusesToStop(std::string_view call) const {
    // Once the app is quitting, a held object may stop like another.
    if (!_heldOn || Runtime::IsQuitting()) {
        return false;
    }
    Log::Error("[{}] {}: {} keeps the app running and stays as it is", call, Acting::Name(),
               Path());
    return true;
}

SceneObject* SceneObject::Parent() const {
    return _transform->Parent() ? &_transform->Parent()->Owner() : nullptr;
}

Scene* SceneObject::GetScene() const {
    const Transform* root = _transform;
    // Only the root knows the scene. Under a dormant root the answer is null for the whole tree.
    while (root->Parent()) {
        root = root->Parent();
    }
    return root->Owner()._scene;
}

void SceneObject::KeepAcrossSceneLoads() {
    if (_dying || !GetScene() || IsPersistent()) {
        return;
    }
    // A child takes its scene from its root, so it cannot change scenes alone.
    if (Parent()) {
        return Log::Warning("[SceneObject.KeepAcrossSceneLoads] {} is not a root", Path());
    }
    World::Instance().Move(*this, nullptr, &World::Instance().PersistentScene());
}

bool SceneObject::IsPersistent() const {
    return GetScene() == &World::Instance().PersistentScene();
}

Component* SceneObject::AddComponent(const Type& type) {
    // A Transform, or a type derived from it, gives null here, as an object gets its transform
    // when it is made.
    const ComponentFactory factory = TypeRegistry::Instance().ComponentFactoryOf(type);
    return factory && !type.IsA(TypeOf<Transform>()) ? &AddComponent(factory) : nullptr;
}

Component& SceneObject::AddComponent(ComponentFactory factory) {
    Component& component = Attach(factory);
    Wake(component);
    return component;
}

Component& SceneObject::Attach(ComponentFactory factory) {
    // Every component comes through here, from a scene file, a copy or a call. Beside the bound on
    // all components alive, an object has a bound of its own, which stops content that adds one to
    // it again each frame: no object of the sample content holds more than a dozen.
    if (_components.size() >= kMostComponents) {
        Log::Error(
            "[SceneObject.AddComponent] {}: no component is added to {}, as it holds {} already",
            Acting::Name(), Path(), kMostComponents);
        throw Refused();
    }
    World& world = World::Instance();
    if (!world.MayAttach(1, [&](std::string_view why) {
            Log::Error("[SceneObject.AddComponent] {}: nothing is added to {}, as {}",
                       Acting::Name(), Path(), why);
        })) {
        throw Refused();
    }
    // The constructor runs before the owner is set, so it cannot reach the object; the hooks can,
    // as they run later. The list holds pointers, so the reference stays good when the list grows.
    Component& component = *_components.emplace_back(factory());
    // Counted after the making, so a factory that throws leaves the count alone.
    world.CountAttached();
    component._owner = this;
    component._factory = factory;
    return component;
}

void SceneObject::Wake(Component& component) {
    // On an inactive object nothing happens yet. Otherwise the component is indexed first, so that
    // lookups made from its hooks can find it.
    if (_activeInHierarchy) {
        World::Instance().Index(component);
        World::Instance().Refresh(component);
    }
}

std::vector<Component*> SceneObject::Components() const {
    std::vector<Component*> components;
    components.reserve(_components.size());
    for (const auto& component : _components) {
        components.push_back(component.get());
    }
    return components;
}

Component* SceneObject::GetComponent(const Type& type) const {
    const auto found = std::ranges::find_if(
        _components, [&](const auto& each) { return type.IsInstance(each.get()); });
    return found != _components.end() ? found->get() : nullptr;
}

std::vector<SceneObject*> SceneObject::Hierarchy(Inactive inactive) {
    std::vector<SceneObject*> objects;
    Collect(*this, inactive, objects);
    return objects;
}

std::vector<Component*> SceneObject::ComponentsInHierarchy(Inactive inactive) {
    std::vector<Component*> components;
    // Goes object by object in the order of Hierarchy, so this object's own components come before
    // those of its descendants.
    for (const SceneObject* object : Hierarchy(inactive)) {
        std::ranges::copy(object->Components(), std::back_inserter(components));
    }
    return components;
}

void SceneObject::Describe(TypeBuilder<SceneObject>& type) {
    // Writing goes through the setters, so a name set by reflection is indexed anew and a layer is
    // clamped.
    type.Property("Name", &SceneObject::Name, &SceneObject::SetName)
        .Property("Layer", &SceneObject::Layer, &SceneObject::SetLayer)
        .Property("Active", &SceneObject::Active, &SceneObject::SetActive)
        .Handler("SetActive", &SceneObject::SetActive);
}

int ObjectsAlive() {
    return World::Instance().ObjectsAlive();
}

int TakeMostObjectsAlive() {
    return World::Instance().TakeMostObjectsAlive();
}

int TakeMostObjectsMadeInAFrame() {
    return World::Instance().TakeMostObjectsMadeInAFrame();
}

int ComponentsAlive() {
    return World::Instance().ComponentsAlive();
}

int TakeMostComponentsAlive() {
    return World::Instance().TakeMostComponentsAlive();
}

int TakeDeepestObject() {
    return World::Instance().TakeDeepestObject();
}

SceneObject* FindObject(std::string_view path) {
    const std::size_t slash = path.find('/');
    // Several objects may share the first name, so each is tried until one leads to the rest of
    // the path. For "Hall/Door/Handle" the starts are those named "Hall", and Find gets
    // "Door/Handle".
    for (SceneObject* start : World::Instance().ObjectsNamed(path.substr(0, slash))) {
        if (slash == std::string_view::npos) {
            return start;
        }
        const Transform* end = start->GetTransform().Find(path.substr(slash + 1));
        // Find also sees inactive objects, so its result is tested here, and an inactive one sends
        // the search on to the next start.
        if (end && end->Owner().IsActiveInHierarchy()) {
            return &end->Owner();
        }
    }
    return nullptr;
}

SceneObject* FindObjectWithTag(std::string_view tag) {
    const std::vector<SceneObject*> all = FindObjectsWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<SceneObject*> FindObjectsWithTag(std::string_view tag) {
    return World::Instance().ObjectsTagged(tag);
}

std::vector<Component*> FindComponents(const std::function<bool(Component*)>& isWanted) {
    return World::Instance().Components(isWanted);
}

}
