/*
 * Builds a row of buttons from a product's sales arguments and carries out their clicks.
 * Initialize copies the template for each argument, and Bind gives the copy its title and a click
 * handler that fits the argument's action. A click then leads to ShowGallery, which passes the ID
 * to the chapter's resources, or to SwitchScene, which looks the name up in a fixed table. Reset
 * destroys the buttons, and also runs when the component is removed.
 */
#include "shell/product/ArgumentManager.h"

#include "content_framework/localisation/UILocalisedText.h"
#include "platform/base/Log.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/controls/Button.h"
#include "resources/EProductType.h"
#include "shell/navigation/SceneStackInterface.h"
#include "shell/product/ChapterProductTier1Resources.h"

#include <utility>

namespace orvanta {

namespace {

// The names are compared exactly, case included, with the text that comes with an argument.
constexpr std::pair<std::string_view, void (*)()> kChapters[] = {
    {"24hSceneConsumption", SceneStackInterface::Load24hSub1SceneStatic},
    {"24hSceneCircuit", SceneStackInterface::Load24hSub2SceneStatic},
    {"basement", SceneStackInterface::LoadHouseBasementSceneStatic},
    {"batteryconfigurator", SceneStackInterface::LoadBatteryConfiguratorSceneStatic},
    // The range has no 60-cell glass module, so this name leads to the 36-cell one.
    {"zodoze60RGlass",
     [] { SceneStackInterface::LoadProductStatic(EProductType::Virazi36ZUzozo); }},
    {"moduleconfigurator", SceneStackInterface::LoadModuleConfiguratorSceneStatic},
};

}

void ArgumentManager::Initialize(const std::vector<std::optional<Argument>>& arguments) {
    platform::DropOriginalHolding(_argumentButtonTemplate, _panelArgumentButtons, *this,
                                  "_argumentButtonTemplate");
    // Without a template no button is made.
    for (std::size_t i = 0; _argumentButtonTemplate && i < arguments.size(); ++i) {
        if (!arguments[i]) {
            Log::Warning("[ArgumentManager.Initialize] Couldn't find argument at index {}", i);
            // Skipping keeps the numbering by position: if the second of three arguments is empty,
            // the buttons are named btnArgument1 and btnArgument3.
            continue;
        }
        const Argument& argument = *arguments[i];
        platform::SceneObject* object =
            platform::Instantiate(*_argumentButtonTemplate, _panelArgumentButtons);
        if (!object) {
            // A failed copy ends the whole run, unlike an empty argument; the buttons made so far
            // stay.
            return;
        }
        object->SetName(fmt::format("btnArgument{}", i + 1));
        // Recorded before the ArgumentButton is looked for, so that Reset also destroys a copy
        // that has none.
        _argumentButtons.emplace_back(object);
        if (const auto* button = object->GetComponent<ArgumentButton>()) {
            Bind(*button, argument);
        }
    }
}

void ArgumentManager::Reset() {
    // The list is emptied before the first button is destroyed, so a Reset that comes in meanwhile
    // finds nothing to destroy twice.
    for (platform::SceneObject* button : std::exchange(_argumentButtons, {})) {
        platform::Destroy(button);
    }
}

void ArgumentManager::ShowGallery(const std::string& galleryID) {
    if (_resourceScript) {
        _resourceScript->ShowGallery(galleryID);
    }
    // Written even if there is no resource script and so no gallery was asked for.
    Log::Info("Showing Gallery with {}", galleryID);
}

void ArgumentManager::SwitchScene(const std::string& name) {
    for (const auto& [chapter, open] : kChapters) {
        if (chapter == name) {
            open();
        }
    }
}

void ArgumentManager::Bind(const ArgumentButton& button, const Argument& argument) {
    // The handlers capture their own copy of the text, because a click comes long after the
    // caller's argument list may have gone.
    const std::string target = argument.Args().value_or("");
    if (button.Button() && argument.Action() == ArgumentAction::Gallery) {
        button.Button()->Clicked().Add(this, [this, target] { ShowGallery(target); });
    } else if (button.Button() && argument.Action() == ArgumentAction::Scene) {
        button.Button()->Clicked().Add(this, [this, target] { SwitchScene(target); });
    }
    // The title is set whatever the action is, so an argument with another action gets a labelled
    // button that does nothing here.
    if (button.Text()) {
        button.Text()->SetID(argument.Title().value_or(""));
    }
}

void ArgumentButton::Describe(platform::TypeBuilder<ArgumentButton>& type) {
    type.Field("_button", &ArgumentButton::_button).Field("_text", &ArgumentButton::_text);
}

void ArgumentManager::Describe(platform::TypeBuilder<ArgumentManager>& type) {
    type.Field("_panelArgumentButtons", &ArgumentManager::_panelArgumentButtons)
        .Field("_argumentButtonTemplate", &ArgumentManager::_argumentButtonTemplate)
        .Field("_resourceScript", &ArgumentManager::_resourceScript)
        .Handler("Reset", &ArgumentManager::Reset)
        .Handler("ShowGallery", &ArgumentManager::ShowGallery)
        .Handler("SwitchScene", &ArgumentManager::SwitchScene);
}

}
