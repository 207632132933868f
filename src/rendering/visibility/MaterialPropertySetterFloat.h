#pragma once

#include "core/graphics/MaterialHelper.h"
#include "rendering/material/MaterialSelecter.h"

namespace orvanta {

/// Something done to a fading material after its value has been written.
class MaterialPropertySetterFloat {
public:
    virtual ~MaterialPropertySetterFloat() = default;

    virtual void Set(platform::Material* material, const MaterialSelections& references,
                     float value) const = 0;
};

/// Chooses between two render queues as the value passes 1.
class MaterialPropertySetterFloatRenderOrder final : public MaterialPropertySetterFloat {
public:
    void Set(platform::Material* material, const MaterialSelections&, float value) const override;

    int RenderQueueOpaque = 0;
    int RenderQueueTransparent = 0;
};

/// Chooses between two render modes, each with a queue offset, as the value passes 1.
class MaterialPropertySetterFloatRenderType final : public MaterialPropertySetterFloat {
public:
    void Set(platform::Material* material, const MaterialSelections&, float value) const override;

    MaterialHelper::ERenderingMode RenderTypeOpaque{};
    MaterialHelper::ERenderingMode RenderTypeTransparent{};
    int RenderQueueOpaque = 0;
    int RenderQueueTransparent = 0;
};

/// Keeps the renderers' objects active while the value is above 0.
class MaterialPropertySetterFloatSetActiveSceneObject final : public MaterialPropertySetterFloat {
public:
    void Set(platform::Material*, const MaterialSelections& references, float value) const override;
};

/// Shows the fading material below 1, and the one that was selected at 1.
class MaterialPropertySetterFloatSwapMaterial final : public MaterialPropertySetterFloat {
public:
    void Set(platform::Material* material, const MaterialSelections& references,
             float value) const override;
};

}
