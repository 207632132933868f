/*
 * Drives a consent panel whose texts and answers come from the caller. The text IDs can be set at
 * any time; Show keeps the callbacks and brings up the panel, and the handlers Accept, Decline and
 * ShowURL call them. A text that is not set is skipped silently, while a missing panel is
 * reported.
 */
#include "shell/consent/EULADialog.h"

#include "content_framework/localisation/UILocalisedText.h"
#include "core/log/DebugHelper.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneObject.h"

namespace orvanta {

void EULADialog::SetAcceptID(const std::string& id) {
    if (_acceptID) {
        _acceptID->SetID(id);
    }
}

void EULADialog::SetDeclineID(const std::string& id) {
    if (_declineID) {
        _declineID->SetID(id);
    }
}

void EULADialog::SetContentID(const std::string& id) {
    if (_contentID) {
        _contentID->SetID(id);
    }
}

void EULADialog::SetVisible(bool visible) {
    if (DebugHelper::AssertNonNull(_panel, "[EULADialog.Visible] Panel not set", this)) {
        _panel->SetActive(visible);
    }
}

void EULADialog::Show(Callback<> accepted, Callback<> declined, Callback<> urlRequested) {
    // Every Show replaces all three callbacks before the panel appears, so an answer cannot reach
    // those of an earlier call.
    Accepted = std::move(accepted);
    Declined = std::move(declined);
    URLRequested = std::move(urlRequested);
    SetVisible(true);
}

void EULADialog::Accept() {
    // The panel closes before the callback runs, so the callback has the last word on whether it
    // shows.
    SetVisible(false);
    Accepted();
}

void EULADialog::Decline() {
    SetVisible(false);
    Declined();
}

void EULADialog::Describe(platform::TypeBuilder<EULADialog>& type) {
    type.Field("_panel", &EULADialog::_panel)
        .Field("_contentID", &EULADialog::_contentID)
        .Field("_acceptID", &EULADialog::_acceptID)
        .Field("_declineID", &EULADialog::_declineID)
        .Handler("AcceptID", &EULADialog::SetAcceptID)
        .Handler("DeclineID", &EULADialog::SetDeclineID)
        .Handler("ContentID", &EULADialog::SetContentID)
        .Handler("Visible", &EULADialog::SetVisible)
        .Handler("Accept", &EULADialog::Accept)
        .Handler("Decline", &EULADialog::Decline)
        .Handler("ShowURL", &EULADialog::ShowURL);
}

}
