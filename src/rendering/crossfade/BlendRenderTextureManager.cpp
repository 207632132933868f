/*
 * Runs fades in one of two modes. In multi mode a stack of views is mixed on a separate image
 * effects camera that replaces the current one; in single mode one effect sits on the current
 * camera itself. An update first finishes complete fades, then has the views drawn, then moves the
 * blend values on, so a fade that reaches 1 is shown before a later update ends it. Listeners may
 * call back into the manager, so items leave its fields before their finish listeners run.
 */
#include "rendering/crossfade/BlendRenderTextureManager.h"

#include "core/graphics/CameraHelper.h"
#include "input_camera/controller/CameraManager.h"
#include "platform/reflect/TypeBuilder.h"

namespace orvanta {

using namespace platform;

namespace {

constexpr float kImageEffectsDepth = 10;

// The listener comes first, while the item still has its camera and texture. Dispose also clears
// the callback.
void Finish(BlendItem& item) {
    item.FireOnBlendFinished();
    item.Dispose();
}

}

Camera& BlendRenderTextureManager::CameraImageEffects() {
    if (!_cameraImageEffects && !_madeCameraImageEffects) {
        _madeCameraImageEffects = &SceneObject::Create("CameraImageEffect").AddComponent<Camera>();
        _madeCameraImageEffects->SetDepth(kImageEffectsDepth);
        _madeCameraImageEffects->SetAllowHdr(true);
        _madeCameraImageEffects->SetCullingMask(0);
        _madeCameraImageEffects->SetClearMode(ClearMode::SolidColor);
    }
    // Wiring may empty the field at any time: the camera made for it serves again.
    if (!_cameraImageEffects) {
        _cameraImageEffects = _madeCameraImageEffects;
    }
    return *_cameraImageEffects;
}

void BlendRenderTextureManager::AddBlendItem(float duration, BlendItem::Notice preRender,
                                             BlendItem::Notice postRender,
                                             BlendItem::Notice finished) {
    SwitchMode(EBlendRenderTextureMode::Multi);
    Camera* current = CameraManager::CurrentCamera();
    // The mode has been switched by now, so fades of the other mode have ended even when no camera
    // is found.
    if (!current) {
        return;
    }
    if (_blendItems.empty()) {
        // A stack starts with a base view of the current scene, drawn at once and set to 1, so
        // that the image effects camera has a picture under the first fade before the next update.
        const auto base = std::make_shared<BlendItemMulti>(*current, CameraImageEffects(), duration,
                                                           nullptr, nullptr, nullptr);
        CameraHelper::RenderCameraToRenderTexture(*current, base->RenderTexture());
        base->SetBlendValue(1);
        _blendItems.push_back(base);
    }
    _blendItems.push_back(std::make_shared<BlendItemMulti>(*current, CameraImageEffects(), duration,
                                                           preRender, postRender, finished));
    SwitchPrimaryCamera(&CameraImageEffects());
}

void BlendRenderTextureManager::AddBlendItem(
    float duration, BlendItemSingle::DelegateBlendItemSingleHelperArgument render,
    BlendItem::Notice finished) {
    SwitchMode(EBlendRenderTextureMode::Single);
    // A finish listener may start a new single fade, so this repeats until the slot stays empty.
    while (_blendItemSingle) {
        DisposeBlendItem();
    }
    if (Camera* current = CameraManager::CurrentCamera()) {
        _blendItemSingle = std::make_shared<BlendItemSingle>(*current, duration, render, finished);
    }
}

void BlendRenderTextureManager::SwitchMode(EBlendRenderTextureMode mode) {
    if (mode == _mode) {
        return;
    }
    if (_mode != EBlendRenderTextureMode::Single) {
        DisposeBlendItems();
    }
    if (_mode != EBlendRenderTextureMode::Multi) {
        DisposeBlendItem();
    }
    _mode = mode;
}

void BlendRenderTextureManager::DisposeBlendItem() {
    if (const auto item = std::exchange(_blendItemSingle, nullptr)) {
        Finish(*item);
    }
}

void BlendRenderTextureManager::DisposeBlendItems() {
    FinishOldest(_blendItems.size());
    SwitchPrimaryCamera(CameraManager::CurrentCamera());
}

void BlendRenderTextureManager::SwitchPrimaryCamera(const Camera* camera) {
    // CameraImageEffects() fills the field before the argument is compared with it, so a null
    // camera turns the image effects off.
    CameraImageEffects().Owner().SetActive(camera == _cameraImageEffects);
    if (Camera* current = CameraManager::CurrentCamera()) {
        current->SetEnabled(camera == current);
    }
}

void BlendRenderTextureManager::Deactivated() {
    // Nothing renders the views while the manager is off: its fades end now, with their listeners
    // told, and the current camera shows the scene again.
    if (!_blendItems.empty()) {
        // For an empty stack, DisposeBlendItems could create the image effects camera just to
        // switch it off, hence the check.
        DisposeBlendItems();
    }
    DisposeBlendItem();
}

void BlendRenderTextureManager::Update() {
    if (_mode == EBlendRenderTextureMode::Single) {
        UpdateSingle();
    } else {
        UpdateMulti();
    }
}

void BlendRenderTextureManager::UpdateSingle() {
    const auto item = _blendItemSingle;
    // A fade whose effect is gone also ends here, as BlendValue then gives 1.
    if (item && item->BlendValue() >= 1) {
        DisposeBlendItem();
    } else if (item) {
        item->FireOnRender();
        item->SetBlendValue(item->Progress());
    }
}

void BlendRenderTextureManager::UpdateMulti() {
    // What lies under a complete view cannot be seen; a complete top view is the scene itself.
    for (std::size_t count = _blendItems.size(); count > 0; --count) {
        if (_blendItems[count - 1]->BlendValue() >= 1) {
            // With views at 1, 0.4 and 0 the search stops at count 1 and finishes none. With 1, 1
            // and 0.4 it stops at count 2 and finishes the first. With a complete top view it
            // finishes the whole stack.
            FinishOldest(count == _blendItems.size() ? count : count - 1);
            break;
        }
    }

    // A copy, since listeners may finish or add views during these loops. A disposed item has no
    // camera and is not drawn.
    const auto items = _blendItems;
    for (const auto& item : items) {
        item->FireOnPreRender();
        if (item->Camera()) {
            CameraHelper::RenderCameraToRenderTexture(*item->Camera(), item->RenderTexture());
        }
    }
    // Every view has its scene back before any fade moves on.
    for (const auto& item : items) {
        item->FireOnPostRender();
    }
    for (const auto& item : items) {
        // The oldest view stays at 1 because no other view lies under it.
        item->SetBlendValue(item == items.front() ? 1 : item->Progress());
    }
    if (_blendItems.empty()) {
        SwitchPrimaryCamera(CameraManager::CurrentCamera());
    }
}

void BlendRenderTextureManager::FinishOldest(std::size_t count) {
    const std::vector finished(_blendItems.begin(), _blendItems.begin() + count);
    _blendItems.erase(_blendItems.begin(), _blendItems.begin() + count);
    for (const auto& item : finished) {
        Finish(*item);
    }
}

void BlendRenderTextureManager::Describe(TypeBuilder<BlendRenderTextureManager>& type) {
    using Self = BlendRenderTextureManager;
    type.Field("_cameraImageEffects", &Self::_cameraImageEffects)
        .Handler("SwitchMode", &Self::SwitchMode)
        .Handler("DisposeBlendItem", &Self::DisposeBlendItem)
        .Handler("DisposeBlendItems", &Self::DisposeBlendItems)
        .Handler("SwitchPrimaryCamera", &Self::SwitchPrimaryCamera);
}

}
