/*
 * Reads and replaces the material in one slot of a renderer's shared list. MaterialAccess builds a
 * MaterialAccessBase for each access, so validity is judged against the renderer as it is at that
 * moment. Writing changes the renderer and not the accessor, which is why the setters are const.
 */
#include "core/graphics/MaterialAccess.h"

#include "core/graphics/MaterialHelper.h"
#include "platform/base/Log.h"
#include "platform/reflect/TypeBuilder.h"

namespace orvanta {

bool MaterialAccessBase::IsValid() const {
    // The renderer is tested first because the last check reads its list. A slot number too large
    // for an int arrives here as a negative index.
    return _renderer && _materialIndex >= 0 &&
           _materialIndex < std::ssize(_renderer->SharedMaterials());
}

platform::Material* MaterialAccessBase::Material() const {
    return IsValid() ? _renderer->SharedMaterials()[_materialIndex].Get() : nullptr;
}

void MaterialAccessBase::SetMaterial(platform::Material* material) const {
    if (!IsValid()) {
        return;
    }
    _renderer->SetSharedMaterialAt(_materialIndex, material);
}

void MaterialAccessBase::InstantiateMaterial() const {
    // A slot that already holds a runtime copy gets the same material back, so repeated calls do
    // not pile up copies.
    SetMaterial(MaterialHelper::InstantiateIfNonRuntime(Material()));
}

std::string MaterialAccessBase::ToString() const {
    return fmt::format("_renderer: {} _materialIndex: {}", _renderer ? _renderer->ToString() : "",
                       _materialIndex);
}

void MaterialAccessBase::Describe(platform::TypeBuilder<MaterialAccessBase>& type) {
    type.Field("_renderer", &MaterialAccessBase::_renderer)
        .Field("_materialIndex", &MaterialAccessBase::_materialIndex);
}

MaterialAccess::MaterialAccess(platform::Renderer* renderer, unsigned materialSlot)
    : _renderer(renderer), _uiMaterialSlot(materialSlot) {
    if (Invalid()) {
        Log::Warning("MaterialAccess.MaterialAccess: invalid");
    }
}

platform::Material* MaterialAccess::Material() const {
    return CheckedSlot().Material();
}

void MaterialAccess::SetMaterial(platform::Material* material) const {
    CheckedSlot().SetMaterial(material);
}

void MaterialAccess::MakeUnique() {
    if (const platform::Material* material = _bMakeUniqueCalled ? nullptr : Material()) {
        SetMaterial(MaterialHelper::Instantiate(material));
        // Marked only once a copy is in place, so a call on an empty or invalid slot can be
        // repeated later.
        _bMakeUniqueCalled = true;
    }
}

void MaterialAccess::BackupMaterial() {
    // An empty slot leaves an earlier backup untouched.
    if (platform::Material* material = Material()) {
        _materialBackup = material;
    }
}

void MaterialAccess::RestoreMaterial() const {
    if (_materialBackup) {
        SetMaterial(_materialBackup);
    }
}

MaterialAccessBase MaterialAccess::CheckedSlot() const {
    // The warning does not stop the access: the invalid slot then reads as null and ignores
    // writes.
    if (Invalid()) {
        Log::Warning("MaterialAccess invalid");
    }
    return Slot();
}

void MaterialAccess::Describe(platform::TypeBuilder<MaterialAccess>& type) {
    type.Field("_renderer", &MaterialAccess::_renderer)
        .Field("_uiMaterialSlot", &MaterialAccess::_uiMaterialSlot);
}

}
