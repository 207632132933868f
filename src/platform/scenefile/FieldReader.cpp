/*
 * Turns field values that point at something into live objects: paths to objects and components,
 * "#name" assets, held objects written in place, and event listeners. SceneBuilder runs it after
 * the file's objects are built, so a path may name an object that stands later in the file. Paths
 * go to the builder's search from the holder; asset names are looked up scope by scope outward,
 * and the scope that declares an asset keeps it, so later uses share the one made first.
 */
#include "platform/scenefile/FieldReader.h"

#include "platform/reflect/Wiring.h"

#include <fmt/format.h>

namespace orvanta::platform {

FieldReader::FieldReader(SceneBuilder& builder, SceneBuilder::Scope& scope, SceneObject* holder)
    : ValueReader(Mode::Strict, &builder.Source()),
      _builder(builder),
      _scope(scope),
      _holder(holder) {}

void FieldReader::ReadHandle(const Type& type, void* handle, const Json& json) {
    const Type& expected = type.element();
    Object* object = nullptr;
    if (json.IsText() && json.AsText().starts_with('#')) {
        // The raw pointer stays good after the returned share is gone, because the scope's
        // madeAssets holds another.
        object = NamedAsset(expected, json.AsText().substr(1));
    } else if (expected.IsA(TypeOf<Asset>()) || json.Find("type")) {
        return ValueReader::ReadHandle(type, handle, json);
    } else {
        object =
            json.IsObject() ? &_builder.BuildHeld(json, _scope, _holder) : &Resolve(json.AsText());
    }

    // A path or a held object yields a scene object even where the field wants a component, so a
    // fitting component on it is taken instead.
    const auto* sceneObject = dynamic_cast<SceneObject*>(object);
    Object* match =
        sceneObject && !expected.IsInstance(object) ? sceneObject->GetComponent(expected) : object;
    if (!expected.IsInstance(match)) {
        throw DataError(fmt::format("{} is no {} and has none", object->ToString(), expected.name));
    }
    type.setObject(handle, match);
}

Object& FieldReader::Resolve(const std::string& reference) {
    // "Door/Handle:Collider" splits at its first colon into the path "Door/Handle" and the key
    // "Collider".
    const std::size_t colon = reference.find(':');
    SceneObject& object =
        _builder.FindObject(std::string_view(reference).substr(0, colon), _holder);
    if (colon == std::string::npos) {
        return object;
    }
    return _builder.FindComponent(object, reference.substr(colon + 1));
}

Shared<Asset> FieldReader::NamedAsset(const Type& expected, const std::string& name) {
    for (SceneBuilder::Scope* scope = &_scope; scope; scope = scope->outer) {
        const Json* json = scope->assets.Find(name);
        if (!json) {
            continue;
        }
        // The entry goes in empty before the asset is read. A use of the same name from within
        // then finds it empty and ends in an error rather than in endless recursion.
        const auto [made, isNew] = scope->madeAssets.try_emplace(name);
        if (isNew) {
            try {
                // References in the asset start from the object of the scope that declares it, not
                // from the field that happens to use it first.
                FieldReader reader(_builder, *scope, scope->object);
                made->second = At("#" + name, [&] { return reader.ReadAsset(expected, *json); });
            } catch (...) {
                // Wiring tries one overload after the other, so this need not be the end.
                scope->madeAssets.erase(made);
                throw;
            }
            made->second->SetName(name);
        }
        if (!made->second) {
            throw DataError(fmt::format("the asset \"#{}\" refers to itself", name));
        }
        return made->second;
    }
    throw DataError(fmt::format("there is no asset \"#{}\"", name));
}

void FieldReader::ReadEvent(const Type& type, void* event, const Json& json) {
    std::vector<Listener> listeners;
    for (const Json& listener : json.AsArray()) {
        listeners.push_back(At(fmt::format("[{}]", listeners.size()),
                               [&] { return ReadListener(type, listener); }));
    }
    // Handed over once all are read, so a bad listener leaves the event untouched.
    type.toEvent(event)->SetSceneListeners(std::move(listeners));
}

Listener FieldReader::ReadListener(const Type& event, const Json& json) {
    for (const auto& [key, value] : json.AsObject()) {
        if (key != "to" && key != "call" && key != "with") {
            throw DataError(fmt::format("unknown key \"{}\"", key));
        }
    }
    const std::string name = At("call", [&] { return json["call"].AsText(); });
    const std::string reference = json.Find("to") ? json["to"].AsText() : ".";
    Object* target = reference.starts_with('#')
                         ? NamedAsset(TypeOf<Asset>(), reference.substr(1)).Get()
                         : &Resolve(reference);

    // An object that can take the call itself stays the target; otherwise the first of its
    // components that can replaces it.
    if (const auto* object = dynamic_cast<SceneObject*>(target);
        object && !CanBeCalled(*object, name)) {
        const std::vector<Component*> components = object->Components();
        const auto able = std::ranges::find_if(
            components, [&](const Component* each) { return CanBeCalled(*each, name); });
        if (able == components.end()) {
            throw DataError(
                fmt::format("nothing on {} has a handler \"{}\"", object->Path(), name));
        }
        target = *able;
    }
    const Json* constant = json.Find("with");
    return constant ? WireConstant(*target, name, *constant, *this, ReadObject())
                    : WirePayload(*target, name, event.payload, ReadObject());
}

}
