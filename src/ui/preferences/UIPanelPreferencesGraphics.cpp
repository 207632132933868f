/*
 * Fills the graphics controls from the present screen and quality setting, and hides a setting's
 * row where GraphicsHelper does not allow the change. User input is at first just noted: it
 * enables the apply button, and PreferencesGraphicsApply later reads the controls and passes the
 * settings on together. Changes from outside come back through the quality and screen events,
 * which set the controls anew. Initialize methods prepare rows and options, Register methods
 * connect the events, and options must be filled before a value is selected.
 */
#include "ui/preferences/UIPanelPreferencesGraphics.h"

#include "content_framework/Elements.h"
#include "content_framework/localisation/LocalisationManager.h"
#include "core/graphics/GraphicsHelper.h"
#include "core/lifecycle/ScreenManager.h"
#include "platform/base/Log.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/render/Quality.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/Strings.h"

#include <algorithm>

namespace orvanta {

namespace {

using platform::Screen;
using Self = UIPanelPreferencesGraphics;

std::string OptionText(platform::Resolution resolution) {
    return GraphicsHelper::FormatResolution(resolution, "\u02e3");
}

/// The text "QUALITY_NAME" of the current language, or else the name itself.
std::string QualityName(const platform::QualityLevel& level) {
    const std::string name(level.name);
    const LocalisationManager* manager = LocalisationManager::Instance();
    const LocalisationLanguage* language = manager ? manager->Language() : nullptr;
    // A level named High is looked up as QUALITY_HIGH; value_or covers a language without that
    // text.
    return language
               ? language->GetText("QUALITY_" + platform::Strings::ToUpper(name)).value_or(name)
               : name;
}

}

// Null where the quality may not be changed, and also where no dropdown is assigned; callers treat
// both alike. The three getters below work the same way.
UIDropDownExtended* Self::QualityControl() const {
    return GraphicsHelper::CanChangeGraphicsQuality() ? _uiDropDownExtendedGraphicsQuality
                                                      : nullptr;
}

// Depends on the present screen mode, so the answer can differ after a switch to or from full
// screen.
UIDropDownExtended* Self::ResolutionControl() const {
    return GraphicsHelper::CanChangeGraphicsResolution(Screen::FullScreen())
               ? _uiDropDownExtendedGraphicsResolution
               : nullptr;
}

platform::Toggle* Self::FullscreenControl() const {
    return GraphicsHelper::CanChangeGraphicsFullscreen() ? _uiToggleGraphicsFullscreen : nullptr;
}

platform::Toggle* Self::AutoRotationControl() const {
    return GraphicsHelper::CanChangeGraphicsDeviceOrientation() ? _uiToggleGraphicsAutoRotation
                                                                : nullptr;
}

void Self::FirstUpdate() {
    InitializeQuality();
    RegisterQuality();
    SetQuality(platform::Quality::Level());
    InitializeResolutions();
    RegisterResolution();
    InitializeFullscreen();
    RegisterFullscreen();
    // Called directly to show the present screen without waiting for an event; it fills the
    // resolution list again and then selects the size in use.
    HandleResolutionChanged(this, {Screen::Width(), Screen::Height(), Screen::FullScreen()});
    InitializeAutoRotation();
    RegisterAutoRotation();
    SetAutoRotation(true);
    if (_uiButtonApply) {
        _uiButtonApply->Clicked().AddOnce(this, &Self::PreferencesGraphicsApply);
    }
    CheckHide();
    // Comes after the values are set, because setting them may have reached HandleUIValueChanged,
    // which enables the button.
    Applyable(false);
    SetEnabled(false);
}

void Self::Removed() {
    UnregisterAutoRotation();
    UnregisterQuality();
    UnregisterFullscreen();
    UnregisterResolution();
    if (_uiButtonApply) {
        _uiButtonApply->Clicked().Remove(this, &Self::PreferencesGraphicsApply);
    }
    _resolutionMap.clear();
}

void Self::InitializeQuality() {
    Elements::SetActive(_goGraphicsQuality, QualityControl() != nullptr);
    // Clearing goes by the field, so old options also vanish when the setting has become locked.
    // The levels are then added in their own order, which makes the option's index the level
    // number.
    if (_uiDropDownExtendedGraphicsQuality) {
        _uiDropDownExtendedGraphicsQuality->ClearOptionsExtended();
    }
    if (UIDropDownExtended* dropdown = QualityControl()) {
        std::vector<std::string> names;
        std::ranges::transform(platform::Quality::Levels(), std::back_inserter(names), QualityName);
        dropdown->AddOptionsExtended(names);
    }
}

void Self::RegisterQuality() {
    UIDropDownExtended* dropdown = QualityControl();
    if (!dropdown) {
        return;
    }
    // Removing first keeps a repeated call from leaving the handlers registered twice.
    UnregisterQuality();
    dropdown->ValueChanged().Add(this, &Self::HandleUIValueChanged);
    GraphicsHelper::onQualityLevelChanged().Add(this, &Self::HandleQualityLevelChanged);
    // The level names are texts of the current language.
    if (LocalisationManager* manager = LocalisationManager::Instance()) {
        manager->LanguageChanged().Add(this, &Self::InitializeQuality);
        manager->LanguageCurrentModified().Add(this, &Self::InitializeQuality);
    }
}

void Self::UnregisterQuality() {
    // Tests the field instead of QualityControl(), so the handler comes off even if the quality
    // can no longer be changed.
    if (_uiDropDownExtendedGraphicsQuality) {
        _uiDropDownExtendedGraphicsQuality->ValueChanged().Remove(this,
                                                                  &Self::HandleUIValueChanged);
    }
    GraphicsHelper::onQualityLevelChanged().Remove(this, &Self::HandleQualityLevelChanged);
    if (LocalisationManager* manager = LocalisationManager::InstanceQuery()) {
        manager->LanguageChanged().Remove(this, &Self::InitializeQuality);
        manager->LanguageCurrentModified().Remove(this, &Self::InitializeQuality);
    }
}

void Self::SetQuality(int level) {
    if (_uiDropDownExtendedGraphicsQuality) {
        const int last = static_cast<int>(platform::Quality::Levels().size()) - 1;
        // With six levels, 9 becomes 5 and -1 becomes 0. With none, last is -1 and the outer max
        // still gives 0; std::clamp would be undefined there, as its lower bound would exceed the
        // upper.
        _uiDropDownExtendedGraphicsQuality->SetValue(std::max(0, std::min(level, last)));
    }
}

void Self::InitializeResolutions() {
    _resolutionMap.clear();
    Elements::SetActive(_goGraphicsResolution, ResolutionControl() != nullptr);
    if (_uiDropDownExtendedGraphicsResolution) {
        _uiDropDownExtendedGraphicsResolution->ClearOptionsExtended();
    }
    if (UIDropDownExtended* dropdown = ResolutionControl()) {
        std::vector<std::string> texts;
        for (const platform::Resolution resolution : GraphicsHelper::GetResolutions(false, true)) {
            // Resolutions with the same text become one option, and the first of them is kept:
            // texts A, B, A give two options. Entry i of _resolutionMap belongs to option i, which
            // SetResolution relies on.
            if (std::ranges::count(texts, OptionText(resolution)) == 0) {
                _resolutionMap.emplace_back(texts.emplace_back(OptionText(resolution)), resolution);
            }
        }
        dropdown->AddOptionsExtended(texts);
    }
}

void Self::SetResolution(platform::Resolution resolution) {
    UIDropDownExtended* dropdown = _uiDropDownExtendedGraphicsResolution;
    const std::string text = OptionText(resolution);
    // The search is by text, so a size that shares its text with a listed one is found too. A size
    // that is not listed leaves the selection as it is.
    const auto found =
        std::ranges::find(_resolutionMap, text, [](const auto& entry) { return entry.first; });
    const int index = static_cast<int>(found - _resolutionMap.begin());
    // The count is checked before Options() is indexed, in case the dropdown holds fewer options
    // than the map.
    if (!dropdown || found == _resolutionMap.end() || index >= dropdown->OptionCount()) {
        return;
    }
    if (dropdown->Options()[index].text != text) {
        Log::Warning(
            "[UIPanelPreferencesGraphics.SetResolution] Resolution index does not match value");
    }
    dropdown->SetValue(index);
}

void Self::RegisterResolution() {
    if (UIDropDownExtended* dropdown = ResolutionControl()) {
        UnregisterResolution();
        dropdown->ValueChanged().Add(this, &Self::HandleUIValueChanged);
        // The resolution list and the fullscreen toggle share this event, and either is enough to
        // need it. ListenToScreen removes before it adds, so both together still get one call.
        ListenToScreen(true);
    }
}

void Self::UnregisterResolution() {
    if (_uiDropDownExtendedGraphicsResolution) {
        _uiDropDownExtendedGraphicsResolution->ValueChanged().Remove(this,
                                                                     &Self::HandleUIValueChanged);
    }
    // This ends the shared screen event for the fullscreen toggle as well, so a caller that goes
    // on using either control has to register again.
    ListenToScreen(false);
}

void Self::InitializeFullscreen() {
    Elements::SetActive(_goGraphicsFullscreen, FullscreenControl() != nullptr);
}

void Self::RegisterFullscreen() {
    if (platform::Toggle* toggle = FullscreenControl()) {
        UnregisterFullscreen();
        toggle->ValueChanged().Add(this, &Self::HandleUIValueChanged);
        ListenToScreen(true);
    }
}

void Self::UnregisterFullscreen() {
    if (_uiToggleGraphicsFullscreen) {
        _uiToggleGraphicsFullscreen->ValueChanged().Remove(this, &Self::HandleUIValueChanged);
    }
    ListenToScreen(false);
}

void Self::SetFullscreen(bool fullscreen) {
    if (_uiToggleGraphicsFullscreen) {
        _uiToggleGraphicsFullscreen->SetIsOn(fullscreen);
    }
}

void Self::InitializeAutoRotation() {
    Elements::SetActive(_goGraphicsAutoRotation, AutoRotationControl() != nullptr);
}

void Self::RegisterAutoRotation() {
    if (platform::Toggle* toggle = AutoRotationControl()) {
        UnregisterAutoRotation();
        toggle->ValueChanged().Add(this, &Self::HandleUIValueChanged);
    }
}

void Self::UnregisterAutoRotation() {
    if (_uiToggleGraphicsAutoRotation) {
        _uiToggleGraphicsAutoRotation->ValueChanged().Remove(this, &Self::HandleUIValueChanged);
    }
}

void Self::SetAutoRotation(bool autoRotation) {
    if (_uiToggleGraphicsAutoRotation) {
        _uiToggleGraphicsAutoRotation->SetIsOn(autoRotation);
    }
}

void Self::ListenToScreen(bool listen) {
    ScreenManager* screen = listen ? ScreenManager::Instance() : ScreenManager::InstanceQuery();
    if (screen) {
        // Taken off in both cases, so that starting twice leaves one registration.
        screen->ResolutionChanged().Remove(this, &Self::HandleResolutionChanged);
        if (listen) {
            screen->ResolutionChanged().Add(this, &Self::HandleResolutionChanged);
        }
    }
}

platform::Resolution Self::ChosenResolution() const {
    UIDropDownExtended* dropdown = ResolutionControl();
    // The range check covers an empty list and a missing selection.
    if (dropdown && dropdown->Value() >= 0 && dropdown->Value() < dropdown->OptionCount()) {
        const std::string& chosen = dropdown->Options()[dropdown->Value()].text;
        for (const auto& [text, resolution] : _resolutionMap) {
            if (text == chosen) {
                return resolution;
            }
        }
        Log::Warning(
            "[UIPanelPreferencesGraphics.PreferencesGraphicsApply] Resolution {} not in list",
            chosen);
    }
    // Reached without a control, without a valid selection or with an unlisted text, so that
    // applying the other settings keeps the present size.
    return {Screen::Width(), Screen::Height()};
}

// Hides the whole panel when no row is active; a missing row counts as inactive. The Initialize
// methods must have run before, as they switch the rows.
void Self::CheckHide() {
    const std::array rows{_goGraphicsResolution, _goGraphicsFullscreen, _goGraphicsQuality,
                          _goGraphicsAutoRotation};
    Elements::SetActive(_goPanelGraphics, std::ranges::any_of(rows, [](const auto& row) {
                            return row && row->Active();
                        }));
}

void Self::Applyable(bool applyable) {
    Elements::SetInteractable(_uiButtonApply, applyable);
}

// Shared by the dropdowns and the toggles; the new value stays in its control until
// PreferencesGraphicsApply reads it.
void Self::HandleUIValueChanged() {
    Applyable(true);
}

void Self::HandleQualityLevelChanged(platform::Object*, int level) {
    SetQuality(level);
}

// The controls are refilled unheard, so that a change of the screen is no change to apply.
void Self::HandleResolutionChanged(platform::Object*, const ResolutionExtended& resolution) {
    UnregisterResolution();
    UnregisterFullscreen();
    InitializeResolutions();
    InitializeFullscreen();
    // Needs the list that InitializeResolutions has just built, since the search runs over
    // _resolutionMap.
    SetResolution(resolution.Resolution());
    SetFullscreen(resolution.Fullscreen());
    RegisterResolution();
    RegisterFullscreen();
    // The rows for resolution and full screen may have been shown or hidden above.
    CheckHide();
}

void Self::PreferencesGraphicsApply() {
    // The dropdown's index is the level. Without the control the present level is passed on again.
    GraphicsHelper::SetQualityLevel(QualityControl() ? QualityControl()->Value()
                                                     : platform::Quality::Level());
    // The choice is read before SetResolution is called, since a screen event refills the list and
    // sets the fullscreen toggle anew.
    const platform::Resolution size = ChosenResolution();
    GraphicsHelper::SetResolution(
        size.width, size.height,
        FullscreenControl() ? FullscreenControl()->IsOn() : Screen::FullScreen());
    // Without the toggle, auto-rotation is switched on.
    GraphicsHelper::SetDeviceAutoRotation(!AutoRotationControl() || AutoRotationControl()->IsOn());
    // Comes last, because a quality event raised by the calls above sets the dropdown, which can
    // enable the button again.
    Applyable(false);
}

void Self::Describe(platform::TypeBuilder<Self>& type) {
    // The apply method is the one handler described here; the others are connected in code by the
    // Register methods.
    type.Field("_uiButtonApply", &Self::_uiButtonApply)
        .Field("_goPanelGraphics", &Self::_goPanelGraphics)
        .Field("_uiDropDownExtendedGraphicsResolution",
               &Self::_uiDropDownExtendedGraphicsResolution)
        .Field("_goGraphicsResolution", &Self::_goGraphicsResolution)
        .Field("_uiToggleGraphicsFullscreen", &Self::_uiToggleGraphicsFullscreen)
        .Field("_goGraphicsFullscreen", &Self::_goGraphicsFullscreen)
        .Field("_uiDropDownExtendedGraphicsQuality", &Self::_uiDropDownExtendedGraphicsQuality)
        .Field("_goGraphicsQuality", &Self::_goGraphicsQuality)
        .Field("_uiToggleGraphicsAutoRotation", &Self::_uiToggleGraphicsAutoRotation)
        .Field("_goGraphicsAutoRotation", &Self::_goGraphicsAutoRotation)
        .Handler("PreferencesGraphicsApply", &Self::PreferencesGraphicsApply);
}

}
