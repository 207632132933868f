/*
 * Applies one alpha to a group of material slots by switching objects, fading their own materials
 * or swapping in another material. SetAlpha drops unchanged values and passes the rest to
 * SetAlphaForce, which prepares the items once, stores the alpha, applies it and then reports it.
 * Apply picks the method for the current mode. SetMode uses Apply as well, to undo the old mode at
 * alpha 1 before the new one takes over.
 */
#include "rendering/visibility/ObjectVisibility.h"

#include "platform/base/Log.h"
#include "platform/math/Scalar.h"
#include "platform/scene/SceneObject.h"

namespace orvanta {

using namespace platform;
using Item = ObjectVisibility::ObjectVisibilityItem;

namespace {

/// Answers the remapped alpha.
float WriteAlpha(Material& material, const Item& item, float alpha) {
    alpha = ObjectVisibility::RemapAlpha(alpha, item._mapAlphaRemap);
    // Reads the colour back first so that only its alpha changes and the red, green and blue stay.
    material.SetColor(item._sAlphaColorID, material.GetColor(item._sAlphaColorID).WithAlpha(alpha));
    return alpha;
}

// Puts the override into the slot on the first step below 1 and only fades it on later ones.
void ShowOverride(Item& item, float alpha) {
    MaterialAccess& slot = *item._materialAccess;
    // Without this test, a fade from 0.5 to 0.3 would back up the override itself and the original
    // would be lost.
    if (slot.Material() != item._materialOverride) {
        slot.BackupMaterial();
        // Must come before SetMaterial; RemoveOverride compares against this copy later.
        item._materialAccessMaterialBackup = slot.Material();
        slot.SetMaterial(item._materialOverride);
    }
    if (Material* shown = slot.Material()) {
        WriteAlpha(*shown, item, alpha);
    }
}

void RemoveOverride(const Item& item) {
    const MaterialAccess& slot = *item._materialAccess;
    // The slot may not show the override, either because no fade has begun or because something
    // else replaced the material. Both are left alone.
    if (slot.Material() != item._materialOverride) {
        return;
    }
    slot.RestoreMaterial();
    // If the slot's own restore brought back something else, the item's backup decides.
    if (slot.Material() != item.MaterialAccessMaterialBackup()) {
        Log::Info(
            "SetVisibilityModeOverrideMaterial: material access material was not the same as "
            "before hide");
        slot.SetMaterial(item.MaterialAccessMaterialBackup());
    }
}

}

void ObjectVisibility::SetAlpha(float alpha) {
    if (alpha != _fAlpha) {
        SetAlphaForce(alpha);
    }
}

void ObjectVisibility::SetAlphaForce(float alpha) {
    // Comes before Apply so that alpha is written into the unique copies, where the items ask for
    // them, and not into shared materials.
    Initialize();
    _fAlpha = alpha;
    Apply(alpha);
    ReportState();
}

void ObjectVisibility::SetMode(EObjectVisibilityMode mode) {
    if (mode == _objectVisibilityMode) {
        return;
    }
    // Alpha 1 is the undone state of each mode: objects active, source alpha at its full value,
    // override taken out. _fAlpha is untouched, so a group at 0.4 carries on at 0.4 in the new
    // mode.
    Apply(1);
    _objectVisibilityMode = mode;
    SetAlphaForce(_fAlpha);
}

// Runs once. The mode at that first call decides which materials are copied, and a later SetMode
// does not repeat it.
void ObjectVisibility::Initialize() {
    if (std::exchange(_bInitialized, true)) {
        return;
    }
    const bool overrides = Mode() == EObjectVisibilityMode::OverrideMaterial;
    const bool changesMaterials = overrides || Mode() == EObjectVisibilityMode::SourceMaterial;
    for (Item& item : _objectVisibilityItems) {
        if (changesMaterials && item._bMaterialAccessMakeUnique && item._materialAccess) {
            item._materialAccess->MakeUnique();
        }
        if (overrides && item._bMaterialOverrideMakeUnique) {
            item._materialOverride = MaterialHelper::Instantiate(item._materialOverride);
        }
        if (item._materialAccess) {
            // Follows the copying above, so that parameters go into the override's instance when
            // one was just made.
            CopyMaterialParameters(item._materialAccess->Material(), item._materialOverride,
                                   item._mapTextureCopy, item._mapColorCopy, item._mapFloatCopy);
        }
    }
}

void ObjectVisibility::ReportState() {
    // Both events get this value, even if a listener of the first one changes the alpha.
    const float alpha = _fAlpha;
    _onVisibilityChanged.Raise(this, alpha);
    _onVisibilityChangedScene.Raise(alpha);
}

void ObjectVisibility::SetVisibilityModeSceneObject(float alpha) {
    // The hooks of an object switched on or off may change the items.
    std::vector<Ref<SceneObject>> objects;
    for (const Item& item : _objectVisibilityItems) {
        if (item._materialAccess && item._materialAccess->Renderer()) {
            objects.emplace_back(&item._materialAccess->Renderer()->Owner());
        }
    }
    for (SceneObject* object : objects) {
        // The references were filled from live objects, so an empty one here means that an earlier
        // switch removed its object.
        if (object) {
            // There is no fading in this mode: 0.01 still shows the object in full and only 0 or
            // less hides it.
            object->SetActive(alpha > 0);
        }
    }
}

void ObjectVisibility::SetVisibilityModeSourceMaterial(float alpha) {
    for (const Item& item : _objectVisibilityItems) {
        if (item._materialAccess) {
            SetMaterialAlpha(item._materialAccess->Material(), item, alpha);
        }
    }
}

void ObjectVisibility::SetVisibilityModeOverrideMaterial(float alpha) {
    for (Item& item : _objectVisibilityItems) {
        if (!item._materialAccess || !item._materialOverride) {
            continue;
        }
        // Goes by the alpha before remapping, so the override leaves at 1 whatever range the item
        // has.
        if (alpha < 1) {
            ShowOverride(item, alpha);
        } else {
            RemoveOverride(item);
        }
    }
}

void ObjectVisibility::CopyMaterialParameters(const Material* source, Material* target,
                                              const PropertyMap& mapTextures,
                                              const PropertyMap& mapColors,
                                              const PropertyMap& mapFloats) {
    if (!source || !target) {
        return;
    }
    // In all three maps the key names the property read from the source and the value the one
    // written on the target.
    for (const PairStringString& names : mapTextures) {
        target->SetTexture(names.Value(), source->GetTexture(names.Key()));
        target->SetTextureOffset(names.Value(), source->TextureOffset(names.Key()));
        target->SetTextureScale(names.Value(), source->TextureScale(names.Key()));
    }
    for (const PairStringString& names : mapColors) {
        target->SetColor(names.Value(), source->GetColor(names.Key()));
    }
    for (const PairStringString& names : mapFloats) {
        target->SetFloat(names.Value(), source->GetFloat(names.Key()));
    }
}

float ObjectVisibility::RemapAlpha(float alpha, const PairFloatFloat& range) {
    // A range from 0.2 to 0.8 turns 0.25 into 0.35. Equal ends would give the same result for any
    // alpha, so they count as no remapping.
    return range.Key() == range.Value() ? alpha : LerpUnclamped(range.Key(), range.Value(), alpha);
}

void ObjectVisibility::SetMaterialAlpha(Material* material, const Item& item, float alpha) {
    if (!material) {
        return;
    }
    // Judged after remapping: with a range from 0 to 0.5, alpha 1 is written as 0.5 and the
    // material keeps its faded mode.
    const bool faded = WriteAlpha(*material, item, alpha) < 1;
    const auto pick = [faded](const auto& pair) { return faded ? pair.Key() : pair.Value(); };
    if (item._bSetMaterialRenderMode) {
        MaterialHelper::SetRenderMode(material, pick(item._pairRenderingModes),
                                      pick(item._pairRenderQueueOffset));
    }
}

void ObjectVisibility::Created() {
    if (_bSetAlphaOnCreate) {
        // Uses the forced form because the stored alpha equals itself, and SetAlpha would drop it.
        SetAlphaForce(_fAlpha);
    }
}

// Neither stores nor reports the alpha, which is what lets SetMode pass 1 without listeners
// noticing.
void ObjectVisibility::Apply(float alpha) {
    switch (_objectVisibilityMode) {
        case EObjectVisibilityMode::SceneObject:
            return SetVisibilityModeSceneObject(alpha);
        case EObjectVisibilityMode::SourceMaterial:
            return SetVisibilityModeSourceMaterial(alpha);
        case EObjectVisibilityMode::OverrideMaterial:
            return SetVisibilityModeOverrideMaterial(alpha);
    }
}

void ObjectVisibility::ObjectVisibilityItem::Describe(TypeBuilder<Item>& type) {
    // The material backup is left out, as it is working state that ShowOverride fills.
    type.Field("_materialAccess", &Item::_materialAccess)
        .Field("_bMaterialAccessMakeUnique", &Item::_bMaterialAccessMakeUnique)
        .Field("_materialOverride", &Item::_materialOverride)
        .Field("_bMaterialOverrideMakeUnique", &Item::_bMaterialOverrideMakeUnique)
        .Field("_sAlphaColorID", &Item::_sAlphaColorID)
        .Field("_mapAlphaRemap", &Item::_mapAlphaRemap)
        .Field("_bSetMaterialRenderMode", &Item::_bSetMaterialRenderMode)
        .Field("_pairRenderingModes", &Item::_pairRenderingModes)
        .Field("_pairRenderQueueOffset", &Item::_pairRenderQueueOffset)
        .Field("_mapTextureCopy", &Item::_mapTextureCopy)
        .Field("_mapColorCopy", &Item::_mapColorCopy)
        .Field("_mapFloatCopy", &Item::_mapFloatCopy);
}

void ObjectVisibility::Describe(TypeBuilder<ObjectVisibility>& type) {
    using Self = ObjectVisibility;
    // Alpha and AlphaForce read the same value; they differ in that writing the second applies it
    // even when unchanged.
    type.Field("_bSetAlphaOnCreate", &Self::_bSetAlphaOnCreate)
        .Field("_sName", &Self::_sName)
        .Field("_objectVisibilityMode", &Self::_objectVisibilityMode)
        .Field("_fAlpha", &Self::_fAlpha)
        .Field("_objectVisibilityItems", &Self::_objectVisibilityItems)
        .Field("_onVisibilityChangedScene", &Self::_onVisibilityChangedScene)
        .Property("Name", &Self::Name)
        .Property("Alpha", &Self::Alpha, &Self::SetAlpha)
        .Property("AlphaForce", &Self::Alpha, &Self::SetAlphaForce)
        .Property("Mode", &Self::Mode, &Self::SetMode)
        .Handler("SetAlpha", &Self::SetAlpha)
        .Handler("Show", &Self::Show)
        .Handler("Hide", &Self::Hide)
        .Handler("Toggle", &Self::Toggle);
}

}
