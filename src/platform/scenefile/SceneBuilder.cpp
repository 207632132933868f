/*
 * Builds the object trees of a scene or template file in two passes. Build first expands templates
 * into layers, creates dormant objects and applies the layers in order, while component fields are
 * merged and queued. ReadFields then reads the queue through FieldReader, when the objects that
 * references may name exist. Scopes tie each piece of JSON to its file, its assets and the scope
 * that used it, and Placed puts file and object into errors. A builder gathers roots, trees and
 * pending fields over its life, and both entry points rely on that shared state.
 */
#include "platform/scenefile/SceneBuilder.h"

#include "platform/base/Log.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Cloner.h"
#include "platform/scene/World.h"
#include "platform/scenefile/FieldReader.h"

#include <fmt/format.h>

namespace orvanta::platform {

namespace {

// A scene's or template request's own scope has depth 0, and each template used within another
// adds one.
constexpr int kMaxTemplateDepth = 24;
constexpr int kMaxObjects = 100'000;
constexpr const char* kThemeFile = "theme.json";
// "rect" is queued under this key, so it merges with a "RectTransform" entry in "components".
constexpr const char* kRectKey = "RectTransform";

/// An error that already names its file and place.
class PlacedError : public DataError {
public:
    using DataError::DataError;
};

// Calls nest along templates and children. The innermost one names the place, and those further
// out let its error pass, so a message carries one prefix. Refused passes too and keeps its type.
template <class Action>
decltype(auto) Placed(const std::string& file, const SceneObject* object, Action&& action) {
    try {
        return action();
    } catch (const PlacedError&) {
        throw;
    } catch (const Refused&) {
        throw;
    } catch (const std::exception& error) {
        throw PlacedError(
            fmt::format("{}: {}{}", file, object ? object->Path() + ": " : "", error.what()));
    }
}

// "Collider#2" gives the type Collider; what follows the "#" just tells several of a type on one
// object apart.
const Type& TypeOfKey(const std::string& key) {
    return TypeRegistry::Instance().Get(key.substr(0, key.find('#')));
}

// Lets an absent section, which reads as null, be looped over like an empty one. The empty list is
// static because a reference to it is returned.
const Json::Members& MembersOf(const Json& json) {
    static const Json::Members kNone;
    return json.IsNull() ? kNone : json.AsObject();
}

// {"+items": [2]} merged into {"items": [1]} gives [1, 2], whereas "items" without the plus would
// replace the list. With nothing to append to, the value is set under the name without its plus.
void MergeFields(Json& fields, const Json& more) {
    for (const auto& [key, value] : more.AsObject()) {
        const bool appends = key.starts_with('+');
        const std::string name = key.substr(appends ? 1 : 0);
        if (Json* list = fields.Find(name); list && appends) {
            list->AsArray().insert(list->AsArray().end(), value.AsArray().begin(),
                                   value.AsArray().end());
        } else {
            fields.Set(name, value);
        }
    }
}

SceneObject* FindFromRoots(const std::vector<SceneObject*>& roots, std::string_view path) {
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
    if (first == "**") {
        if (SceneObject* found = FindFromRoots(roots, rest)) {
            return found;
        }
    }
    // Roots may share a name, so the search goes on to the next one when the rest of the path is
    // not found under this one.
    for (const SceneObject* root : roots) {
        if (first != "**" && root->Name() != first) {
            continue;
        }
        if (const Transform* found = root->GetTransform().Find(first == "**" ? path : rest)) {
            return &found->Owner();
        }
    }
    return nullptr;
}

}

SceneBuilder::SceneBuilder(AssetSource& source) : _source(source) {
    if (AssetSource::Packaged().Exists(kThemeFile)) {
        Placed(kThemeFile, nullptr, [&] {
            // Entries are expanded in file order, so one may use those before it; a name that
            // comes later is still unknown.
            for (const auto& [name, value] : Parsed(kThemeFile).AsObject()) {
                _theme.Set(name, _theme.Expand(value));
            }
        });
    }
}

std::vector<SceneBuilder::Root> SceneBuilder::BuildScene(const std::string& file) {
    _building = {"Scenes.Load", file};
    std::vector<Root> roots;
    Placed(file, nullptr, [&] {
        const Json scene = _theme.Expand(Parsed(file));
        for (const auto& [key, value] : scene.AsObject()) {
            if (key != "assets" && key != "objects") {
                throw DataError(fmt::format("unknown key \"{}\"", key));
            }
        }
        // The reference is used while Build adds further scopes, and queued fields keep pointers
        // to scopes, so _scopes must not move its elements as it grows.
        Scope& scope = _scopes.emplace_back(Scope{file, nullptr, 0, scene["assets"]});
        for (const Json& json : scene["objects"].AsArray()) {
            _roots.push_back(&Build(json, scope, nullptr));
            // Children add no tree of their own and held objects are not built until ReadFields,
            // so the last tree is the one of the root just built.
            roots.push_back({_trees.back(), _persistent[_roots.back()]});
        }
    });
    ReadFields();
    return roots;
}

Shared<Template> SceneBuilder::BuildTemplate(const std::string& name) {
    _building = {"Template", name + ".json"};
    Scope& scope = _scopes.emplace_back(Scope{name + ".json"});
    // A made-up object that merely uses the template sends it down the same path as a use inside a
    // scene.
    _roots.push_back(&Build(Json::Members{{"template", name}}, scope, nullptr));
    ReadFields();
    // The front is the template itself; objects held by its fields add their trees behind it.
    return _trees.front();
}

void SceneBuilder::Reserve(std::size_t count) const {
    const auto& [asker, file] = _building;
    // The log line is written here, where asker and file are known, so Refused carries no text.
    // MayMake may stay silent on repeated refusals.
    if (!World::Instance().MayMake(count, [&](std::string_view why) {
            Log::Error("[{}] {} is not loaded, as {}", asker, file, why);
        })) {
        throw Refused();
    }
}

SceneObject& SceneBuilder::BuildHeld(const Json& json, Scope& scope, SceneObject* holder) {
    SceneObject& object = Build(json, scope, nullptr);
    // A held object is a root without a parent and is not listed in _roots. This entry lets
    // FindObject climb from it to its holder, and the share stored next keeps it alive with the
    // holder, or with the first root when there is none.
    _holders[&object] = holder;
    (holder ? holder : _roots.front())->_templates.emplace_back(_trees.back());
    return object;
}

const Json& SceneBuilder::Parsed(const std::string& file) {
    if (const auto known = _files.find(file); known != _files.end()) {
        return known->second;
    }
    const std::string text = _source.ReadOrThrow(file);
    // The right side runs before the entry is made, so a file that fails to parse leaves no empty
    // entry behind to be taken for a known one.
    return _files[file] = Placed(file, nullptr, [&] { return Json::Parse(text); });
}

// Lists the deepest template first and the use itself last. For an object that uses "Red", which
// itself uses "Base", the order is Base, Red, object, so whatever is applied later wins.
void SceneBuilder::CollectLayers(const Json& json, Scope& scope, std::vector<Layer>& layers) {
    if (const Json* name = json.Find("template")) {
        const Layer layer = ExpandTemplate(name->AsText(), json["with"], scope);
        CollectLayers(layer.json, *layer.scope, layers);
    } else if (json.Find("with")) {
        throw DataError("\"with\" needs a \"template\"");
    }
    layers.push_back({json, &scope});
}

SceneBuilder::Layer SceneBuilder::ExpandTemplate(const std::string& name, const Json& with,
                                                 Scope& outer) {
    // A template may well hold another use of itself through a parameter, so only depth tells.
    if (outer.depth >= kMaxTemplateDepth) {
        throw DataError(fmt::format("template cycle through \"{}\"", name));
    }
    const std::string file = name + ".json";
    // A copy, because members are taken out of it below while the cached file must stay whole for
    // the next use.
    Json json = Parsed(file);
    for (const auto& [key, value] : MembersOf(with)) {
        if (!json["parameters"].Find(key)) {
            throw DataError(fmt::format("{} has no parameter \"{}\"", file, key));
        }
    }

    return Placed(file, nullptr, [&] {
        Parameters parameters(&_theme);
        for (const auto& [key, value] : MembersOf(json["parameters"])) {
            // Values from "with" were already expanded in the file that uses the template, and are
            // taken as they stand. Defaults are expanded here and may use the theme and the
            // parameters declared before them.
            parameters.Set(key, with.Find(key) ? with[key] : parameters.Expand(value));
        }
        const Json assets = parameters.Expand(json["assets"]);
        // These two are used up here; left in, ApplySetting would reject them as unknown keys.
        std::erase_if(json.AsObject(), [](const auto& member) {
            return member.first == "parameters" || member.first == "assets";
        });
        // The link outward lets the template's content use assets of the file that uses it.
        Scope& scope = _scopes.emplace_back(Scope{file, &outer, outer.depth + 1, assets});
        return Layer{parameters.Expand(json), &scope};
    });
}

// The kind of transform has to be settled before the object is created, since ComponentFor will
// not exchange it later. It starts as the parent's kind, and the last layer that asks for another
// wins.
ComponentFactory SceneBuilder::TransformFor(const std::vector<Layer>& layers,
                                            const SceneObject* parent) const {
    const TypeRegistry& types = TypeRegistry::Instance();
    ComponentFactory factory = parent ? parent->GetTransform()._factory : &MakeComponent<Transform>;
    for (const Layer& layer : layers) {
        if (layer.json.Find("rect")) {
            factory = types.ComponentFactoryOf(types.Get(kRectKey));
        }
        for (const auto& [key, fields] : MembersOf(layer.json["components"])) {
            if (const Type* type = types.Find(key); type && type->IsA(TypeOf<Transform>())) {
                factory = types.ComponentFactoryOf(*type);
            }
        }
    }
    return factory;
}

SceneObject& SceneBuilder::Build(const Json& json, Scope& scope, SceneObject* parent) {
    std::vector<Layer> layers;
    std::string name = "Object";
    // All these checks come before the object is created, so a refusal here leaves no half-built
    // object behind.
    const ComponentFactory transform = Placed(scope.file, parent, [&] {
        if (++_objectCount > kMaxObjects) {
            throw DataError("too many objects");
        }
        if (parent && parent->GetTransform().Depth() >= kMaxObjectDepth) {
            throw DataError(fmt::format("objects nest more than {} deep", kMaxObjectDepth));
        }
        Reserve(1);
        CollectLayers(json, scope, layers);
        for (const Layer& layer : layers) {
            name = layer.json.Find("name") ? layer.json["name"].AsText() : name;
        }
        return TransformFor(layers, parent);
    });

    SceneObject& object = SceneObject::CreateDormant(name, transform);
    if (parent) {
        // The parent is set before any layer is applied, so that error messages show the full path
        // and the object starts on its parent's layer.
        object.GetTransform().SetParent(&parent->GetTransform(), Transform::Keep::LocalPlacement);
        object.SetLayer(parent->Layer());
    } else {
        _trees.push_back(MakeShared<Template>(object));
    }
    for (const Layer& layer : layers) {
        // A template's scope learns its object here, which is where references in its assets
        // start. The scope passed in belongs to whatever surrounds this object and keeps its own.
        if (layer.scope != &scope) {
            layer.scope->object = &object;
        }
        Apply(object, layer.json, *layer.scope);
    }
    return object;
}

// The order is fixed whatever the order of keys in the file. Settings come first because a model's
// copies take over the object's layer, and overrides last because their paths may lead into the
// model or the children.
void SceneBuilder::Apply(SceneObject& object, const Json& json, Scope& scope) {
    Placed(scope.file, &object, [&] {
        for (const auto& [key, value] : json.AsObject()) {
            ApplySetting(object, key, value, scope);
        }
        if (const Json* model = json.Find("model")) {
            AddModel(object, model->AsText());
        }
        if (const Json* children = json.Find("children")) {
            for (const Json& child : children->AsArray()) {
                Build(child, scope, &object);
            }
        }
        for (const auto& [path, changes] : MembersOf(json["overrides"])) {
            const Transform* target = object.GetTransform().Find(path);
            if (!target) {
                throw DataError(fmt::format("overrides: there is no object \"{}\"", path));
            }
            // Overrides are applied as they are, without collecting layers, so a template in them
            // would have no effect.
            if (changes.Find("template") || changes.Find("with")) {
                throw DataError("overrides: a template goes into a child");
            }
            Apply(target->Owner(), changes, scope);
        }
    });
}

void SceneBuilder::ApplySetting(SceneObject& object, const std::string& key, const Json& value,
                                Scope& scope) {
    const auto vector = [&] {
        return At(key, [&] { return ValueReader(ValueReader::Mode::Strict).Read<Vector3>(value); });
    };
    if (key == "name") {
        object.SetName(value.AsText());
    } else if (key == "tag") {
        object.SetTag(value.AsText());
    } else if (key == "active") {
        object.SetActive(value.AsBool());
    } else if (key == "persistent") {
        _persistent[&object] = value.AsBool();
    } else if (key == "layer") {
        // Read before the loop changes the object itself. Children from an earlier layer follow
        // along unless they were given a layer of their own: with the object on 0 and children on
        // 0 and 5, setting 8 gives 8, 8 and 5.
        const int inherited = object.Layer();
        for (SceneObject* each : object.Hierarchy()) {
            each->SetLayer(each->Layer() == inherited ? value.AsInt() : each->Layer());
        }
    } else if (key == "position") {
        object.GetTransform().SetLocalPosition(vector());
    } else if (key == "rotation") {
        object.GetTransform().SetLocalEulerAngles(vector());
    } else if (key == "scale") {
        object.GetTransform().SetLocalScale(vector());
    } else if (key == "rect") {
        AddFields(object, kRectKey, value, scope);
    } else if (key == "components") {
        for (const auto& [componentKey, fields] : value.AsObject()) {
            AddFields(object, componentKey, fields, scope);
        }
    } else if (key != "template" && key != "with" && key != "model" && key != "children" &&
               key != "overrides") {
        throw DataError(fmt::format("unknown key \"{}\"", key));
    }
}

void SceneBuilder::AddModel(SceneObject& object, const std::string& path) {
    const Shared<Asset> asset = _source.LoadOrThrow(TypeOf<Template>(), path);
    SceneObject& model = static_cast<Template&>(*asset).Root();
    const Cloner::Extent extent = Cloner::ExtentOf(model);
    // The object takes the place of the model's root, whose level is therefore not counted twice:
    // an object at depth 3 and a model 4 high reach depth 6. The same holds for the count reserved
    // below.
    if (object.GetTransform().Depth() + extent.height - 1 > kMaxObjectDepth) {
        throw DataError(
            fmt::format("{} would nest objects more than {} deep", path, kMaxObjectDepth));
    }
    Reserve(extent.objects - 1);
    Cloner cloner;
    for (const Transform* node : model.GetTransform().Children()) {
        for (SceneObject* copy :
             cloner.CopyStructure(node->Owner(), &object.GetTransform()).Hierarchy()) {
            copy->SetLayer(object.Layer());
        }
    }
    // Fields are copied once the structure of all the children is in place.
    cloner.CopyFields();
}

void SceneBuilder::AddFields(SceneObject& object, const std::string& key, const Json& fields,
                             Scope& scope) {
    // Layers and overrides that name the same key on an object share one entry, so its fields are
    // merged first and read once. The scope of the first to name it stays; templates are applied
    // from the inside out, so its outward links reach the scopes of the layers that follow.
    Pending*& pending = _pendingByKey[{&object, key}];
    if (!pending) {
        pending = &_pending.emplace_back(
            Pending{&ComponentFor(object, key), key, Json::Members(), &scope});
        _pendingComponents.insert(pending->component);
    }
    At(key, [&] { MergeFields(pending->fields, fields); });
}

Component& SceneBuilder::ComponentFor(SceneObject& object, const std::string& key) {
    const TypeRegistry& types = TypeRegistry::Instance();
    const Type& type = TypeOfKey(key);
    if (type.IsA(TypeOf<Transform>())) {
        if (!type.IsInstance(&object.GetTransform())) {
            throw DataError(fmt::format("an override cannot make the transform a {}", type.name));
        }
        return object.GetTransform();
    }

    // A component that came with a model is changed rather than doubled.
    Component* existing = key.find('#') == std::string::npos ? object.GetComponent(type) : nullptr;
    // A component that is already queued belongs to another key, so this key gets one of its own.
    if (existing && !_pendingComponents.contains(existing)) {
        return *existing;
    }
    const ComponentFactory factory = types.ComponentFactoryOf(type);
    if (!factory) {
        throw DataError(fmt::format("{} is not a component that can be placed", type.name));
    }
    return object.Attach(factory);
}

void SceneBuilder::ReadFields() {
    // Reading may build held objects, whose components join the queue.
    for (std::size_t i = 0; i < _pending.size(); ++i) {
        const Pending& pending = _pending[i];
        Component& component = *pending.component;
        const Type& type = TypeRegistry::Instance().Of(component);
        Placed(pending.scope->file, &component.Owner(), [&] {
            FieldReader reader(*this, *pending.scope, &component.Owner());
            At(pending.key,
               [&] { reader.Read(type, type.fromObject(&component), pending.fields); });
        });
        for (const auto& [name, value] : pending.fields.AsObject()) {
            if (const Member* member = type.FindMember(name); member && !member->IsField()) {
                component._loadedProperties.push_back(member);
            }
        }
    }
    // Held objects have trees here as well, so their transforms are invalidated along with those
    // of the roots.
    for (const Shared<Template>& tree : _trees) {
        for (SceneObject* object : tree->Root().Hierarchy()) {
            object->GetTransform().Invalidate();
        }
    }
}

SceneObject& SceneBuilder::FindObject(std::string_view path, SceneObject* holder) const {
    const bool fromRoots = path.starts_with('/');
    const std::string_view rest = path.substr(fromRoots ? 1 : 0);
    // A path that is empty or starts with a dot is meant relative to the holder, so it is not
    // retried from the objects above.
    const bool fromHolder = rest.empty() || rest.starts_with('.');

    // The nearest match wins: "Door" asked for from A/B/C is looked for below C, then B, then A.
    // From a held root the climb goes on at its holder.
    for (SceneObject* above = fromRoots ? nullptr : holder; above;) {
        if (const Transform* found = above->GetTransform().Find(rest)) {
            return found->Owner();
        }
        const auto held = _holders.find(above);
        above = fromHolder ? nullptr : held != _holders.end() ? held->second : above->Parent();
    }
    if (SceneObject* found = FindFromRoots(_roots, rest)) {
        return *found;
    }
    // What was just built comes before the world, and there the persistent scene comes before the
    // others.
    std::vector<Scene*> scenes = Scenes::All();
    scenes.insert(scenes.begin(), &World::Instance().PersistentScene());
    for (const Scene* scene : scenes) {
        if (SceneObject* found = FindFromRoots(scene->Roots(), rest)) {
            return *found;
        }
    }
    throw DataError(fmt::format("there is no object \"{}\"", path));
}

Component& SceneBuilder::FindComponent(SceneObject& object, const std::string& key) const {
    // Keys such as "Collider#2" are known to the queue alone, so it is asked first. A plain key
    // may also mean a component that came with a model and was never queued.
    if (const auto known = _pendingByKey.find({&object, key}); known != _pendingByKey.end()) {
        return *known->second->component;
    }
    Component* component =
        key.find('#') == std::string::npos ? object.GetComponent(TypeOfKey(key)) : nullptr;
    if (!component) {
        throw DataError(fmt::format("{} has no {}", object.Path(), key));
    }
    return *component;
}

}
