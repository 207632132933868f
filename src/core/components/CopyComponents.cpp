/*
 * Turns the listed type names into types and passes them to the explicit copy or move, which takes
 * one component per type. The types found are kept until a list with other names is set. The
 * overloads for components work on the owners of the two components.
 */
#include "core/components/CopyComponents.h"

#include "core/components/ComponentHelper.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneObject.h"

#include <algorithm>

namespace orvanta {
namespace {

using platform::SceneObject;

// An absent component becomes a null object, which the copy helper then treats as nothing to do.
SceneObject* OwnerOf(platform::Component* component) {
    return platform::IsPresent(component) ? &component->Owner() : nullptr;
}

}

void CopyComponents::SetSystemTypes(std::vector<SystemTypeComponent> types) {
    const auto sameName = [](const SystemType& one, const SystemType& other) {
        return one.TypeName() == other.TypeName();
    };
    // Names are compared in order: going from A, B to B, A counts as a change, while setting A, B
    // again keeps the cache.
    if (std::ranges::equal(types, _systemTypes, sameName)) {
        return;
    }
    _systemTypes = std::move(types);
    _typesCache.reset();
}

const std::vector<const platform::Type*>& CopyComponents::Types() const {
    // The optional tells a list not yet looked up from one that gave no types, so an empty result
    // is not searched for again.
    if (!_typesCache) {
        _typesCache.emplace();
        for (const SystemType& listed : _systemTypes) {
            // A name without a type is dropped, so positions here need not match those in
            // _systemTypes.
            if (const platform::Type* type = listed.Type()) {
                _typesCache->push_back(type);
            }
        }
    }
    return *_typesCache;
}

// The list is copied: what a copy sets off may write a new one and so drop the cache.
void CopyComponents::CopyComponentsM(SceneObject* source, SceneObject* target) {
    ComponentHelper::CopyExplicit(source, target, ComponentHelper::Types(Types()),
                                  ComponentHelper::ECopyComponentMode::Copy);
}

void CopyComponents::CopyComponentsM(Component* source, Component* target) {
    CopyComponentsM(OwnerOf(source), OwnerOf(target));
}

void CopyComponents::MoveComponents(SceneObject* source, SceneObject* target) {
    ComponentHelper::CopyExplicit(source, target, ComponentHelper::Types(Types()),
                                  ComponentHelper::ECopyComponentMode::Move);
}

void CopyComponents::MoveComponents(Component* source, Component* target) {
    MoveComponents(OwnerOf(source), OwnerOf(target));
}

void CopyComponents::Describe(platform::TypeBuilder<CopyComponents>& type) {
    // The field is described with the setter too, so that a write through the description also
    // drops an outdated cache.
    type.Field("_systemTypes", &CopyComponents::_systemTypes, &CopyComponents::SetSystemTypes)
        .Property("SystemTypes", &CopyComponents::SystemTypes, &CopyComponents::SetSystemTypes)
        .Handler("CopyComponentsM",
                 Overload<SceneObject*, SceneObject*>(&CopyComponents::CopyComponentsM))
        .Handler("CopyComponentsM",
                 Overload<Component*, Component*>(&CopyComponents::CopyComponentsM))
        .Handler("MoveComponents",
                 Overload<SceneObject*, SceneObject*>(&CopyComponents::MoveComponents))
        .Handler("MoveComponents",
                 Overload<Component*, Component*>(&CopyComponents::MoveComponents));
}

}
