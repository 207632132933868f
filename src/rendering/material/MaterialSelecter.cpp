/*
 * Lists the materials an effect works on, each alone or with the renderer slot that holds it.
 * Simple selecters read a scene object, a list of materials or a list of slots; the
 * include/exclude selecter joins the lists of others, drops repeats and then removes what its
 * excludes name. While it runs, a guard turns away calls that lead back to the same selecter, and
 * a memo keeps the answers, which nested selecters of its kind use as well.
 */
#include "rendering/material/MaterialSelecter.h"

#include "platform/base/RuntimeLocal.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneObject.h"

#include <unordered_map>
#include <unordered_set>

namespace orvanta {

using namespace platform;

namespace {

/// A slot or a lone material: two selections with one identity select the same thing.
struct Identity {
    const Material* material = nullptr;
    const Renderer* renderer = nullptr;
    int slot = -1;

    // A lone material keeps the null renderer and the slot of -1, so M alone and M in slot 0 of a
    // renderer are two identities and both are kept.
    explicit Identity(const MaterialSelection& selection) : material(selection.Material()) {
        if (const auto& reference = selection.Reference()) {
            renderer = reference->Renderer();
            slot = reference->MaterialIndex();
        }
    }

    bool operator==(const Identity&) const = default;
};

struct IdentityHash {
    std::size_t operator()(const Identity& identity) const {
        const std::size_t a = std::hash<const void*>()(identity.material);
        const std::size_t b = std::hash<const void*>()(identity.renderer);
        return a ^ (b * 0x9e3779b97f4a7c15u) ^ std::hash<int>()(identity.slot);
    }
};

using Slot = std::pair<const Renderer*, int>;

struct SlotHash {
    std::size_t operator()(const Slot& slot) const {
        return std::hash<const void*>()(slot.first) ^ (std::hash<int>()(slot.second) << 1);
    }
};

/// What selecters gave while the outermost include/exclude selecter of a call is selecting.
class SelectingScope {
public:
    const MaterialSelections& Of(const MaterialSelecter& selecter) {
        if (const auto found = _given->find(&selecter); found != _given->end()) {
            return found->second;
        }
        // Runs before anything is stored, because a nested selecter may write to the same map
        // meanwhile.
        MaterialSelections selections = selecter.Select();
        // Replaces an entry made further in. If B includes C and C includes B, the inner call for
        // B is turned away and stores an empty list, which B's full list then overwrites. The
        // reference stays good while more entries are added, as unordered_map does not move its
        // elements.
        return _given->insert_or_assign(&selecter, std::move(selections)).first->second;
    }

private:
    WalkMemo<SelectingScope, std::unordered_map<const MaterialSelecter*, MaterialSelections>>
        _given;
};

}

std::string MaterialSelection::ToString() const {
    return fmt::format("Material: {} Reference: {}", _material ? _material->ToString() : "",
                       _reference ? _reference->ToString() : "");
}

// Keeps repeats. The two arguments must be different lists, since insert may not take its range
// from the vector it grows.
void MaterialSelecter::Add(MaterialSelections& list, const MaterialSelections& values) {
    list.insert(list.end(), values.begin(), values.end());
}

// Suppose slots 0 and 1 of a renderer and a lone entry all hold M, and slot 0 is excluded.
// MaterialReferenceRemovesSameMaterialReference takes slot 0 alone,
// MaterialReferenceRemovesSimilarMaterialReferences takes both slots, and
// MaterialReferenceRemovesMaterialInstances takes the lone entry.
void MaterialSelecter::Remove(MaterialSelections& list, const MaterialSelections& values,
                              RemoveFlags flags) {
    using enum RemoveFlags;
    // Each flag takes out what matches any of the values, so the values are gathered by flag and
    // the list is gone through once.
    std::unordered_set<Slot, SlotHash> sameSlots;
    // The first half of each name is the kind of the excluded value, the second the kind of entry
    // it takes out.
    std::unordered_set<const Material*> slotMaterialsTakingSlots;
    std::unordered_set<const Material*> slotMaterialsTakingMaterials;
    std::unordered_set<const Material*> materialsTakingMaterials;
    std::unordered_set<const Material*> materialsTakingSlots;
    for (const MaterialSelection& value : values) {
        const Material* material = value.Material();
        if (const auto& reference = value.Reference()) {
            if (HasFlag(flags, MaterialReferenceRemovesSameMaterialReference)) {
                sameSlots.emplace(reference->Renderer(), reference->MaterialIndex());
            }
            // The material may be null here, in which case an empty slot takes out other empty
            // slots.
            if (HasFlag(flags, MaterialReferenceRemovesSimilarMaterialReferences)) {
                slotMaterialsTakingSlots.insert(material);
            }
            if (HasFlag(flags, MaterialReferenceRemovesMaterialInstances)) {
                slotMaterialsTakingMaterials.insert(material);
            }
        } else if (material) {
            // An excluded entry with neither slot nor material never gets here and takes out
            // nothing.
            if (HasFlag(flags, MaterialInstanceRemovesMaterialInstance)) {
                materialsTakingMaterials.insert(material);
            }
            if (HasFlag(flags, MaterialInstanceRemovesMaterialReferences)) {
                materialsTakingSlots.insert(material);
            }
        }
    }
    std::erase_if(list, [&](const MaterialSelection& entry) {
        const Material* material = entry.Material();
        if (const auto& reference = entry.Reference()) {
            // Slots are compared by renderer and index alone, so one goes even if its material
            // changed between the two selections.
            return sameSlots.contains({reference->Renderer(), reference->MaterialIndex()}) ||
                   slotMaterialsTakingSlots.contains(material) ||
                   materialsTakingSlots.contains(material);
        }
        return slotMaterialsTakingMaterials.contains(material) ||
               materialsTakingMaterials.contains(material);
    });
}

MaterialSelections MaterialSelecterSceneObject::Select() const {
    MaterialSelections selections;
    std::vector<const SceneObject*> queue(_sceneObject ? 1 : 0, _sceneObject);
    // Goes by index because push_back below may move the vector's storage.
    for (std::size_t next = 0; next < queue.size(); ++next) {
        const SceneObject& object = *queue[next];
        Renderer* renderer = object.GetComponent<Renderer>();
        if (renderer && (_includeInactive || object.Active())) {
            int slot = 0;
            // Null entries are counted and listed too, so M, null, N get 0, 1, 2 and later
            // positions still match the renderer's.
            for (Material* material : renderer->SharedMaterials()) {
                selections.emplace_back(material, MaterialAccessBase(renderer, slot++));
            }
        }
        // Stands outside the activity test: with inactive objects left out, such an object gives
        // no slots of its own, yet its children are still visited.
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
    SelectingScope given;
    // Each slot and each lone material is selected once, however many includes give it.
    std::unordered_set<Identity, IdentityHash> selected;
    for (const MaterialSelecter* selecter : _include) {
        if (!selecter) {
            continue;
        }
        for (const MaterialSelection& selection : given.Of(*selecter)) {
            if (selected.insert(Identity(selection)).second) {
                selections.push_back(selection);
            }
        }
    }
    // Runs after all the includes, so an exclude wins whichever include gave the entry.
    for (const MaterialSelecter* selecter : _exclude) {
        if (selecter) {
            Remove(selections, given.Of(*selecter), _excludeFlags);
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
        // Tested before the slot's material is read; a reference that fails is left out without
        // notice.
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
