/*
 * Declares the base of the converters, with the events and the result record they report through.
 * A concrete converter has to supply CreateMaterial; the single, batch and reuse steps reach it
 * through other virtual methods, so an override of one also changes the steps that lead to it.
 */
#pragma once

#include "platform/scene/Component.h"
#include "rendering/material/SOMaterialPropertiesCopy.h"

#include <map>
#include <span>

namespace orvanta {

// One stands for each entry of a batch, repeats and nulls included, in the order given.
struct ConvertMaterialResult {
    Shared<platform::Material> MaterialOriginal;
    /// Absent when the converter made none.
    Shared<platform::Material> MaterialConverted;
};

using MaterialMaterialArgumentEvent = Event<platform::Material*, platform::Material*>;
using ConvertMaterialResultArrayArgumentEvent = Event<std::vector<ConvertMaterialResult>>;

/// Turns a material into one that an effect may change. With reuse, a source gives the same result
/// until the next batch ends.
class ConvertMaterial : public platform::Component {
public:
    using CopyTemplates = std::vector<Shared<SOMaterialPropertiesCopy>>;

    MaterialMaterialArgumentEvent& MaterialConverted() { return _materialConverted; }
    ConvertMaterialResultArrayArgumentEvent& MaterialsConverted() { return _materialsConverted; }

    // May return null for a source it has no answer for, which makes Convert answer false.
    // GetExistingOrCreateMaterial passes a null source on to it, so an override has to cope with
    // one.
    virtual Shared<platform::Material> CreateMaterial(platform::Material* source) = 0;

    Shared<platform::Material> Convert(platform::Material* material);
    virtual bool Convert(platform::Material* material, Shared<platform::Material>& converted,
                         bool reuseExisting);
    virtual std::vector<ConvertMaterialResult> Convert(
        std::span<platform::Material* const> materials, bool reuseExisting);
    virtual Shared<platform::Material> GetExistingOrCreateMaterial(platform::Material* source,
                                                                   bool reuseExisting);
    // The base's single conversions do not call it, so what they keep stays until a batch ends or
    // a caller clears it.
    virtual void FreeResources() { _materialInstanceMap.clear(); }

    static void CopyMaterialProperties(const platform::Material* source, platform::Material* target,
                                       const CopyTemplates& templates, bool copyAll);

    static void Describe(platform::TypeBuilder<ConvertMaterial>& type);

private:
    MaterialMaterialArgumentEvent _materialConverted;
    ConvertMaterialResultArrayArgumentEvent _materialsConverted;
    /// By the source's instance id.
    std::map<int, Shared<platform::Material>> _materialInstanceMap;
};

}
