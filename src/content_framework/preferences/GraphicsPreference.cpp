/*
 * Names the platform's quality level key as the only key of this module.
 */
#include "content_framework/preferences/GraphicsPreference.h"

#include "platform/render/Quality.h"

namespace orvanta {

std::vector<std::string> PreferenceModuleGraphics::Keys() const {
    return {platform::Quality::kStoredLevelKey};
}

}
