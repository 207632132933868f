#pragma once

#include "core/event/ArgumentEvents.h"
#include "core/io/URIBuilder.h"
#include "platform/scene/Component.h"

namespace orvanta {

/// The settings of a video recording. Nothing is recorded: starting and ending only say so.
class RecorderVideoCapture final : public platform::Component {
public:
    enum class OutputType { Video, ImageSequence };
    enum class Mode { Camera, GameView, RenderTextureSampler };
    enum class ColorSpace { Gamma, Linear };

    RecorderVideoCapture();

    void StartCapture();
    void EndCapture();
    /// With the local time in place of "{0}".
    std::string GetFilePath() const;

    static void Describe(platform::TypeBuilder<RecorderVideoCapture>& type);

private:
    URIBuilder _outputFilePathBuilder;
    int _captureFramerate = 30;
    bool _useFixedSize = false;
    Vector2Int _fixedSize{1920, 1080};
    bool _exitOnEndCapture = false;
    OutputType _outputType = OutputType::Video;
    bool _imageCaptureAlpha = false;
    bool _imageCaptureHDR = true;
    Mode _mode = Mode::Camera;
    bool _captureUI = false;
    std::string _cameraTag = "MainCamera";
    ColorSpace _colorSpace = ColorSpace::Linear;
    Event<> _captureStart;
    StringArgumentEvent _captureEnd;
};

}
