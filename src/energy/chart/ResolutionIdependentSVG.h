#pragma once

#include "platform/render/texture/Svg.h"
#include "platform/scene/Component.h"

namespace orvanta {

namespace platform {
class Image;
class RectTransform;
}

/// Shows an SVG text in an image, drawn at exactly the pixels that the image covers.
class ResolutionIdependentSVG final : public platform::Component {
public:
    const std::string& SvgImageString() const { return _svgImageString; }
    void SetSvgImageString(std::string text);

    /// The parsed drawing. Its size is watched for as long as there is one.
    const std::optional<platform::Svg>& Geometries() const { return _geometries; }
    void SetGeometries(std::optional<platform::Svg> geometries);

    /// The one on the same object, unless another is set.
    platform::Image* SvgImage();
    /// In pixels, on an overlay canvas.
    static Rect GetScreenCoordinates(const platform::RectTransform& uiElement);

    void Created() override;
    void AfterUpdate() override { DrawIfResized(); }

    static void Describe(platform::TypeBuilder<ResolutionIdependentSVG>& type);

private:
    void DrawIfResized();

    std::string _svgImageString;
    Ref<platform::Image> _svgImage;
    std::optional<platform::Svg> _geometries;
    Vector2Int _drawnSize;
};

}
