/*
 * Offers capture controls that only write a log message, together with a working builder for the
 * output file's path. The path comes from a configurable pattern in which a time stamp can take
 * the place of {0}.
 */
#include "rendering/capture/RecorderVideoCapture.h"

#include "platform/base/Log.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/services/Culture.h"
#include "platform/services/WallClock.h"

namespace orvanta {

using namespace platform;

RecorderVideoCapture::RecorderVideoCapture() {
    // Default pattern: a file in the persistent data folder whose name contains the placeholder
    // that GetFilePath fills.
    _outputFilePathBuilder.SetPath(URIBuilder::EPath::PersistentDataPath);
    _outputFilePathBuilder.SetPathAppendix("capture_{0}.mp4");
}

// Returns normally after logging, so a caller gets no sign of failure and no file results.
void RecorderVideoCapture::StartCapture() {
    Log::Info("[RecorderVideoCapture.StartCapture] Not supported");
}

void RecorderVideoCapture::EndCapture() {
    Log::Info("[RecorderVideoCapture.EndCapture] Not supported");
}

// The stamp is taken at each call and counts whole seconds: at 14:07:09 it ends in 140709. Two
// calls can thus give different paths, and a caller that needs one path throughout should keep the
// first result.
std::string RecorderVideoCapture::GetFilePath() const {
    const std::string path = _outputFilePathBuilder.URI();
    // A pattern without the placeholder is a fixed path and gives the same result each time.
    if (path.find("{0}") == std::string::npos) {
        return path;
    }
    try {
        return Culture::Invariant().Fill(path, WallClock::Now().Format("yy-MM-dd_HHmmss"));
    } catch (const FormatError& error) {
        // A pattern that can't be filled, for instance because of a stray brace, is logged and
        // returned as it is, with {0} still in it, so the caller gets a path and no exception.
        Log::Error("[RecorderVideoCapture.StartCapture] Can't format outputFilePath: {}\n{}", path,
                   error.what());
        return path;
    }
}

void RecorderVideoCapture::Describe(TypeBuilder<RecorderVideoCapture>& type) {
    using Self = RecorderVideoCapture;
    type.Field("_outputFilePathBuilder", &Self::_outputFilePathBuilder)
        .Field("_captureFramerate", &Self::_captureFramerate)
        .Field("_useFixedSize", &Self::_useFixedSize)
        .Field("_fixedSize", &Self::_fixedSize)
        .Field("_exitOnEndCapture", &Self::_exitOnEndCapture)
        .Field("_outputType", &Self::_outputType)
        .Field("_imageCaptureAlpha", &Self::_imageCaptureAlpha)
        .Field("_imageCaptureHDR", &Self::_imageCaptureHDR)
        .Field("_mode", &Self::_mode)
        .Field("_captureUI", &Self::_captureUI)
        .Field("_cameraTag", &Self::_cameraTag)
        .Field("_colorSpace", &Self::_colorSpace)
        .Field("_captureStart", &Self::_captureStart)
        .Field("_captureEnd", &Self::_captureEnd)
        .Handler("StartCapture", &Self::StartCapture)
        .Handler("EndCapture", &Self::EndCapture);
}

}
