/*
 * Copies a scene object with everything below it, and guards against copies that would nest
 * without end. The checks on place and limits come first, then the structure is built while each
 * original is mapped to its copy, and last the fields are filled with references redirected
 * through that map. Each copied root remembers the object it ultimately came from, and the guards
 * compare this mark while walking up the hierarchy. The finished copy is then put under its parent
 * or into the current scene.
 */
#include "platform/scene/Cloner.h"

#include "platform/base/Log.h"
#include "platform/reflect/Property.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/World.h"

namespace orvanta::platform {

namespace {

bool Holds(const SceneObject& original, const Transform* parent) {
    return parent && parent->IsBelow(original.GetTransform());
}

// Copies the whole object, but returns the counterpart of `wanted`, which may be the object or one
// of its components. Null means that nothing was left behind in the world.
Object* InstantiateAndFind(const SceneObject& original, Transform* parent, const Object& wanted) {
    if (Holds(original, parent)) {
        Log::Error("[Instantiate] {} is not copied into {}, which lies inside it", original.Path(),
                   parent->Owner().Path());
        return nullptr;
    }
    if (const SceneObject* copy = Cloner::CopyAbove(original, parent)) {
        Log::Error("[Instantiate] {}: {} is not copied into {}, which lies inside {}, a copy of it",
                   Acting::Name(), original.Path(), parent->Owner().Path(), copy->Path());
        return nullptr;
    }
    World& world = World::Instance();
    const auto report = [&](std::string_view why) {
        Log::Error("[Instantiate] {}: {} is not copied, as {}", Acting::Name(), original.Path(),
                   why);
    };
    const Cloner::Extent extent = Cloner::ExtentOf(original);
    // The size of the whole tree is tested before anything is made, so a refusal has nothing to
    // undo.
    if (!world.MayMake(extent.objects, report) || !world.MayAttach(extent.components, report) ||
        !world.MayNest(extent.height, parent, report)) {
        return nullptr;
    }
    Cloner cloner;
    SceneObject& copy = cloner.CopyWhole(original);
    if (parent) {
        copy.GetTransform().SetParent(parent, Transform::Keep::LocalPlacement);
        // A setter that the copy ran may have taken the parent away.
        if (copy.GetTransform().Parent() != parent) {
            world.DestroyNow({&copy});
            return nullptr;
        }
    } else {
        world.Move(copy, nullptr, &world.CurrentScene());
        world.Refresh({&copy});
    }
    return cloner.CounterpartOf(&wanted);
}

}

// Returns a copy that has no parent or scene yet; the caller places it.
SceneObject& Cloner::CopyWhole(const SceneObject& original) {
    try {
        SceneObject& copy = CopyStructure(original, nullptr);
        // CopyStructure took over the original's own mark, which is 0 for an object that is no
        // copy. The root needs the real source instead.
        copy._copiedFrom = SourceOf(original);
        // Fields come after the whole structure, since a reference may point at any object or
        // component in the tree.
        CopyFields();
        return copy;
    } catch (...) {
        // What could not be made whole is taken away before anything could see it.
        if (_root) {
            World::Instance().DestroyNow({_root});
        }
        throw;
    }
}

// Copies of copies keep the first source: copying object 7 gives a mark of 7, and copying that
// copy gives 7 again. A mark of 0 means that the object is not a copy.
int Cloner::SourceOf(const SceneObject& original) {
    return original._copiedFrom != 0 ? original._copiedFrom : original.InstanceId();
}

// The walk starts at `place` itself and goes up to the root. A null place gives null.
const SceneObject* Cloner::CopyAbove(const SceneObject& original, const Transform* place) {
    const int source = SourceOf(original);
    for (; place; place = place->Parent()) {
        if (place->Owner()._copiedFrom == source) {
            return &place->Owner();
        }
    }
    return nullptr;
}

Cloner::Extent Cloner::ExtentOf(const SceneObject& root) {
    Extent extent;
    int deepest = 0;
    // An explicit stack is used in place of recursion, so a deep tree does not use up the call
    // stack here.
    for (std::vector<const Transform*> left{&root.GetTransform()}; !left.empty();) {
        const Transform& next = *left.back();
        left.pop_back();
        ++extent.objects;
        extent.components += next.Owner()._components.size();
        deepest = std::max(deepest, next.Depth());
        left.insert(left.end(), next.Children().begin(), next.Children().end());
    }
    // Counts levels, the root included: a root at depth 3 with its deepest object at depth 5 has
    // height 3.
    extent.height = deepest - root.GetTransform().Depth() + 1;
    return extent;
}

SceneObject& Cloner::CopyStructure(const SceneObject& original, Transform* parent) {
    World& world = World::Instance();
    SceneObject& copy = world.MakeObject(original._name, original._transform->_factory);
    // Only the outermost call sets the root. It is recorded before the later steps, so that
    // CopyWhole can remove a half-built tree if one of them throws.
    _root = _root ? _root : &copy;
    world.Move(copy, parent, nullptr);
    copy._tag = original._tag;
    copy._layer = original._layer;
    copy._active = original._active;
    copy._templates = original._templates;
    // Children keep their marks, so a copy nested inside the original is still recognised in the
    // new tree.
    copy._copiedFrom = original._copiedFrom;
    _copies.emplace(&original, &copy);

    for (Component* component : original.Components()) {
        // The new object already has its transform, so that one is paired with the original's
        // instead of attaching a second.
        Component& twin =
            component == original._transform ? *copy._transform : copy.Attach(component->_factory);
        _copies.emplace(component, &twin);
        _components.emplace_back(component, &twin);
    }
    for (const Transform* child : original._transform->Children()) {
        CopyStructure(child->Owner(), copy._transform);
    }
    return copy;
}

// Works in two passes: plain fields of all components first, then the loaded properties through
// their setters. A setter may look at other components, whose fields are filled by then.
void Cloner::CopyFields() {
    const ObjectMapping mapping = [this](Object* object) { return CounterpartOf(object); };
    const TypeRegistry& types = TypeRegistry::Instance();
    for (const auto& [original, copy] : _components) {
        const Type& type = types.Of(*original);
        CopyValue(type, type.fromObject(copy), type.fromObject(original), mapping);
    }
    for (const auto& [original, copy] : _components) {
        const Type& type = types.Of(*original);
        copy->_loadedProperties = original->_loadedProperties;
        for (const Member* property : original->_loadedProperties) {
            // The value is read through the getter and copied with its references redirected
            // before the setter sees it, so the setter gets the copy's own objects.
            const Value value = GetMember(*property, type.fromObject(original));
            const Value mapped(value.GetType());
            CopyValue(value.GetType(), mapped.Address(), value.Address(), mapping);
            SetMember(*property, type.fromObject(copy), mapped.GetType(), mapped.Address());
        }
    }
}

// Objects outside the copied tree have no entry and map to themselves, so the copy shares them
// with the original. Null comes back as null.
Object* Cloner::CounterpartOf(const Object* original) const {
    const auto found = _copies.find(original);
    return found != _copies.end() ? found->second : const_cast<Object*>(original);
}

SceneObject* Instantiate(const SceneObject& original, Transform* parent) {
    return static_cast<SceneObject*>(InstantiateAndFind(original, parent, original));
}

Component* InstantiateOwnerOf(const Component& original, Transform* parent) {
    return static_cast<Component*>(InstantiateAndFind(original.Owner(), parent, original));
}

// Clears a reference whose copying would never end, and returns true when it did so. An empty
// reference is left alone and gives false.
bool DropOriginalHolding(Ref<SceneObject>& original, const Transform* parent,
                         const Component& holder, std::string_view field) {
    if (!original) {
        return false;
    }
    // The holder's own ancestors are searched first, then those of the place where the copies go,
    // which may lie elsewhere.
    const SceneObject* copy = Cloner::CopyAbove(*original, &holder.GetTransform());
    copy = copy ? copy : Cloner::CopyAbove(*original, parent);
    if (Holds(*original, parent)) {
        Log::Error("[{}] {}: {} names {}, which holds {} where its copies go: nothing is copied",
                   holder.ClassName(), holder.Owner().Path(), field, original->Path(),
                   parent->Owner().Path());
    } else if (Holds(*original, &holder.GetTransform())) {
        // Each copy would hold a copier of its own, which would copy again.
        Log::Error("[{}] {}: {} names {}, which holds the {} itself: nothing is copied",
                   holder.ClassName(), holder.Owner().Path(), field, original->Path(),
                   holder.ClassName());
    } else if (copy) {
        // Templates that copy each other: each copy would hold a copier of the other.
        Log::Error("[{}] {}: {} names {}, of which {} above is a copy: nothing is copied",
                   holder.ClassName(), holder.Owner().Path(), field, original->Path(),
                   copy->Path());
    } else {
        return false;
    }
    // Cleared after the messages above, which still need the original's path.
    original = nullptr;
    return true;
}

}
