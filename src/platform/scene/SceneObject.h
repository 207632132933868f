#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"

#include <string>
#include <vector>

namespace orvanta::platform {

class Scene;
struct Type;

enum class Inactive { Skip, Include };

/// A named node of a scene: a transform and components. Scenes own their objects; hold a Ref.
/// The T of the component queries may be any class or interface that a component derives from.
class SceneObject final : public Object {
public:
    /// A new, active object under the parent, or at the root of the current scene.
    template <class TransformClass = Transform>
    static SceneObject& Create(std::string name, Transform* parent = nullptr) {
        return Create(std::move(name), parent, &MakeComponent<TransformClass>);
    }
    static SceneObject& Create(std::string name, Transform* parent, ComponentFactory transform);
    /// An object that is in no scene and never active, nor is what is put under it: a template's
    /// root.
    static SceneObject& CreateDormant(std::string name,
                                      ComponentFactory transform = &MakeComponent<Transform>);

    const std::string& Name() const { return _name; }
    void SetName(std::string name);
    /// Empty for none.
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag);
    /// 0 to 31.
    int Layer() const { return _layer; }
    void SetLayer(int layer);
    /// The names from the root down, joined by "/".
    std::string Path() const;

    /// The object's own flag.
    bool Active() const { return _active; }
    /// Does nothing on a dying object, and nothing while the hooks of its own switching off run.
    void SetActive(bool active);
    /// Whether it and everything above it are active, in a scene.
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }

    Transform& GetTransform() const { return *_transform; }
    /// Null for a root.
    SceneObject* Parent() const;
    /// Null for a dormant object.
    Scene* GetScene() const;
    /// Moves a root object, with its descendants, out of reach of scene loads.
    void KeepAcrossSceneLoads();
    bool IsPersistent() const;

    /// An object that the app's own running depends on. While the app runs, switching it or one
    /// of its components off, and destroying either, is refused with an error.
    void SetHeldOn(bool held) { _heldOn = held; }
    /// Logs the refusal of the call when the object is held on.
    bool RefusesToStop(std::string_view call) const;

    /// On an active object the creation and activation hooks run before this returns.
    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(&MakeComponent<T>));
    }
    /// Lets `configure` set the component up before any of its hooks run.
    template <class T, class Configure>
    T& AddComponent(Configure configure) {
        T& component = static_cast<T&>(Attach(&MakeComponent<T>));
        configure(component);
        Wake(component);
        return component;
    }
    /// Null when the type is not a registered component that can be made.
    Component* AddComponent(const Type& type);

    /// All components in order, the transform first. The list is a copy, safe to go through while
    /// components come and go; one destroyed meanwhile is no longer IsAlive.
    std::vector<Component*> Components() const;
    Component* GetComponent(const Type& type) const;

    template <class T>
    T* GetComponent() const {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get())) {
                return match;
            }
        }
        return nullptr;
    }
    template <class T>
    T& GetOrAddComponent() {
        T* component = GetComponent<T>();
        return component ? *component : AddComponent<T>();
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        return Matching<T>(Components());
    }

    /// This object, then its descendants depth first. Skip leaves out inactive descendants.
    std::vector<SceneObject*> Hierarchy(Inactive inactive = Inactive::Include);
    template <class T>
    std::vector<T*> GetComponentsInChildren(Inactive inactive = Inactive::Skip) {
        return Matching<T>(ComponentsInHierarchy(inactive));
    }
    template <class T>
    T* GetComponentInChildren(Inactive inactive = Inactive::Skip) {
        const std::vector<T*> all = GetComponentsInChildren<T>(inactive);
        return all.empty() ? nullptr : all.front();
    }
    /// Looks at this object, then upwards, whether active or not.
    template <class T>
    T* GetComponentInParent() const {
        for (const SceneObject* each = this; each; each = each->Parent()) {
            if (T* found = each->GetComponent<T>()) {
                return found;
            }
        }
        return nullptr;
    }

    std::string ToString() const override { return _name; }

    static void Describe(TypeBuilder<SceneObject>& type);

    /// Keeps those of the components that are a T.
    template <class T>
    static std::vector<T*> Matching(const std::vector<Component*>& components) {
        std::vector<T*> matches;
        for (Component* component : components) {
            if (T* match = dynamic_cast<T*>(component)) {
                matches.push_back(match);
            }
        }
        return matches;
    }

