/*
 * Keeps a component's display in step with the current language. FirstUpdate subscribes Refresh to
 * the manager's two language events, and Refresh passes the language on to the subclass's Show;
 * Unregister undoes the subscription.
 */
#include "content_framework/localisation/LanguageFollower.h"

#include "content_framework/localisation/LocalisationLanguage.h"
#include "content_framework/localisation/LocalisationManager.h"
#include "core/components/ComponentHelper.h"

namespace orvanta {

void LanguageFollower::Register() {
    if (auto* manager = LocalisationManager::Instance()) {
        manager->LanguageChanged().AddOnce(this, &LanguageFollower::Refresh);
        manager->LanguageCurrentModified().AddOnce(this, &LanguageFollower::Refresh);
    }
}

void LanguageFollower::Unregister() {
    if (auto* manager = LocalisationManager::InstanceQuery()) {
        manager->LanguageChanged().Remove(this, &LanguageFollower::Refresh);
        manager->LanguageCurrentModified().Remove(this, &LanguageFollower::Refresh);
    }
}

void LanguageFollower::FirstUpdate() {
    if (!LocalisationManager::Instance()) {
        // Without a manager there is nothing to follow, so the component removes itself.
        ComponentHelper::ComponentDestroyDeleteEmptySceneObject(this, true, false);
        return;
    }
    Register();
    // The events report only later changes, so a language chosen before this point has to be shown
    // by a direct call.
    Refresh();
}

void LanguageFollower::Refresh() {
    const auto* manager = LocalisationManager::Instance();
    if (manager && manager->Language()) {
        Show(*manager->Language());
    }
}

}
