#pragma once

#include "platform/scene/Component.h"

namespace orvanta {

class LocalisationLanguage;

/// A component that shows something of the current language. From its first update on it follows
/// every change of that language, also while it is inactive.
class LanguageFollower : public platform::Component {
public:
    void Register();
    void Unregister();

    void FirstUpdate() override;
    void Removed() override { Unregister(); }

protected:
    virtual void Show(const LocalisationLanguage& language) = 0;
    /// Shows the current language, if there is one.
    void Refresh();
};

}
