#pragma once

#include "platform/scene/AssetSource.h"
#include "platform/scene/Template.h"
#include "platform/scenefile/Parameters.h"

#include <deque>
#include <unordered_set>

namespace orvanta::platform {

/// Builds the dormant objects of one scene or template file; docs/scenes.md gives the format. All
/// objects and components are made first, and then their fields are read. A fault throws DataError,
/// which names the file and the place, and leaves nothing behind.
class SceneBuilder {
public:
    struct Root {
        Shared<Template> tree;
        bool persistent = false;
    };

    /// One use of a file: the assets that it names, with those of the files around it behind them.
    struct Scope {
        std::string file;
        Scope* outer = nullptr;
        int depth = 0;
        Json assets;
        /// What the references of those assets start from.
        SceneObject* object = nullptr;
        std::map<std::string, Shared<Asset>> madeAssets;
    };

    explicit SceneBuilder(AssetSource& source);

    std::vector<Root> BuildScene(const std::string& file);
    Shared<Template> BuildTemplate(const std::string& name);

    // For the reader of the fields.

    AssetSource& Source() const { return _source; }
    /// Builds a dormant object that lasts as long as the holder, or any copy of the holder.
    SceneObject& BuildHeld(const Json& json, Scope& scope, SceneObject* holder);
    /// Finds an object by a reference's path, from where the holder stands. Throws DataError.
    SceneObject& FindObject(std::string_view path, SceneObject* holder) const;
    /// Finds a component by "Type" or "Type#label". Throws DataError.
    Component& FindComponent(SceneObject& object, const std::string& key) const;

private:
    /// What one file says of an object. Templates come before their instance.
    struct Layer {
        Json json;
        Scope* scope;
    };

    /// The merged fields of a component, which are read once everything exists.
    struct Pending {
        Component* component;
        std::string key;
        Json fields;
        Scope* scope;
    };

    const Json& Parsed(const std::string& file);
    void CollectLayers(const Json& json, Scope& scope, std::vector<Layer>& layers);
    Layer ExpandTemplate(const std::string& name, const Json& with, Scope& outer);
    /// Counts objects that the file is about to make against the bounds of the world: past them,
    /// the whole file is refused.
    void Reserve(std::size_t count) const;
    ComponentFactory TransformFor(const std::vector<Layer>& layers,
                                  const SceneObject* parent) const;

    SceneObject& Build(const Json& json, Scope& scope, SceneObject* parent);
    void Apply(SceneObject& object, const Json& json, Scope& scope);
    void ApplySetting(SceneObject& object, const std::string& key, const Json& value, Scope& scope);
    void AddModel(SceneObject& object, const std::string& path);
    void AddFields(SceneObject& object, const std::string& key, const Json& fields, Scope& scope);
    Component& ComponentFor(SceneObject& object, const std::string& key);
    void ReadFields();

    AssetSource& _source;
    Parameters _theme;
    std::map<std::string, Json> _files;
    std::deque<Scope> _scopes;
    /// Every tree made so far, owned from its first object on.
    std::vector<Shared<Template>> _trees;
    std::vector<SceneObject*> _roots;
    std::map<const SceneObject*, SceneObject*> _holders;
    std::deque<Pending> _pending;
    std::map<std::pair<const SceneObject*, std::string>, Pending*> _pendingByKey;
    /// The components of _pending, to know at once whether one is among them.
    std::unordered_set<const Component*> _pendingComponents;
    std::map<const SceneObject*, bool> _persistent;
    int _objectCount = 0;
    /// Who asked, for errors to name, and the file.
    std::pair<std::string, std::string> _building;
};

}
