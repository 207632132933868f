#pragma once

#include "platform/render/material/Material.h"
#include "platform/scene/Template.h"

namespace orvanta::platform {

/// A glTF 2.0 file (.glb or .gltf) as a template: an object for each node, and a renderer with a
/// slot for each primitive. z is negated on loading, so nothing appears mirrored.
class Model final : public Template {
public:
    using Template::Template;

    /// Throws `DataError` for a damaged file, and for one that names a file outside its folder.
    static Shared<Model> Load(AssetSource& source, const std::string& path);

    /// By its name in the file, whether a mesh uses it or not.
    Material* FindMaterial(std::string_view name) const;

    static void Describe(TypeBuilder<Model>& type);

private:
    std::vector<Shared<Material>> _materials;
};

}
