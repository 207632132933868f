#pragma once

#include "rendering/material/ConvertMaterial.h"
#include "rendering/visibility/MaterialPropertySetterFloatSetup.h"
#include "rendering/visibility/ObjectVisibility2.h"

#include <unordered_map>

namespace orvanta {

/// Fades selected materials from 0 up to the value that each had at first.
class ObjectVisibilityConsumerMaterials final : public ObjectVisibilityConsumer {
public:
    using PostSetters = std::vector<std::shared_ptr<const MaterialPropertySetterFloat>>;

    struct ObjectVisibilityConsumerMaterialsItem {
        Shared<platform::Material> Material;
        std::shared_ptr<MaterialFloatSetter> Setter;
        float _originalAlpha = 1;
        /// The slots that show the material.
        MaterialSelections References{};
        PostSetters PostPropertySetter{};
    };
    using Item = ObjectVisibilityConsumerMaterialsItem;

    void Initialize(float value) override;
    void ApplyValue(float value) override;

    /// Converts the materials and puts the results into their slots. What cannot be faded is left
    /// alone and reported in one warning.
    void AddSelection(const MaterialSelections& selection, bool convertMaterialReuseExisting);
    std::shared_ptr<MaterialFloatSetter> GetMaterialFloatSetter(
        const platform::Shader* shader) const;
    PostSetters GetMaterialPropertySetterFloat(const platform::Material* material,
                                               const MaterialSelections& references,
                                               const MaterialFloatSetter* setter) const;
    void AddMaterialPropertySetterFloat(Item& item) const;
    static void AssignMaterials(const std::vector<Item>& items);

    static void Describe(platform::TypeBuilder<ObjectVisibilityConsumerMaterials>& type);

private:
    /// The place of each held material among the items.
    using Places = std::unordered_map<const platform::Material*, std::size_t>;

    /// Answers a line for the warning, or nothing.
    std::string AddEntry(const MaterialSelection& entry, platform::Material* candidate,
                         Places& places);

    Ref<MaterialSelecter> _materialSelecter;
    Ref<MaterialSelecter> _materialSelecterUnique;
    Ref<ConvertMaterial> _materialConverter;
    Shared<SOMaterialFloatSetter> _setterTemplateDefault;
    std::vector<Shared<SOMaterialFloatSetter>> _setterTemplates;
    std::vector<Ref<MaterialPropertySetterFloatSetup>> _postSetterTemplates;
    std::vector<Item> _items;
};

}
