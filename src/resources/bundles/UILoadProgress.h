/*
 * Declares the component that shows a loader's progress in a text, with both reached through
 * references set from outside.
 */
#pragma once

#include "platform/scene/Component.h"
#include "resources/bundles/LoadResults.h"

namespace orvanta {

class AssetBundleLoader;
namespace platform {
class Text;
}

/// Shows how many bundle loads are running and waiting.
class UILoadProgress final : public platform::Component {
public:
    void FirstUpdate() override;

    void Register();
    void Unregister();
    void HandleProgressChanged(ProgressState state);

    static void Describe(platform::TypeBuilder<UILoadProgress>& type);

private:
    Ref<AssetBundleLoader> _assetBundleLoader;
    Ref<platform::Text> _text;
    // The places are filled in fixed order: running, waiting, then their sum.
    std::string _value = "Progress: {0} InQueue: {1} Total: {2}";
};

}
