/*
 * Small commands that a scene can trigger by handler name: one hides the container around the
 * language panel, one reloads the languages. They keep no state of their own and look up what they
 * act on at each call.
 */
#include "shell/regions/LanguageCommands.h"

#include "content_framework/Elements.h"
#include "content_framework/localisation/LocalisationManager.h"
#include "content_framework/localisation/loading/LocalisationLoaderManager.h"
#include "platform/base/Log.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneObject.h"
#include "ui/preferences/UIPanelPreferencesLanguage.h"

namespace orvanta {

void LanguageItemHideParent::HideParent() {
    // The panel is searched for from the item upwards. It is the parent of the panel's object that
    // is switched off, and without a panel nothing happens.
    if (const auto* panel = Owner().GetComponentInParent<UIPanelPreferencesLanguage>()) {
        Elements::SetActive(panel->Owner().Parent(), false);
    }
}

void LocalisationReload::Reload() {
    auto* manager = LocalisationManager::Instance();
    if (!manager) {
        Log::Warning("[LocalisationReload.Reload] LocalisationManager not found");
        return;
    }
    // Clearing comes before the search for the loader, so without a loader the languages stay
    // cleared.
    manager->ClearLanguages();
    if (auto* loader = platform::FindComponent<LocalisationLoaderManager>()) {
        loader->Load();
    } else {
        Log::Warning("[LocalisationReload.Reload] Loader not found");
    }
}

void LanguageItemHideParent::Describe(platform::TypeBuilder<LanguageItemHideParent>& type) {
    type.Handler("HideParent", &LanguageItemHideParent::HideParent);
}

void LocalisationReload::Describe(platform::TypeBuilder<LocalisationReload>& type) {
    type.Handler("Reload", &LocalisationReload::Reload);
}

void LocalisationWriteToJSON::Describe(platform::TypeBuilder<LocalisationWriteToJSON>& type) {
    type.Handler("Write", &LocalisationWriteToJSON::Write);
}

}
