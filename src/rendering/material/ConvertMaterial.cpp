/*
 * Carries out the conversion steps that the converters share. The single form takes a kept or new
 * material and raises an event. The batch form goes through the virtual single form for what it
 * must convert, then drops what was kept and reports the results together. What is kept lives in
 * one map, filled as sources are converted with reuse.
 */
#include "rendering/material/ConvertMaterial.h"

#include "platform/reflect/TypeBuilder.h"

namespace orvanta {

using namespace platform;

Shared<Material> ConvertMaterial::Convert(Material* material) {
    Shared<Material> converted;
    Convert(material, converted, true);
    return converted;
}

bool ConvertMaterial::Convert(Material* material, Shared<Material>& converted, bool reuseExisting) {
    converted = material ? GetExistingOrCreateMaterial(material, reuseExisting) : nullptr;
    // A source that gives nothing is still reported, with a null result.
    if (material) {
        _materialConverted.Raise(material, converted);
    }
    return converted != nullptr;
}

std::vector<ConvertMaterialResult> ConvertMaterial::Convert(std::span<Material* const> materials,
                                                            bool reuseExisting) {
    std::vector<ConvertMaterialResult> results;
    std::map<Material*, Shared<Material>> done;
    for (Material* material : materials) {
        const auto [entry, isNew] = done.try_emplace(material);
        // With reuse, A, null, A takes one conversion and gives three results, the middle one
        // empty. Without it the second A is converted again, and the result pushed earlier keeps
        // its own material.
        if (material && (isNew || !reuseExisting)) {
            Convert(material, entry->second, reuseExisting);
        }
        results.push_back({material, entry->second});
    }
    // Emptied before the event, so a listener that converts again starts afresh.
    FreeResources();
    _materialsConverted.Raise(results);
    return results;
}

Shared<Material> ConvertMaterial::GetExistingOrCreateMaterial(Material* source,
                                                              bool reuseExisting) {
    if (!reuseExisting || !source) {
        return CreateMaterial(source);
    }
    // A null from CreateMaterial is stored too, so that source is not tried again until the map is
    // cleared.
    if (!_materialInstanceMap.contains(source->InstanceId())) {
        _materialInstanceMap[source->InstanceId()] = CreateMaterial(source);
    }
    return _materialInstanceMap[source->InstanceId()];
}

void ConvertMaterial::CopyMaterialProperties(const Material* source, Material* target,
                                             const CopyTemplates& templates, bool copyAll) {
    if (!source || !target) {
        return;
    }
    // The full copy comes first, since it would otherwise overwrite what the templates write.
    if (copyAll) {
        target->CopyPropertiesFrom(*source);
    }
    for (const SOMaterialPropertiesCopy* copy : templates) {
        if (copy && copy->Match(source, target)) {
            copy->CopyMaterialProperties(source, target);
        }
    }
}

void ConvertMaterial::Describe(TypeBuilder<ConvertMaterial>& type) {
    type.Field("_materialConverted", &ConvertMaterial::_materialConverted)
        .Field("_materialsConverted", &ConvertMaterial::_materialsConverted)
        .Handler("Convert", Overload<Material*>(&ConvertMaterial::Convert))
        .Handler("FreeResources", &ConvertMaterial::FreeResources);
}

}
