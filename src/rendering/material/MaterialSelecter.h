#pragma once

#include "core/graphics/MaterialAccess.h"
#include "core/values/ForwardingGuard.h"
#include "platform/base/Enum.h"

namespace orvanta {

/// A material on its own, or as the content of a renderer's slot.
class MaterialSelection {
public:
    MaterialSelection(platform::Material* material, std::optional<MaterialAccessBase> reference)
        : _material(material), _reference(std::move(reference)) {}

    /// What the slot held when it was selected.
    platform::Material* Material() const { return _material; }
    const std::optional<MaterialAccessBase>& Reference() const { return _reference; }
    std::string ToString() const;

private:
    Shared<platform::Material> _material;
    std::optional<MaterialAccessBase> _reference;
};

using MaterialSelections = std::vector<MaterialSelection>;

/// Says which materials an effect works on.
class MaterialSelecter : public platform::Component {
public:
    /// What an excluded selection takes out. A reference is a slot, an instance a lone material.
    enum class RemoveFlags {
        MaterialReferenceRemovesSameMaterialReference = 1,
        MaterialReferenceRemovesSimilarMaterialReferences = 2,
        MaterialReferenceRemovesMaterialInstances = 4,
        MaterialInstanceRemovesMaterialInstance = 8,
        MaterialInstanceRemovesMaterialReferences = 16,
    };
    friend void EnableFlags(RemoveFlags);

    virtual MaterialSelections Select() const = 0;

    static void Add(MaterialSelections& list, const MaterialSelections& values);
    static void Remove(MaterialSelections& list, const MaterialSelections& values,
                       RemoveFlags flags);
};

/// Every slot of an object and, breadth first, of those below it.
class MaterialSelecterSceneObject final : public MaterialSelecter {
public:
    MaterialSelections Select() const override;

    static void Describe(platform::TypeBuilder<MaterialSelecterSceneObject>& type);

private:
    Ref<platform::SceneObject> _sceneObject;
    bool _includeChildren = true;
    bool _includeInactive = true;
};

/// What some selecters give, each slot and each lone material once, less what others give. A
/// selecter that leads back to it gives nothing. Within one selection each selecter is asked once,
/// however many others name it.
class MaterialSelecterIncludeExclude final : public MaterialSelecter {
public:
    MaterialSelections Select() const override;

    static void Describe(platform::TypeBuilder<MaterialSelecterIncludeExclude>& type);

private:
    std::vector<Ref<MaterialSelecter>> _include;
    std::vector<Ref<MaterialSelecter>> _exclude;
    RemoveFlags _excludeFlags = RemoveFlags::MaterialReferenceRemovesSameMaterialReference |
                                RemoveFlags::MaterialInstanceRemovesMaterialInstance;
    mutable ForwardingGuard _selecting;
};

class MaterialSelecterProjectReference final : public MaterialSelecter {
public:
    MaterialSelections Select() const override;

    static void Describe(platform::TypeBuilder<MaterialSelecterProjectReference>& type);

private:
    std::vector<Shared<platform::Material>> _materials;
};

class MaterialSelecterSceneReference final : public MaterialSelecter {
public:
    MaterialSelections Select() const override;

    static void Describe(platform::TypeBuilder<MaterialSelecterSceneReference>& type);

private:
    std::vector<MaterialAccessBase> _references;
};

}
