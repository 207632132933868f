/*
 * Fades materials by scaling a float of each between 0 and the value it had when it was taken in.
 * Initialize collects the slots from two selecters, and AddSelection converts their materials,
 * groups the slots by material into items and puts the materials into the slots. ApplyValue then
 * works on the items alone, so it does nothing before a selection has been added. Each item holds
 * the setter chosen by its shader and the further setters that matched it.
 */
#include "rendering/visibility/ObjectVisibilityConsumerMaterials.h"

#include "platform/base/Log.h"

namespace orvanta {

using namespace platform;
using Self = ObjectVisibilityConsumerMaterials;

void ObjectVisibilityConsumerMaterials::Initialize(float) {
    if (_materialSelecter) {
        AddSelection(_materialSelecter->Select(), true);
    }
    if (_materialSelecterUnique) {
        AddSelection(_materialSelecterUnique->Select(), false);
    }
}

void ObjectVisibilityConsumerMaterials::ApplyValue(float value) {
    for (const Item& item : _items) {
        // The value is a share of the original alpha, not the alpha itself: a material that began
        // at 0.5 gets 0.25 at a value of 0.5 and returns to 0.5 at 1.
        const float alpha = Lerp(0.0f, item._originalAlpha, value);
        item.Setter->Set(item.Material, alpha);
        // These run after the main setter and get the same scaled alpha, along with the slots that
        // show the material.
        for (const auto& postSetter : item.PostPropertySetter) {
            postSetter->Set(item.Material, item.References, alpha);
        }
    }
}

void ObjectVisibilityConsumerMaterials::AddSelection(const MaterialSelections& selection,
                                                     bool convertMaterialReuseExisting) {
    if (selection.empty()) {
        return;
    }
    std::vector<Material*> materials;
    // Keeps the order and the duplicates of the selection, so that one index serves the selection,
    // the materials and the results.
    std::ranges::transform(selection, std::back_inserter(materials), &MaterialSelection::Material);
    std::string problems;
    std::vector<ConvertMaterialResult> results;
    if (_materialConverter) {
        // Results are matched to the selection by index, so the converter has to answer one for
        // each material in the same order. An empty answer makes the loop below use the materials
        // as they were selected.
        results = _materialConverter->Convert(materials, convertMaterialReuseExisting);
    } else if (!convertMaterialReuseExisting) {
        problems =
            "unique materials requested but no converter set. Materials will not be unique\n";
    }
    // Each material is looked for among those already held through an index of their places.
    Places places;
    // Items from earlier selections are indexed too, so a material that is already held gains
    // slots rather than a second item, whose original alpha might be read in the middle of a fade.
    for (std::size_t place = 0; place < _items.size(); ++place) {
        places.emplace(_items[place].Material.Get(), place);
    }
    for (std::size_t index = 0; index < selection.size(); ++index) {
        problems += AddEntry(
            selection[index],
            results.empty() ? materials[index] : results[index].MaterialConverted.Get(), places);
    }
    // Goes over all items, not just the new ones, because an older item may have gained a slot
    // from this selection.
    AssignMaterials(_items);
    if (!problems.empty()) {
        Log::Warning("[ObjectVisibilityConsumerMaterials.AddSelection]\n{}", problems);
    }
}

std::shared_ptr<MaterialFloatSetter> ObjectVisibilityConsumerMaterials::GetMaterialFloatSetter(
    const Shader* shader) const {
    // The first template for the shader wins, so the order of the list matters. The default serves
    // only shaders that no template names.
    for (SOMaterialFloatSetter* setter : _setterTemplates) {
        if (setter && setter->Shader() == shader) {
            return setter->Setter();
        }
    }
    return _setterTemplateDefault ? _setterTemplateDefault->Setter() : nullptr;
}

Self::PostSetters ObjectVisibilityConsumerMaterials::GetMaterialPropertySetterFloat(
    const Material* material, const MaterialSelections& references,
    const MaterialFloatSetter* setter) const {
    PostSetters postSetters;
    for (MaterialPropertySetterFloatSetup* setup : _postSetterTemplates) {
        if (setup && setup->Match(material, references, setter)) {
            postSetters.push_back(setup->GetSetter());
        }
    }
    return postSetters;
}

void ObjectVisibilityConsumerMaterials::AddMaterialPropertySetterFloat(Item& item) const {
    item.PostPropertySetter =
        GetMaterialPropertySetterFloat(item.Material, item.References, item.Setter.get());
}

void ObjectVisibilityConsumerMaterials::AssignMaterials(const std::vector<Item>& items) {
    // A slot that is listed under two items ends up with the material of the later one.
    for (const Item& item : items) {
        for (const MaterialSelection& selection : item.References) {
            if (selection.Reference()) {
                selection.Reference()->SetMaterial(item.Material);
            }
        }
    }
}

std::string ObjectVisibilityConsumerMaterials::AddEntry(const MaterialSelection& entry,
                                                        Material* candidate, Places& places) {
    if (!candidate) {
        return fmt::format("no material instance to add for {}\n", entry.ToString());
    }
    auto place = places.find(candidate);
    // Only the first slot of a material makes an item. Three slots that share one material give
    // one item with three references, and its alpha is then set once for each value.
    if (place == places.end()) {
        const Shader* shader = candidate->Shader();
        const std::shared_ptr<MaterialFloatSetter> setter = GetMaterialFloatSetter(shader);
        if (!setter) {
            // Returns before an item exists, so AssignMaterials does not touch this slot on its
            // account and it keeps the material it has.
            return fmt::format("no setter found for shader: {} shader: {}\n", candidate->ToString(),
                               shader ? shader->ToString() : "");
        }
        // The alpha is read here, before this item is ever faded, and is the upper end of its fade
        // from then on.
        _items.push_back({candidate, setter, setter->Get(candidate)});
        AddMaterialPropertySetterFloat(_items.back());
        // The index holds a position rather than a pointer, since a growing vector moves its
        // items.
        place = places.emplace(candidate, _items.size() - 1).first;
    }
    _items[place->second].References.push_back(entry);
    return {};
}

void ObjectVisibilityConsumerMaterials::Describe(TypeBuilder<Self>& type) {
    type.Base<ObjectVisibilityConsumer>()
        .Field("_materialSelecter", &Self::_materialSelecter)
        .Field("_materialSelecterUnique", &Self::_materialSelecterUnique)
        .Field("_materialConverter", &Self::_materialConverter)
        .Field("_setterTemplateDefault", &Self::_setterTemplateDefault)
        .Field("_setterTemplates", &Self::_setterTemplates)
        .Field("_postSetterTemplates", &Self::_postSetterTemplates);
}

}
