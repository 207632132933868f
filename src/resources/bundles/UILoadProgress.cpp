/*
 * Keeps a text in step with the loader's counts of running and waiting loads. FirstUpdate
 * subscribes and fills the text once; after that, progress events rewrite it until Unregister is
 * called.
 */
#include "resources/bundles/UILoadProgress.h"

#include "platform/reflect/TypeBuilder.h"
#include "platform/services/Culture.h"
#include "platform/ui/text/Text.h"
#include "resources/bundles/AssetBundleLoader.h"

namespace orvanta {

void UILoadProgress::FirstUpdate() {
    Register();
    if (_assetBundleLoader) {
        // The event tells only of changes, so the counts that hold already are shown by hand.
        HandleProgressChanged(
            {_assetBundleLoader->ActiveProgressCount(), _assetBundleLoader->QueueProgressCount()});
    }
}

// Also open to calls from outside; AddOnce keeps a repeated call from subscribing the handler
// twice.
void UILoadProgress::Register() {
    if (_assetBundleLoader) {
        _assetBundleLoader->ProgressChanged().AddOnce(this, &UILoadProgress::HandleProgressChanged);
    }
}

void UILoadProgress::Unregister() {
    if (_assetBundleLoader) {
        _assetBundleLoader->ProgressChanged().RemoveAll(this);
    }
}

void UILoadProgress::HandleProgressChanged(ProgressState state) {
    if (_text) {
        // With the default text, 2 running and 3 waiting loads give "Progress: 2 InQueue: 3 Total:
        // 5".
        _text->SetContent(platform::Culture::Current().FillContent(
            this, "_value", _value, state.Active, state.InQueue, state.Active + state.InQueue));
    }
}

void UILoadProgress::Describe(platform::TypeBuilder<UILoadProgress>& type) {
    type.Field("_assetBundleLoader", &UILoadProgress::_assetBundleLoader)
        .Field("_text", &UILoadProgress::_text)
        .Field("_value", &UILoadProgress::_value)
        .Handler("Register", &UILoadProgress::Register)
        .Handler("Unregister", &UILoadProgress::Unregister)
        .Handler("HandleProgressChanged", &UILoadProgress::HandleProgressChanged);
}

}
