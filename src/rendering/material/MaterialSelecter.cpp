#include "rendering/material/MaterialSelecter.h"

#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneObject.h"

namespace orvanta {

using namespace platform;

namespace {

bool Excludes(const MaterialSelection& value, const MaterialSelection& entry,
              MaterialSelecter::RemoveFlags flags) {
    using enum MaterialSelecter::RemoveFlags;
    const bool sameMaterial = value.Material() == entry.Material();
    if (!value.Reference()) {
        return value.Material() && sameMaterial &&
               HasFlag(flags, entry.Reference() ? MaterialInstanceRemovesMaterialReferences
                                                : MaterialInstanceRemovesMaterialInstance);
    }
    if (!entry.Reference()) {
        return sameMaterial && HasFlag(flags, MaterialReferenceRemovesMaterialInstances);
    }
    const bool sameSlot = value.Reference()->Renderer() == entry.Reference()->Renderer() &&
                          value.Reference()->MaterialIndex() == entry.Reference()->MaterialIndex();
    return (sameSlot && HasFlag(flags, MaterialReferenceRemovesSameMaterialReference)) ||
           (sameMaterial && HasFlag(flags, MaterialReferenceRemovesSimilarMaterialReferences));
}

}

std::string MaterialSelection::ToString() const {
    return fmt::format("Material: {} Reference: {}", _material ? _material->ToString() : "",
                       _reference ? _reference->ToString() : "");
}

void MaterialSelecter::Add(MaterialSelections& list, const MaterialSelections& values) {
    list.insert(list.end(), values.begin(), values.end());
}

void MaterialSelecter::Remove(MaterialSelections& list, const MaterialSelections& values,
                              RemoveFlags flags) {
    for (const MaterialSelection& value : values) {
        std::erase_if(list, [&](const auto& entry) { return Excludes(value, entry, flags); });
    }
}

MaterialSelections MaterialSelecterSceneObject::Select() const {
    MaterialSelections selections;
    std::vector<const SceneObject*> queue(_sceneObject ? 1 : 0, _sceneObject);
    for (std::size_t next = 0; next < queue.size(); ++next) {
        const SceneObject& object = *queue[next];
        Renderer* renderer = object.GetComponent<Renderer>();
        if (renderer && (_includeInactive || object.Active())) {
            int slot = 0;
            for (Material* material : renderer->SharedMaterials()) {
                selections.emplace_back(material, MaterialAccessBase(renderer, slot++));
            }
        }
        if (_includeChildren) {
            for (const Transform* child : object.GetTransform().Children()) {
                queue.push_back(&child->Owner());
            }
        }
    }
    return selections;
}

void MaterialSelecterSceneObject::Describe(TypeBuilder<MaterialSelecterSceneObject>& type) {
    type.Field("_sceneObject", &MaterialSelecterSceneObject::_sceneObject)
        .Field("_includeChildren", &MaterialSelecterSceneObject::_includeChildren)
        .Field("_includeInactive", &MaterialSelecterSceneObject::_includeInactive);
}

MaterialSelections MaterialSelecterIncludeExclude::Select() const {
    MaterialSelections selections;
    const ForwardingScope selecting(_selecting, *this, "MaterialSelecterIncludeExclude.Select",
                                    "_include and _exclude");
    if (!selecting) {
        return selections;
    }
    for (const MaterialSelecter* selecter : _include) {
        if (selecter) {
            Add(selections, selecter->Select());
        }
    }
    for (const MaterialSelecter* selecter : _exclude) {
        if (selecter) {
            Remove(selections, selecter->Select(), _excludeFlags);
        }
    }
    return selections;
}

void MaterialSelecterIncludeExclude::Describe(TypeBuilder<MaterialSelecterIncludeExclude>& type) {
    type.Field("_include", &MaterialSelecterIncludeExclude::_include)
        .Field("_exclude", &MaterialSelecterIncludeExclude::_exclude)
        .Field("_excludeFlags", &MaterialSelecterIncludeExclude::_excludeFlags);
}

MaterialSelections MaterialSelecterProjectReference::Select() const {
    MaterialSelections selections;
    for (Material* material : _materials) {
        selections.emplace_back(material, std::nullopt);
    }
    return selections;
}

void MaterialSelecterProjectReference::Describe(
    TypeBuilder<MaterialSelecterProjectReference>& type) {
    type.Field("_materials", &MaterialSelecterProjectReference::_materials);
}

MaterialSelections MaterialSelecterSceneReference::Select() const {
    MaterialSelections selections;
    for (const MaterialAccessBase& reference : _references) {
        if (reference.IsValid()) {
            selections.emplace_back(reference.Material(), reference);
        }
    }
    return selections;
}

void MaterialSelecterSceneReference::Describe(TypeBuilder<MaterialSelecterSceneReference>& type) {
    type.Field("_references", &MaterialSelecterSceneReference::_references);
}

}
