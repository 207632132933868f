/*
 * Declares a scene component that starts relaying the manager's events when it acts and stops when
 * it is removed. Act passes the stored setting to RegisterAndInvoke, which decides whether the
 * present state is announced straight away.
 */
#pragma once

#include "content_framework/RegistrationType.h"
#include "content_framework/localisation/LocalisationLanguage.h"

#include <string>

namespace orvanta {

/// The localisation manager's events and operations, for scene wiring.
class LocalisationManagerInterface final : public SelfRegistering {
public:
    LanguageMergeOverwrite AddOverwriteFlags() const { return _addOverwriteFlags; }
    void SetAddOverwriteFlags(LanguageMergeOverwrite value) { _addOverwriteFlags = value; }

    void Register();
    void Unregister();
    void RegisterAndInvoke(bool invoke);
    /// Announces the current language and the list.
    void InvokeAfterRegister();

    void SetLanguage(const std::string& id, bool force);
    void SetLanguages(const LanguageList& languages);
    // The stored flags stand in for the missing argument. At their default, None, a "de" that is
    // already loaded gains the texts it lacks and keeps the ones it has.
    void AddLanguages(const LanguageList& languages) {
        AddLanguages(languages, _addOverwriteFlags);
    }
    void AddLanguages(const LanguageList& languages, LanguageMergeOverwrite overwriteFlags);
    void ClearLanguages();

    void Removed() override { Unregister(); }

    static void Describe(platform::TypeBuilder<LocalisationManagerInterface>& type);

private:
    void Act() override { RegisterAndInvoke(_invokeAfterRegistration); }

    // When true, Act also announces the current language and the list, right after registering.
    bool _invokeAfterRegistration = false;
    LanguageMergeOverwrite _addOverwriteFlags = LanguageMergeOverwrite::None;
    LocalisationLanguageArgumentEvent _languageChanged;
    LocalisationLanguageArgumentEvent _languageAnyModified;
    LocalisationLanguageArgumentEvent _languageCurrentModified;
    ListLocalisationLanguagesArgumentEvent _languagesChanged;
};

}
