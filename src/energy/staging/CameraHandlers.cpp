/*
 * Offers three small camera controls to the scene: an orbit preset picked by index, the active
 * state of the camera tool and a logged depth reading. Each checks that what it needs is there and
 * otherwise does nothing.
 */
#include "energy/staging/CameraHandlers.h"

#include "content_framework/tools/ToolCamera.h"
#include "content_framework/tools/ToolManager.h"
#include "input_camera/controller/CameraManager.h"
#include "input_camera/orbit/CameraOrbit.h"
#include "input_camera/orbit/CameraOrbitPreset.h"
#include "platform/base/Log.h"
#include "platform/reflect/TypeBuilder.h"
#include "rendering/picking/DepthCamera.h"

namespace orvanta {

void SwitchCameraOrbitPreset::SetPreset(int id) {
    if (cam && id >= 0 && id < std::ssize(presets)) {
        cam->SetOrbitPreset(presets[id]);
    }
}

void SwitchCameraOrbitPreset::Update() {
    // The exchange stores the new index before the comparison, so a change is acted on once, even
    // if the index is out of range. Going from 0 to 2 cuts to preset 2 in this frame, and the next
    // frame compares 2 with 2.
    if (std::exchange(previousPreset, newPreset) != newPreset) {
        SetPreset(newPreset);
    }
}

void SwitchCameraOrbitPreset::Describe(platform::TypeBuilder<SwitchCameraOrbitPreset>& type) {
    type.Field("cam", &SwitchCameraOrbitPreset::cam)
        .Field("presets", &SwitchCameraOrbitPreset::presets)
        .Field("newPreset", &SwitchCameraOrbitPreset::newPreset)
        .Handler("SetPreset", &SwitchCameraOrbitPreset::SetPreset);
}

ToolCamera* ToolCameraInterface::Tool() {
    const ToolManager* tools = ToolManager::Instance();
    // Null when there is no manager, so callers must test the result as SetActive does.
    return tools ? tools->GetTool<ToolCamera>() : nullptr;
}

void ToolCameraInterface::SetActive(bool active) {
    if (ToolCamera* tool = Tool()) {
        tool->SetActive(active);
    }
}

void ToolCameraInterface::Describe(platform::TypeBuilder<ToolCameraInterface>& type) {
    type.Property("Tool", &ToolCameraInterface::Tool)
        .Handler("Active", &ToolCameraInterface::SetActive);
}

void FetchDepth::Fetch() {
    DepthCamera* depth = DepthCamera::Instance();
    platform::Camera* camera = CameraManager::CurrentCamera();
    if (depth && camera) {
        Log::Info("[FetchDepth.Fetch] depth: {}", depth->GetDepth(*camera, {}));
    }
}

void FetchDepth::Describe(platform::TypeBuilder<FetchDepth>& type) {
    type.Handler("Fetch", &FetchDepth::Fetch);
}

}