private:
    friend class Transform;
    friend class World;
    friend class Cloner;
    friend class SceneBuilder;

    Component& AddComponent(ComponentFactory factory);
    Component& Attach(ComponentFactory factory);
    void Wake(Component& component);
    std::vector<Component*> ComponentsInHierarchy(Inactive inactive);

    std::string _name;
    std::string _tag;
    int _layer = 0;
    bool _active = true;
    bool _activeInHierarchy = false;
    bool _dying = false;
    /// While the hooks of SetActive(false) run.
    bool _switchingOff = false;
    bool _heldOn = false;
    /// Set on roots only.
    Scene* _scene = nullptr;
    Transform* _transform = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    /// The dormant objects that the fields of its components name.
    std::vector<Shared<Asset>> _templates;
    /// For the root of a copy, the instance id of the object that the first copy in its line came
    /// from; a copy of a copy keeps it, as does what lies in a copy that is copied again. 0 else.
    int _copiedFrom = 0;
};

/// How many objects, templates included, may be alive at once, and how many one frame may make:
/// every copy, scene load, bundle placement and object made in code counts. The sample content,
/// every chapter, both configurators and the trade-fair demo, has at most about 1,400 alive and
/// makes at most about 550 in a frame, as a chapter comes. The bounds are some seventy and ninety
/// times that, and hold what a loop in content can pile up to some hundreds of megabytes, where
/// a frame that makes the most takes well under a second. A copy or a load that would go past
/// either is refused whole with one error, and the app goes on.
inline constexpr std::size_t kMaxObjectsAlive = 100'000;
inline constexpr std::size_t kMaxObjectsMadePerFrame = 50'000;
/// How many components, transforms included, may be alive at once. The sample content has at most
/// about 4,000; the bound leaves three to each object at the object bound.
inline constexpr std::size_t kMaxComponentsAlive = 300'000;
/// How many levels objects may nest, a root being the first. The sample content nests at most 12
/// deep. The walks that still go down level by level (building a scene file, laying out, copying)
/// would run out of stack some 25 times deeper, and a column's layout takes time in the square of
/// its depth. A copy, a move, an object made or a file whose objects would nest deeper is refused
/// with one error.
inline constexpr int kMaxObjectDepth = 500;

int ObjectsAlive();
int ComponentsAlive();
/// The most objects that have been alive, and the most that one frame made, since the last time
/// each was asked.
int TakeMostObjectsAlive();
int TakeMostObjectsMadeInAFrame();
int TakeMostComponentsAlive();
/// The deepest that an object has been placed since the last time this was asked.
int TakeDeepestObject();

/// Copies an object with its descendants and their described fields. References and wiring that
/// point into the original point into the copy. The copy keeps the local placement, and is whole
/// before its creation hooks run, which is before this returns. Null, with an error logged, when
/// the parent is the original or lies inside it: every further copy would take the earlier ones
/// along, and their number would double with each. The same when the parent lies inside a copy of
/// the original, or of what the original was copied from: templates that copy each other would
/// nest for good. A copy whose fields cannot be written is taken away again, and the exception
/// passes on.
SceneObject* Instantiate(const SceneObject& original, Transform* parent = nullptr);

/// Copies the component's whole object and answers the component's counterpart, or null as above.
Component* InstantiateOwnerOf(const Component& original, Transform* parent);
template <std::derived_from<Component> T>
T* Instantiate(const T& original, Transform* parent = nullptr) {
    return static_cast<T*>(InstantiateOwnerOf(original, parent));
}

/// For a component that copies the object one of its fields names: empties the field, with an
/// error that names the component and the field, when `parent`, where the copies go, is that
/// object or lies inside it, when that object holds the component itself, whose copies would
/// each copy again, or when the component or `parent` lies in a copy of that object, as with
/// templates that copy each other. Answers whether it did. The component then works as without
/// the field.
bool DropOriginalHolding(Ref<SceneObject>& original, const Transform* parent,
                         const Component& holder, std::string_view field);

// Lookups see the active objects of all loaded scenes and the persistent ones, oldest first.

/// A name, or a path "Name/Child/Grandchild" that starts at any such object.
SceneObject* FindObject(std::string_view path);
SceneObject* FindObjectWithTag(std::string_view tag);
std::vector<SceneObject*> FindObjectsWithTag(std::string_view tag);

/// The components of the classes that pass the test, which sees one component of each class.
/// Disabled components count.
std::vector<Component*> FindComponents(const std::function<bool(Component*)>& isWanted);

template <class T>
std::vector<T*> FindComponents() {
    return SceneObject::Matching<T>(
        FindComponents([](Component* sample) { return dynamic_cast<T*>(sample) != nullptr; }));
}

template <class T>
T* FindComponent() {
    const std::vector<T*> all = FindComponents<T>();
    return all.empty() ? nullptr : all.front();
}

}
