/*
 * Applies a resolution given as text to a canvas scaler, and describes the two browser components
 * for reflection. ResolutionChanged alters nothing unless every check passes.
 */
#include "core/application/BrowserComponents.h"

#include "core/components/ComponentHelper.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/services/Culture.h"
#include "platform/services/Strings.h"
#include "platform/ui/canvas/CanvasScaler.h"

namespace orvanta {

void WebGLCanvasScale::ResolutionChanged(const std::string& resolution) {
    const std::vector<std::string> parts = platform::Strings::Split(resolution, 'x');
    const std::optional<int> width = platform::Culture::Invariant().ParseInt(parts.front());
    const std::optional<int> height = platform::Culture::Invariant().ParseInt(parts.back());
    // Without an x, front and back are the same part: 800 parses twice, and only the size test
    // rejects it. 1x2x3 fails likewise, with three parts.
    if (parts.size() == 2 && width && height && _canvasScaler) {
        _canvasScaler->SetReferenceResolution(Vector2(*width, *height));
        // Raised after the change, so listeners find the new resolution in place.
        _onScaleChanged.Raise();
    }
}

void WebGLCanvasScale::FirstUpdate() {
    ComponentHelper::ComponentDestroyDeleteEmptySceneObject(this, true, false);
}

void WebGLCanvasScale::Describe(platform::TypeBuilder<WebGLCanvasScale>& type) {
    type.Field("_canvasScaler", &WebGLCanvasScale::_canvasScaler)
        .Field("_onScaleChanged", &WebGLCanvasScale::_onScaleChanged)
        .Handler("ResolutionChanged", &WebGLCanvasScale::ResolutionChanged);
}

void WebGLNotifyBrowser::Describe(platform::TypeBuilder<WebGLNotifyBrowser>& type) {
    // QuitRequest has an empty body, but its entry lets wiring name it.
    type.Field("_iApplicationReadyFrameDelay", &WebGLNotifyBrowser::_iApplicationReadyFrameDelay)
        .Handler("QuitRequest", &WebGLNotifyBrowser::QuitRequest);
}

}
