#pragma once

#include "core/lifecycle/ResolutionExtended.h"
#include "platform/ui/controls/Toggle.h"
#include "ui/controls/UIDropDownExtended.h"

#include <string>
#include <utility>
#include <vector>

namespace orvanta {

/// Collects the graphics choices that the platform allows, and applies them all with one button,
/// which is interactable while there are unapplied changes.
class UIPanelPreferencesGraphics final : public platform::Component {
public:
    void PreferencesGraphicsApply();

    void FirstUpdate() override;
    void Removed() override;

    static void Describe(platform::TypeBuilder<UIPanelPreferencesGraphics>& type);

private:
    // Each answers its control if the scene has it and the platform allows the choice.
    UIDropDownExtended* QualityControl() const;
    UIDropDownExtended* ResolutionControl() const;
    platform::Toggle* FullscreenControl() const;
    platform::Toggle* AutoRotationControl() const;

    void InitializeQuality();
    void RegisterQuality();
    void UnregisterQuality();
    void SetQuality(int level);
    void InitializeResolutions();
    void RegisterResolution();
    void UnregisterResolution();
    void SetResolution(platform::Resolution resolution);
    void InitializeFullscreen();
    void RegisterFullscreen();
    void UnregisterFullscreen();
    void SetFullscreen(bool fullscreen);
    void InitializeAutoRotation();
    void RegisterAutoRotation();
    void UnregisterAutoRotation();
    void SetAutoRotation(bool autoRotation);
    platform::Resolution ChosenResolution() const;
    void CheckHide();
    void Applyable(bool applyable);
    /// Follows the screen, which both the resolution and the full-screen rows show.
    void ListenToScreen(bool listen);

    void HandleUIValueChanged();
    void HandleQualityLevelChanged(platform::Object* sender, int level);
    void HandleResolutionChanged(platform::Object* sender, const ResolutionExtended& resolution);

    Ref<platform::Button> _uiButtonApply;
    Ref<platform::SceneObject> _goPanelGraphics;
    Ref<UIDropDownExtended> _uiDropDownExtendedGraphicsResolution;
    Ref<platform::SceneObject> _goGraphicsResolution;
    Ref<platform::Toggle> _uiToggleGraphicsFullscreen;
    Ref<platform::SceneObject> _goGraphicsFullscreen;
    Ref<UIDropDownExtended> _uiDropDownExtendedGraphicsQuality;
    Ref<platform::SceneObject> _goGraphicsQuality;
    Ref<platform::Toggle> _uiToggleGraphicsAutoRotation;
    Ref<platform::SceneObject> _goGraphicsAutoRotation;
    /// By option text, in the order they were added.
    std::vector<std::pair<std::string, platform::Resolution>> _resolutionMap;
};

}
