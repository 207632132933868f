/*
 * Puts a scrolling copy of one material on a renderer's slot while active, and another material
 * while inactive. SetActive picks the material and enables or disables the component, and
 * AfterUpdate moves the copy's texture offset. The copy, its starting offset and the property
 * identifier are made together in MaterialOnInstance, so AfterUpdate does nothing before that has
 * run.
 */
#include "energy/indicators/Machine_Animation_ScrollUVs.h"

#include "core/graphics/MaterialAccess.h"
#include "core/graphics/MaterialHelper.h"
#include "platform/base/Log.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"

namespace orvanta {

void Machine_Animation_ScrollUVs::SetActive(BoolEnum active) {
    if (std::exchange(_active, active) == active) {
        return;
    }
    // Unset leaves the renderer's material as it is and only disables the component.
    if (active != BoolEnum::Unset) {
        SetMaterialRenderer(active == BoolEnum::True ? MaterialOnInstance() : _materialOff.Get());
    }
    SetEnabled(active == BoolEnum::True);
}

platform::Material* Machine_Animation_ScrollUVs::MaterialOnInstance() {
    if (!_materialOnInstance && _materialOn) {
        // Scrolling changes the copy, so other users of the on-material stand still. A later
        // change of textureName has no effect, as the identifier is read only here.
        _materialOnInstance = MaterialHelper::Instantiate(_materialOn.Get());
        _shaderProperty = platform::PropertyId(textureName).Value();
        _uvOffset = _materialOnInstance->TextureOffset(platform::PropertyId(_shaderProperty));
    }
    return _materialOnInstance;
}

void Machine_Animation_ScrollUVs::SetMaterialRenderer(platform::Material* material) {
    if (!_renderer) {
        _renderer = Owner().GetComponent<platform::Renderer>();
    }
    const MaterialAccessBase slot(_renderer, materialIndex);
    if (!slot.IsValid()) {
        return Log::Warning("[Machine_Animation_ScrollUVs.MaterialRenderer] Invalid. name: {}",
                            Owner().Name());
    }
    slot.SetMaterial(material);
}

void Machine_Animation_ScrollUVs::FirstUpdate() {
    if (_active == BoolEnum::Unset) {
        SetActive(BoolEnum::True);
    }
}

void Machine_Animation_ScrollUVs::AfterUpdate() {
    // In seconds. A longer frame counts as this much, so a stall does not make the texture jump:
    // at a rate of 1, a frame of 0.5 s moves it by 0.03.
    constexpr float kLongestStep = 0.03f;
    if (_active != BoolEnum::True || !_materialOnInstance) {
        return;
    }
    // The texture repeats, and an offset that grew for days would lose its fraction.
    _uvOffset += uvAnimationRate * std::min(platform::Time::Delta(), kLongestStep);
    // Truncation goes toward zero and so serves both directions: 1.02 becomes 0.02, and -1.02
    // becomes -0.02.
    _uvOffset -= glm::trunc(_uvOffset);
    _materialOnInstance->SetTextureOffset(platform::PropertyId(_shaderProperty), _uvOffset);
}

void Machine_Animation_ScrollUVs::Describe(
    platform::TypeBuilder<Machine_Animation_ScrollUVs>& type) {
    using Self = Machine_Animation_ScrollUVs;
    type.Field("_materialOn", &Self::_materialOn)
        .Field("_materialOff", &Self::_materialOff)
        .Field("materialIndex", &Self::materialIndex)
        .Field("uvAnimationRate", &Self::uvAnimationRate)
        .Field("textureName", &Self::textureName)
        .Field("_renderer", &Self::_renderer)
        .Property("Active", &Self::Active, &Self::SetActive)
        .Handler("MaterialRenderer", &Self::SetMaterialRenderer);
}

}
