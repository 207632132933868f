#pragma once

#include "core/event/DelegatesBasicTypes.h"
#include "core/graphics/MaterialAccess.h"
#include "core/graphics/MaterialHelper.h"
#include "core/values/Pair.h"

namespace orvanta {

/// A named group of material slots that one alpha shows, hides or fades, with nothing else needed.
class ObjectVisibility final : public platform::Component {
public:
    enum class EObjectVisibilityMode {
        /// Switches the renderers' objects on and off.
        SceneObject,
        /// Writes the alpha into the slot's own material.
        SourceMaterial,
        /// Shows and fades another material while the alpha is below 1.
        OverrideMaterial,
    };

    using PairERenderModeERenderMode =
        Pair<MaterialHelper::ERenderingMode, MaterialHelper::ERenderingMode>;
    /// Property names, from the slot's material to the override.
    using PropertyMap = std::vector<PairStringString>;

    struct ObjectVisibilityItem {
        std::optional<MaterialAccess> _materialAccess;
        bool _bMaterialAccessMakeUnique = true;
        Shared<platform::Material> _materialOverride;
        bool _bMaterialOverrideMakeUnique = true;
        std::string _sAlphaColorID = "_Color";
        PairFloatFloat _mapAlphaRemap;
        bool _bSetMaterialRenderMode = false;
        /// In both pairs the key applies below 1, and the value from 1 on.
        PairERenderModeERenderMode _pairRenderingModes;
        PairIntInt _pairRenderQueueOffset;
        PropertyMap _mapTextureCopy;
        PropertyMap _mapColorCopy;
        PropertyMap _mapFloatCopy;
        /// The slot's material from before the override was put in.
        Shared<platform::Material> _materialAccessMaterialBackup;

        platform::Material* MaterialAccessMaterialBackup() const {
            return _materialAccessMaterialBackup;
        }

        static void Describe(platform::TypeBuilder<ObjectVisibilityItem>& type);
    };

    const std::string& Name() const { return _sName; }
    DelegatesBasicTypes::DelegateFloatArgument& OnVisibilityChanged() {
        return _onVisibilityChanged;
    }

    float Alpha() const { return _fAlpha; }
    void SetAlpha(float alpha);
    /// Applies and reports even an unchanged value.
    void SetAlphaForce(float alpha);
    EObjectVisibilityMode Mode() const { return _objectVisibilityMode; }
    /// Undoes what the old mode did first.
    void SetMode(EObjectVisibilityMode mode);

    void Show() { SetAlpha(1); }
    void Hide() { SetAlpha(0); }
    void Toggle() { SetAlpha(_fAlpha < 1 ? 1 : 0); }

    void Initialize();
    void ReportState();
    void SetVisibilityModeSceneObject(float alpha);
    void SetVisibilityModeSourceMaterial(float alpha);
    void SetVisibilityModeOverrideMaterial(float alpha);

    static void CopyMaterialParameters(const platform::Material* source, platform::Material* target,
                                       const PropertyMap& mapTextures, const PropertyMap& mapColors,
                                       const PropertyMap& mapFloats);
    /// Not clamped; an empty range changes nothing.
    static float RemapAlpha(float alpha, const PairFloatFloat& range);
    static void SetMaterialAlpha(platform::Material* material, const ObjectVisibilityItem& item,
                                 float alpha);

    void Created() override;

    static void Describe(platform::TypeBuilder<ObjectVisibility>& type);

private:
    void Apply(float alpha);

    bool _bInitialized = false;
    bool _bSetAlphaOnCreate = true;
    std::string _sName = "ObjectVisibilityGroup00";
    EObjectVisibilityMode _objectVisibilityMode = EObjectVisibilityMode::SceneObject;
    float _fAlpha = 1;
    std::vector<ObjectVisibilityItem> _objectVisibilityItems;
    DelegatesBasicTypes::DelegateFloatArgument _onVisibilityChanged;
    FloatArgumentEvent _onVisibilityChangedScene;
};

}
