/*
 * Sets the menu bar's buttons and header, by hand or from the current entry of the SceneStack.
 * MenuBarControls does the work: it refreshes itself at its first update and after a scene load,
 * which replaces a header or back button visibility set by hand in between.
 * MenuBarControlsInterface forwards single calls to it, and MenuBarControlsFromSceneStack asks it
 * for a refresh. The header shows either plain text or the text of an ID; _headerShowsPlainText
 * records which, because switching back takes more than setting the ID.
 */
#include "shell/navigation/MenuBarControls.h"

#include "content_framework/Elements.h"
#include "content_framework/localisation/LocalisationManager.h"
#include "content_framework/localisation/UILocalisedText.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/services/Strings.h"
#include "platform/ui/controls/Button.h"
#include "shell/FindOnce.h"
#include "shell/navigation/SceneData.h"
#include "shell/navigation/SceneStack.h"

#include <utility>

namespace orvanta {

void MenuBarControls::SetLogoActive(bool active) {
    Elements::SetInteractable(_buttonLogo, active);
}

void MenuBarControls::SetSceneBackActive(bool active) {
    Elements::SetInteractable(_buttonSceneBack, active);
}

void MenuBarControls::SetQuitActive(bool active) {
    Elements::SetInteractable(_buttonQuit, active);
}

void MenuBarControls::SetSceneBackVisible(bool visible) {
    Elements::SetActive(_buttonSceneBack, visible);
}

void MenuBarControls::SetHeader(const OptionalText& text) {
    // The element keeps its ID, but shows this text through changes of language until the next ID.
    if (_textHeader) {
        // Unregistering and setting the flag belong together: SetHeaderLocalised registers the
        // element again only when it finds the flag set.
        _textHeader->Unregister();
        _textHeader->SetText(text.value_or(""));
        _headerShowsPlainText = true;
    }
    // An empty text still switches the header to plain text; it is merely hidden.
    Elements::SetActive(_textHeader, !platform::Strings::NullOrEmpty(text));
}

void MenuBarControls::SetHeaderLocalised(const OptionalText& id) {
    if (_textHeader) {
        const std::string value = id.value_or("");
        // The exchange clears the flag, so only the first call after SetHeader takes this branch
        // and the element is registered once per switch.
        if (std::exchange(_headerShowsPlainText, false)) {
            _textHeader->Register();
            // The same ID again would not replace the plain text on its own. The empty one has no
            // text to look up.
            if (value == _textHeader->ID() && value.empty()) {
                _textHeader->SetText(std::string());
            } else if (value == _textHeader->ID()) {
                // With the ID "menu", then SetHeader("Hall 3"), then "menu" again, the IDs match
                // and the text is looked up afresh here. For a different ID, SetID below replaces
                // the text.
                const LocalisationManager* languages = LocalisationManager::Instance();
                _textHeader->SetText(languages ? languages->Language() : nullptr);
            }
        }
        _textHeader->SetID(value);
    }
    Elements::SetActive(_textHeader, !platform::Strings::NullOrEmpty(id));
}

// Unlike RefreshUI, this makes the three buttons respond again and shows the back button whatever
// the current entry says. The call with no ID hides the header and also ends the showing of plain
// text.
void MenuBarControls::Reset() {
    SetLogoActive(true);
    SetSceneBackActive(true);
    SetQuitActive(true);
    SetSceneBackVisible(true);
    SetHeaderLocalised(std::nullopt);
}

void MenuBarControls::RefreshUI() {
    // Without a stack the bar stays as it is. With a stack but no current entry, the header is
    // hidden and the back button shown.
    if (const auto* stack = SceneStack::Instance()) {
        const SceneData* entry = stack->CurrentSceneData();
        SetHeaderLocalised(entry ? entry->UIHeader : "");
        SetSceneBackVisible(!entry || entry->HasBackButton);
    }
}

void MenuBarControls::FirstUpdate() {
    if (auto* stack = SceneStack::Instance()) {
        stack->SceneLoaded().Add(this, &MenuBarControls::RefreshUI);
    }
    // A scene may have loaded before the subscription was made, so the first state is read
    // directly instead of awaited.
    RefreshUI();
}

void MenuBarControls::Removed() {
    if (auto* stack = SceneStack::InstanceQuery()) {
        // Ends the subscription from FirstUpdate, so the stack does not call RefreshUI on a
        // removed component.
        stack->SceneLoaded().RemoveAll(this);
    }
}

// Calls one member function on the controls that FindOnce gives, and drops the call when there are
// none. Reset passes no arguments, which leaves the pack empty. The deduced parameters make this a
// template, so calls to it have to stay in this file, where its body is.
void MenuBarControlsInterface::Forward(auto operation, const auto&... arguments) {
    if (MenuBarControls* controls = FindOnce(_controls)) {
        (controls->*operation)(arguments...);
    }
}

void MenuBarControlsInterface::SetLogoActive(bool active) {
    Forward(&MenuBarControls::SetLogoActive, active);
}

void MenuBarControlsInterface::SetSceneBackActive(bool active) {
    Forward(&MenuBarControls::SetSceneBackActive, active);
}

void MenuBarControlsInterface::SetQuitActive(bool active) {
    Forward(&MenuBarControls::SetQuitActive, active);
}

void MenuBarControlsInterface::SetSceneBackVisible(bool visible) {
    Forward(&MenuBarControls::SetSceneBackVisible, visible);
}

void MenuBarControlsInterface::SetHeader(const OptionalText& text) {
    Forward(&MenuBarControls::SetHeader, text);
}

void MenuBarControlsInterface::SetHeaderLocalised(const OptionalText& id) {
    Forward(&MenuBarControls::SetHeaderLocalised, id);
}

void MenuBarControlsInterface::Reset() {
    Forward(&MenuBarControls::Reset);
}

void MenuBarControlsFromSceneStack::Set() {
    // The refresh reads the stack's current entry, so a header set by hand before it is replaced.
    if (MenuBarControls* controls = FindOnce(_controls)) {
        controls->RefreshUI();
    }
}

void MenuBarControlsFromSceneStack::FirstUpdate() {
    // With _setOnStart off, nothing happens until the Set handler is called.
    if (_setOnStart) {
        Set();
    }
}

void MenuBarControls::Describe(platform::TypeBuilder<MenuBarControls>& type) {
    type.Field("_buttonLogo", &MenuBarControls::_buttonLogo)
        .Field("_buttonSceneBack", &MenuBarControls::_buttonSceneBack)
        .Field("_buttonQuit", &MenuBarControls::_buttonQuit)
        .Field("_textHeader", &MenuBarControls::_textHeader)
        .Handler("LogoActive", &MenuBarControls::SetLogoActive)
        .Handler("SceneBackActive", &MenuBarControls::SetSceneBackActive)
        .Handler("QuitActive", &MenuBarControls::SetQuitActive)
        .Handler("SceneBackVisible", &MenuBarControls::SetSceneBackVisible)
        .Handler("Header", &MenuBarControls::SetHeader)
        .Handler("HeaderLocalised", &MenuBarControls::SetHeaderLocalised)
        .Handler("Reset", &MenuBarControls::Reset)
        .Handler("RefreshUI", &MenuBarControls::RefreshUI);
}

void MenuBarControlsInterface::Describe(platform::TypeBuilder<MenuBarControlsInterface>& type) {
    // The names match those of MenuBarControls, which offers RefreshUI as well.
    type.Handler("LogoActive", &MenuBarControlsInterface::SetLogoActive)
        .Handler("SceneBackActive", &MenuBarControlsInterface::SetSceneBackActive)
        .Handler("QuitActive", &MenuBarControlsInterface::SetQuitActive)
        .Handler("SceneBackVisible", &MenuBarControlsInterface::SetSceneBackVisible)
        .Handler("Header", &MenuBarControlsInterface::SetHeader)
        .Handler("HeaderLocalised", &MenuBarControlsInterface::SetHeaderLocalised)
        .Handler("Reset", &MenuBarControlsInterface::Reset);
}

void MenuBarControlsFromSceneStack::Describe(
    platform::TypeBuilder<MenuBarControlsFromSceneStack>& type) {
    type.Field("_setOnStart", &MenuBarControlsFromSceneStack::_setOnStart)
        .Handler("Set", &MenuBarControlsFromSceneStack::Set);
}

}
