/*
 * Relays the localisation manager's four events to events of its own and passes calls the other
 * way, so that scene objects can be wired to it instead of to the manager. Register sets up the
 * relay and Unregister ends it. InvokeAfterRegister supplies the present state to listeners that
 * would otherwise wait for the next change. When there is no manager, these operations do nothing.
 */
#include "content_framework/localisation/LocalisationManagerInterface.h"

#include "content_framework/ForwardEvent.h"
#include "content_framework/localisation/LocalisationManager.h"
#include "platform/reflect/TypeBuilder.h"

namespace orvanta {

// Each subscription is made in the name of this object, which is how Unregister finds it again. An
// event added here has to be added there too.
void LocalisationManagerInterface::Register() {
    if (auto* manager = LocalisationManager::Instance()) {
        ForwardEvent(manager->LanguageChanged(), this, _languageChanged);
        ForwardEvent(manager->LanguageAnyModified(), this, _languageAnyModified);
        ForwardEvent(manager->LanguageCurrentModified(), this, _languageCurrentModified);
        ForwardEvent(manager->LanguagesChanged(), this, _languagesChanged);
    }
}

void LocalisationManagerInterface::Unregister() {
    if (auto* manager = LocalisationManager::InstanceQuery()) {
        platform::StopListening(this, manager->LanguageChanged(), manager->LanguageAnyModified(),
                                manager->LanguageCurrentModified(), manager->LanguagesChanged());
    }
}

// The relay is in place before the present state is announced, so if a listener reacts by choosing
// another language, that change is passed on as well.
void LocalisationManagerInterface::RegisterAndInvoke(bool invoke) {
    Register();
    if (invoke) {
        InvokeAfterRegister();
    }
}

// Raises this object's own events, so other listeners of the manager hear nothing. The language is
// null if none has been chosen and the list may be empty; both are announced all the same.
void LocalisationManagerInterface::InvokeAfterRegister() {
    if (const auto* manager = LocalisationManager::Instance()) {
        _languageChanged.Raise(manager->Language());
        _languagesChanged.Raise(manager->Languages());
    }
}

// The manager's answer is dropped, so a caller cannot tell from here that an ID was unknown.
void LocalisationManagerInterface::SetLanguage(const std::string& id, bool force) {
    if (auto* manager = LocalisationManager::Instance()) {
        manager->SetLanguage(id, force);
    }
}

void LocalisationManagerInterface::SetLanguages(const LanguageList& languages) {
    if (auto* manager = LocalisationManager::Instance()) {
        manager->SetLanguages(languages);
    }
}

void LocalisationManagerInterface::AddLanguages(const LanguageList& languages,
                                                LanguageMergeOverwrite overwriteFlags) {
    if (auto* manager = LocalisationManager::Instance()) {
        manager->AddLanguages(languages, overwriteFlags);
    }
}

void LocalisationManagerInterface::ClearLanguages() {
    if (auto* manager = LocalisationManager::Instance()) {
        manager->ClearLanguages();
    }
}

// The two AddLanguages handlers share a name and differ in their parameters, so Overload has to
// pick the member function for each.
void LocalisationManagerInterface::Describe(
    platform::TypeBuilder<LocalisationManagerInterface>& type) {
    type.Base<SelfRegistering>()
        .Field("_invokeAfterRegistration", &LocalisationManagerInterface::_invokeAfterRegistration)
        .Field("_addOverwriteFlags", &LocalisationManagerInterface::_addOverwriteFlags)
        .Field("LanguageChanged", &LocalisationManagerInterface::_languageChanged)
        .Field("LanguageAnyModified", &LocalisationManagerInterface::_languageAnyModified)
        .Field("LanguageCurrentModified", &LocalisationManagerInterface::_languageCurrentModified)
        .Field("LanguagesChanged", &LocalisationManagerInterface::_languagesChanged)
        .Property("AddOverwriteFlags", &LocalisationManagerInterface::AddOverwriteFlags,
                  &LocalisationManagerInterface::SetAddOverwriteFlags)
        .Handler("Register", &LocalisationManagerInterface::Register)
        .Handler("Unregister", &LocalisationManagerInterface::Unregister)
        .Handler("RegisterAndInvoke", &LocalisationManagerInterface::RegisterAndInvoke)
        .Handler("InvokeAfterRegister", &LocalisationManagerInterface::InvokeAfterRegister)
        .Handler("SetLanguage", &LocalisationManagerInterface::SetLanguage)
        .Handler("SetLanguages", &LocalisationManagerInterface::SetLanguages)
        .Handler("ClearLanguages", &LocalisationManagerInterface::ClearLanguages)
        .Handler("AddLanguages",
                 Overload<const LanguageList&>(&LocalisationManagerInterface::AddLanguages))
        .Handler("AddLanguages", Overload<const LanguageList&, LanguageMergeOverwrite>(
                                     &LocalisationManagerInterface::AddLanguages));
}

}
