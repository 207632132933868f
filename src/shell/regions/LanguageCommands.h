#pragma once

#include "platform/scene/Component.h"

namespace orvanta {

/// On a language item: closes the pop-up that the language panel sits in.
class LanguageItemHideParent final : public platform::Component {
public:
    void HideParent();

    static void Describe(platform::TypeBuilder<LanguageItemHideParent>& type);
};

/// Drops all languages and has the scene's loader manager read them again.
class LocalisationReload final : public platform::Component {
public:
    void Reload();

    static void Describe(platform::TypeBuilder<LocalisationReload>& type);
};

/// Exports the languages in an authoring tool; in the app it does nothing.
class LocalisationWriteToJSON final : public platform::Component {
public:
    void Write() {}

    static void Describe(platform::TypeBuilder<LocalisationWriteToJSON>& type);
};

}
