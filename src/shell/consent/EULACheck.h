#pragma once

#include "platform/scene/Component.h"

namespace orvanta {

class EULAAcceptance;
class EULADialog;
class ROMain;

/// Shows the consent dialog when the content's agreement is newer than the accepted one. Declining
/// quits the app.
class EULACheck final : public platform::Component {
public:
    /// Before the tracking manager, wherever the two stand in their scene.
    static constexpr int kExecutionOrder = -10;

    void Verify();

    void FirstUpdate() override { Verify(); }

    static void Describe(platform::TypeBuilder<EULACheck>& type);

private:
    void Ask(const ROMain& content, EULAAcceptance& consent);

    Ref<EULADialog> _eulaDialog;
};

}
