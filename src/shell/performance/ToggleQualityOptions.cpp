/*
 * Flips costly rendering features at run time and reports the quality level in the log and on
 * screen. Post effects and ambient occlusion act on the current camera, shadows on the lights
 * found in the scene. Multisampling takes several frames, so it runs as a routine on the lifecycle
 * hub. The profile copy and the list of lights are kept between calls, so that a later call can
 * undo an earlier one.
 */
#include "shell/performance/ToggleQualityOptions.h"

#include "content_framework/Elements.h"
#include "core/lifecycle/HelperComponent.h"
#include "input_camera/controller/CameraManager.h"
#include "platform/base/Log.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/render/Quality.h"
#include "platform/render/camera/Camera.h"
#include "platform/render/camera/PostEffects.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/Strings.h"
#include "ui/panels/UILog.h"

#include <algorithm>

namespace orvanta {

using platform::Quality;

namespace {

std::string QualityText() {
    // The level doubles as the index into the list of levels.
    return fmt::format("qualitylevel: {} ({})  aa: {}", Quality::Level(),
                       Quality::Levels()[Quality::Level()].name, Quality::Settings().antiAliasing);
}

void ShowOnScreen(const std::string& text) {
    if (auto* screenLog = UILog::Instance()) {
        screenLog->Log(text);
    }
}

platform::PostEffects* CurrentEffects() {
    const platform::Camera* camera = CameraManager::CurrentCamera();
    return camera ? camera->Owner().GetComponent<platform::PostEffects>() : nullptr;
}

}

void ToggleQualityOptions::PrintInfo() {
    const std::string text = QualityText() + "\n";
    Log::Info(text);
    ShowOnScreen(text);
}

// The switch runs on the lifecycle hub: switching the cameras off may switch this object off too,
// which would leave them off for good.
void ToggleQualityOptions::ToggleQuality() {
    if (HelperComponent* hub = HelperComponent::Instance()) {
        hub->StartRoutine(SwitchAntiAliasing());
    }
}

void ToggleQualityOptions::TogglePost() {
    if (platform::PostEffects* effects = CurrentEffects()) {
        effects->SetEnabled(!effects->Enabled());
        Log::Info("post enabled: {}", platform::Strings::FromBool(effects->Enabled()));
    }
}

void ToggleQualityOptions::ToggleAO() {
    platform::PostEffects* effects = CurrentEffects();
    if (!effects || !effects->Profile()) {
        return;
    }
    // The ambient occlusion is flipped in a copy, so the profile that the camera came with keeps
    // its own setting. On the next call the copy is already in place and is flipped directly; if
    // another profile has been set meanwhile, that one is copied afresh.
    if (effects->Profile() != _profile) {
        _profile = effects->Profile()->Clone();
        effects->SetProfile(_profile);
    }
    _profile->SetAmbientOcclusion(!_profile->AmbientOcclusion());
}

void ToggleQualityOptions::ToggleShadows() {
    // Entries whose light is gone are dropped first, so the list does not grow with lights of
    // scenes that were left.
    std::erase_if(_lights, [](const LightItem& item) { return !item.Light; });
    for (platform::Light* light : platform::FindComponents<platform::Light>()) {
        const auto known = std::ranges::find_if(
            _lights, [&](const LightItem& item) { return item.Light == light; });
        // The shadow type is noted only when a light is first seen, before it is changed below.
        // The reference is used up within this round, as adding the next light may move the list's
        // elements.
        const LightItem& item = known != _lights.end()
                                    ? *known
                                    : _lights.emplace_back(LightItem{light, light->Shadows()});
        // Each light is flipped by its own state: one with soft shadows goes to none and then back
        // to soft. One that had none when first seen has none to return to and stays without.
        light->SetShadows(light->Shadows() == platform::LightShadows::None
                              ? item.Shadows
                              : platform::LightShadows::None);
    }
}

// Static, with the camera list held in the routine itself, so nothing here depends on the
// component after a wait.
Routine ToggleQualityOptions::SwitchAntiAliasing() {
    constexpr int kSamples = 8;
    std::vector<Ref<platform::Camera>> cameras;
    for (platform::Camera* camera : platform::FindComponents<platform::Camera>()) {
        cameras.emplace_back(camera)->Owner().SetActive(false);
    }
    // Lets a frame pass with the cameras off before the sample count changes; the wait further
    // down does the same before they return.
    co_await NextFrame();

    int& samples = Quality::Settings().antiAliasing;
    // Any count other than 0 goes to 0, and 0 goes to 8. A level that starts with 4 samples
    // therefore runs 4, 0, 8, 0.
    samples = samples == 0 ? kSamples : 0;
    Log::Info("qualitylevel: {} aa: {}", Quality::Level(), samples);
    ShowOnScreen(QualityText());
    co_await NextFrame();

    // Goes by the list made at the start, so objects that this routine did not switch off are not
    // switched on.
    for (platform::Camera* camera : cameras) {
        Elements::SetActive(camera, true);
    }
}

void ToggleQualityOptions::Describe(platform::TypeBuilder<ToggleQualityOptions>& type) {
    type.Handler("PrintInfo", &ToggleQualityOptions::PrintInfo)
        .Handler("ToggleQuality", &ToggleQualityOptions::ToggleQuality)
        .Handler("TogglePost", &ToggleQualityOptions::TogglePost)
        .Handler("ToggleAO", &ToggleQualityOptions::ToggleAO)
        .Handler("ToggleShadows", &ToggleQualityOptions::ToggleShadows);
}

}
