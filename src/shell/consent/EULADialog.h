/*
 * Declares a dialog that knows nothing of agreement versions or files: its user hands it text IDs
 * and callbacks, and it passes the answer on through them.
 */
#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace orvanta {

class UILocalisedText;

/// Asks for consent. Accepting and declining close it; the link leaves it open.
class EULADialog final : public platform::Component {
public:
    void SetAcceptID(const std::string& id);
    void SetDeclineID(const std::string& id);
    void SetContentID(const std::string& id);
    void SetVisible(bool visible);
    void Show(Callback<> accepted, Callback<> declined, Callback<> urlRequested);

    void Accept();
    void Decline();
    void ShowURL() { URLRequested(); }

    static void Describe(platform::TypeBuilder<EULADialog>& type);

private:
    Ref<platform::SceneObject> _panel;
    Ref<UILocalisedText> _contentID;
    Ref<UILocalisedText> _acceptID;
    Ref<UILocalisedText> _declineID;
    // Set by Show and kept after closing, so Show has to come before an answer.
    Callback<> Accepted;
    Callback<> Declined;
    Callback<> URLRequested;
};

}
