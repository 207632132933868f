#pragma once

#include "core/lifecycle/SingletonComponent.h"
#include "rendering/crossfade/BlendItem.h"

namespace orvanta {

/// Fades from one live view of the scene to another. Listeners decide what a view shows by changing
/// the scene around its render. While no stack of views runs, it keeps the current camera enabled.
class BlendRenderTextureManager final
    : public SingletonComponentNullableNonPersistent<BlendRenderTextureManager> {
public:
    enum class EBlendRenderTextureMode { Unset, Single, Multi };

    /// Shows the stack of views in place of the current camera. Made on first use.
    platform::Camera& CameraImageEffects();
    /// Oldest first.
    const std::vector<std::shared_ptr<BlendItemMulti>>& BlendItems() const { return _blendItems; }

    /// Fades a view in over the running ones. Neither form does anything without a current camera.
    void AddBlendItem(float duration, BlendItem::Notice preRender, BlendItem::Notice postRender,
                      BlendItem::Notice finished);
    /// Fades a view in over the camera's own image, after finishing a running fade.
    void AddBlendItem(float duration, BlendItemSingle::DelegateBlendItemSingleHelperArgument render,
                      BlendItem::Notice finished);

    /// Finishes the fades of the mode that is left.
    void SwitchMode(EBlendRenderTextureMode mode);
    void DisposeBlendItem();
    void DisposeBlendItems();
    void SwitchPrimaryCamera(const platform::Camera* camera);

    void Created() override { SingletonComponentHelper::IsValidSingleton(Instance(), this); }
    void Update() override;
    void Deactivated() override;

    static void Describe(platform::TypeBuilder<BlendRenderTextureManager>& type);

private:
    void UpdateSingle();
    void UpdateMulti();
    void FinishOldest(std::size_t count);

    Ref<platform::Camera> _cameraImageEffects;
    /// The camera that the manager made for the field, which it keeps when the field is emptied.
    Ref<platform::Camera> _madeCameraImageEffects;
    /// Shared, because a listener may finish the very fade that called it.
    std::vector<std::shared_ptr<BlendItemMulti>> _blendItems;
    std::shared_ptr<BlendItemSingle> _blendItemSingle;
    EBlendRenderTextureMode _mode = EBlendRenderTextureMode::Unset;
};

}
