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

std::size_t CountOf(const SceneObject& root) {
    std::size_t count = 0;
    for (std::vector<const Transform*> left{&root.GetTransform()}; !left.empty(); ++count) {
        const Transform& next = *left.back();
        left.pop_back();
        left.insert(left.end(), next.Children().begin(), next.Children().end());
    }
    return count;
}

Object* InstantiateAndFind(const SceneObject& original, Transform* parent, const Object& wanted) {
    if (Holds(original, parent)) {
        Log::Error("[Instantiate] {} is not copied into {}, which lies inside it", original.Path(),
                   parent->Owner().Path());
        return nullptr;
    }
    if (!World::Instance().MayMake(CountOf(original), [&](std::string_view why) {
            Log::Error("[Instantiate] {}: {} is not copied, as {}", Acting::Name(), original.Path(),
                       why);
        })) {
        return nullptr;
    }
    Cloner cloner;
    SceneObject& copy = cloner.CopyStructure(original, nullptr);
    cloner.CopyFields();
    if (parent) {
        copy.GetTransform().SetParent(parent, Transform::Keep::LocalPlacement);
    } else {
        World& world = World::Instance();
        world.Move(copy, nullptr, &world.CurrentScene());
        world.Refresh({&copy});
    }
    return cloner.CounterpartOf(&wanted);
}

}

SceneObject& Cloner::CopyStructure(const SceneObject& original, Transform* parent) {
    World& world = World::Instance();
    SceneObject& copy = world.MakeObject(original._name, original._transform->_factory);
    world.Move(copy, parent, nullptr);
    copy._tag = original._tag;
    copy._layer = original._layer;
    copy._active = original._active;
    copy._templates = original._templates;
    _copies.emplace(&original, &copy);

    for (Component* component : original.Components()) {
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
            const Value value = GetMember(*property, type.fromObject(original));
            const Value mapped(value.GetType());
            CopyValue(value.GetType(), mapped.Address(), value.Address(), mapping);
            SetMember(*property, type.fromObject(copy), mapped.GetType(), mapped.Address());
        }
    }
}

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

bool DropOriginalHolding(Ref<SceneObject>& original, const Transform* parent,
                         const Component& holder, std::string_view field) {
    if (!original) {
        return false;
    }
    if (Holds(*original, parent)) {
        Log::Error("[{}] {}: {} names {}, which holds {} where its copies go: nothing is copied",
                   holder.ClassName(), holder.Owner().Path(), field, original->Path(),
                   parent->Owner().Path());
    } else if (Holds(*original, &holder.GetTransform())) {
        // Each copy would hold a copier of its own, which would copy again.
        Log::Error("[{}] {}: {} names {}, which holds the {} itself: nothing is copied",
                   holder.ClassName(), holder.Owner().Path(), field, original->Path(),
                   holder.ClassName());
    } else {
        return false;
    }
    original = nullptr;
    return true;
}

}
