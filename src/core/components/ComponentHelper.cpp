/*
 * Copies or moves components between scene objects by reflection, and destroys components, objects
 * and children. The bulk operations choose components by type and pass them one at a time to a
 * common step. That step lets a component that implements its own migration do the work, and
 * otherwise copies the described fields and then the class's own properties. No state is kept
 * between calls.
 */
#include "core/components/ComponentHelper.h"

#include "platform/reflect/Property.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/SceneObject.h"

#include <algorithm>

namespace orvanta {

namespace {

void Destroy(platform::Object* object, bool immediate) {
    if (immediate) {
        platform::DestroyNow(object);
    } else {
        platform::Destroy(object);
    }
}

const platform::Type& ClassOf(const platform::Component& component) {
    return platform::TypeRegistry::Instance().Of(component);
}

// Reads each writable non-field member from the source and sets it on the target. A member whose
// name the base type also knows is left out. Only the source's type is consulted, so both
// components have to be of the same class, as CopyComponent sees to.
void CopyOwnProperties(platform::Component& source, platform::Component& target) {
    const platform::Type& type = ClassOf(source);
    for (const platform::Member& member : type.members) {
        const bool inherited = type.base && type.base->FindMember(member.name);
        if (!member.IsField() && member.CanWrite() && !inherited) {
            platform::Property(&target, member.name)
                .Set(platform::Property(&source, member.name).Get());
        }
    }
}

// Null entries are skipped and an empty list matches nothing. For CopyComponents that means an
// empty include list copies nothing, while an empty exclude list holds nothing back.
bool IsAnyOf(const platform::Component* component, const ComponentHelper::Types& types) {
    return std::ranges::any_of(
        types, [=](const platform::Type* type) { return type && type->IsInstance(component); });
}

}

platform::Component* ComponentHelper::CopyComponent(platform::Component* source,
                                                    platform::SceneObject* destination,
                                                    ECopyComponentMode mode) {
    if (!IsPresent(source) || !IsPresent(destination)) {
        return nullptr;
    }
    const platform::Type& type = ClassOf(*source);
    // A subclass's component is no component of this class.
    const std::vector<platform::Component*> components = destination->Components();
    // Compares the class names exactly and takes the first match. An absent entry gets an empty
    // name, because ClassOf needs a component it can refer to.
    const auto same = std::ranges::find(components, type.name, [](platform::Component* each) {
        return IsPresent(each) ? ClassOf(*each).name : std::string();
    });
    platform::Component* copy = same != components.end() ? *same : destination->AddComponent(type);
    // The copy is the source itself when the destination is its own object and it is the first of
    // its class there. Returning here also keeps a move from destroying the very component it
    // hands back.
    if (!IsPresent(copy) || copy == source) {
        return IsPresent(copy) ? copy : nullptr;
    }
    // Fields go first, so the property setters run on a target that already holds the copied
    // fields.
    CopyComponentFields(source, copy);
    CopyOwnProperties(*source, *copy);
    if (mode == ECopyComponentMode::Move) {
        platform::Destroy(source);
    }
    return copy;
}

void ComponentHelper::CopyComponentFields(platform::Component* source,
                                          platform::Component* target) {
    if (!IsPresent(source) || !IsPresent(target)) {
        return;
    }
    const platform::Type& sourceType = ClassOf(*source);
    const platform::Type& targetType = ClassOf(*target);
    for (const platform::Member& from : sourceType.members) {
        const platform::Member* to = targetType.FindMember(from.name);
        // Types are compared by identity, without conversion: an int field named speed is not
        // copied into a float field named speed.
        if (from.IsField() && to && to->IsField() && &to->type() == &from.type()) {
            platform::SetMember(*to, targetType.fromObject(target), from.type(),
                                from.Address(sourceType.fromObject(source)));
        }
    }
}

platform::Component* ComponentHelper::CopyComponentOrIMigrateableComponent(
    platform::Component* source, platform::SceneObject* target, ECopyComponentMode mode) {
    if (!IsPresent(source) || !IsPresent(target)) {
        return nullptr;
    }
    // Read before anything is copied, since a component's own MoveTo may leave the source
    // unusable.
    const bool enabled = source->Enabled();
    // The interface does not derive from Component, so this cast looks across the object's full
    // class and gives null where the interface is not implemented.
    auto* migrateable = dynamic_cast<IMigrateableComponent*>(source);
    platform::Component* result = nullptr;
    if (!migrateable) {
        result = CopyComponent(source, target, mode);
    } else if (mode == ECopyComponentMode::Copy) {
        result = migrateable->CopyTo(*target);
    } else if (mode == ECopyComponentMode::Move) {
        result = migrateable->MoveTo(*target);
    }
    if (result) {
        result->SetEnabled(enabled);
    }
    return result;
}

void ComponentHelper::CopyComponents(platform::SceneObject* source, platform::SceneObject* target,
                                     const Types& typesInclude, const Types& typesExclude,
                                     ECopyComponentMode mode) {
    if (!IsPresent(source)) {
        return;
    }
    for (platform::Component* component : source->Components()) {
        if (IsAnyOf(component, typesInclude) && !IsAnyOf(component, typesExclude)) {
            CopyComponentOrIMigrateableComponent(component, target, mode);
        }
    }
}

void ComponentHelper::CopyExplicit(platform::SceneObject* source, platform::SceneObject* target,
                                   const Types& types, ECopyComponentMode mode) {
    // Works in the order of the list. The source is checked again for each type, because a
    // component's own migration may have done away with it; a type the source lacks ends in the
    // callee's null check.
    for (const platform::Type* type : types) {
        if (type && IsPresent(source)) {
            CopyComponentOrIMigrateableComponent(source->GetComponent(*type), target, mode);
        }
    }
}

void ComponentHelper::ComponentDestroyDeleteEmptySceneObject(platform::Component* component,
                                                             bool onlyDestroyIfChildless,
                                                             bool destroyImmediate) {
    if (!IsPresent(component)) {
        return;
    }
    // The transform counts as a component. With a transform and this component the size is 2, so
    // the object goes; with one more component it is 3, and only this component goes. Children
    // keep the object only if onlyDestroyIfChildless is set.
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
    // Walks a copy of the child list, as destroying a child at once may change the transform's own
    // list during the loop.
    for (const platform::Transform* child : std::vector(transform->Children())) {
        Destroy(&child->Owner(), immidiate);
    }
}

}
