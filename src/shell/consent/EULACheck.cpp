/*
 * Makes sure, at the first update or when its handler is called, that there is consent to the
 * agreement version that the loaded content names. EULAAcceptance decides first. Without consent
 * the user is asked, by the system's dialog where that is available and otherwise by EULADialog,
 * and a yes goes back through Accept.
 */
#include "shell/consent/EULACheck.h"

#include "core/log/DebugHelper.h"
#include "platform/base/Log.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/Strings.h"
#include "resources/objects/ROMain.h"
#include "shell/chapter/ChapterMainResources.h"
#include "shell/consent/EULAAcceptance.h"
#include "shell/consent/EULADialog.h"
#include "shell/navigation/Openers.h"

namespace orvanta {

void EULACheck::Verify() {
    auto* chapter = platform::FindComponent<ChapterMainResources>();
    if (!DebugHelper::AssertNonNull(chapter, "[EULACheck.Verify] ChapterMainResources not found",
                                    this)) {
        return;
    }
    const ROMain* content = chapter->Resource();
    if (!DebugHelper::AssertNonNull(content, "[EULACheck.Verify] ChapterMainResources not loaded",
                                    this)) {
        return;
    }
    auto* consent = EULAAcceptance::Instance();
    // Verify also raises the acceptance event, so listeners hear the result even when no dialog
    // follows.
    if (!consent || consent->Verify(content->EulaVersion())) {
        return;
    }

    const AppTrackingTransparency permission;
    if (!permission.IsAvailable()) {
        Ask(*content, *consent);
        return;
    }
    Log::Info("[EULACheck.Verify] before dialog: {}",
              platform::Strings::FromBool(permission.IsAccepted()));
    permission.ShowDialog();
    Log::Info("[EULACheck.Verify] after dialog: {}",
              platform::Strings::FromBool(permission.IsAccepted()));
    if (permission.IsAccepted()) {
        // The system's permission carries no version, so 0 is recorded; in this branch StoreData
        // writes no file.
        consent->Accept(0);
    }
}

void EULACheck::Ask(const ROMain& content, EULAAcceptance& consent) {
    if (!DebugHelper::AssertNonNull(_eulaDialog, "[EULACheck.Verify] Dialog not set", this)) {
        return;
    }
    _eulaDialog->SetAcceptID("EULA_DIALOG_ACCEPT");
    _eulaDialog->SetDeclineID("EULA_DIALOG_DECLINE");
    _eulaDialog->SetContentID("EULA_DIALOG_CONTENT");
    // The version is copied into the callback, but consent is held by reference and must outlive
    // the dialog. Declining records nothing, so a later check asks again.
    _eulaDialog->Show(
        {&consent, [&consent, version = content.EulaVersion()] { consent.Accept(version); }},
        &platform::Runtime::RequestQuit,
        {this, [url = content.EulaUrl()] { OpenURLHelper::OpenURLLocalisedID(url); }});
}

void EULACheck::Describe(platform::TypeBuilder<EULACheck>& type) {
    type.Field("_eulaDialog", &EULACheck::_eulaDialog).Handler("Verify", &EULACheck::Verify);
}

}
