/*
 * Parses SVG text and rasterizes it into a texture for an image, again whenever the covered pixel
 * size changes. New text passes through SetGeometries, which forgets the last size, enables the
 * component only if there is a drawing, and tries to draw at once. After that the size is compared
 * on updates, and an equal size costs no new texture.
 */
#include "energy/chart/ResolutionIdependentSVG.h"

#include <algorithm>

#include "platform/base/Json.h"
#include "platform/math/Scalar.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/render/texture/Texture2D.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/graphics/Image.h"

namespace orvanta {
namespace {

constexpr int kLargestSide = 4096;

}

void ResolutionIdependentSVG::Created() {
    // A drawing set before creation is kept; otherwise the stored text is parsed here.
    if (!_geometries) {
        SetSvgImageString(_svgImageString);
    }
}

void ResolutionIdependentSVG::SetSvgImageString(std::string text) {
    _svgImageString = std::move(text);
    SetGeometries(_svgImageString.empty() ? std::nullopt : platform::Svg::Parse(_svgImageString));
}

void ResolutionIdependentSVG::SetGeometries(std::optional<platform::Svg> geometries) {
    _geometries = std::move(geometries);
    // Without this, a new drawing at an unchanged size would be taken for the one already shown.
    _drawnSize = {};
    SetEnabled(_geometries.has_value());
    DrawIfResized();
}

platform::Image* ResolutionIdependentSVG::SvgImage() {
    if (!_svgImage) {
        _svgImage = Owner().GetComponent<platform::Image>();
    }
    return _svgImage;
}

Rect ResolutionIdependentSVG::GetScreenCoordinates(const platform::RectTransform& uiElement) {
    const std::array<Vector3, 4> corners = uiElement.WorldCorners();
    return Rect::FromMinMax(corners[0], corners[2]);
}

void ResolutionIdependentSVG::DrawIfResized() {
    const auto* rect = Owner().GetComponent<platform::RectTransform>();
    if (!_geometries || !rect || !SvgImage() || !Owner().IsActiveInHierarchy() ||
        !Owner().GetComponentInParent<platform::Canvas>()) {
        return;
    }
    const Rect area = GetScreenCoordinates(*rect);
    // However large the rectangle, the drawing is made at most as large as a screen and then
    // stretched, keeping its aspect; the content budget still has the last word.
    const float shrink = std::min(
        1.0f, static_cast<float>(kLargestSide) / std::max({area.width, area.height, 1.0f}));
    // A rectangle of 8192 by 2048 has a shrink of 0.5 and gets a picture of 4096 by 1024. The
    // lower limit of 1 on the longest side keeps an empty rectangle from dividing by zero.
    const Vector2Int size(platform::RoundToInt(area.width * shrink),
                          platform::RoundToInt(area.height * shrink));
    // The size is stored before drawing, so a refused size is not tried again on every frame. A
    // size of zero is stored too, so a return to the former size draws anew.
    if (std::exchange(_drawnSize, size) != size && size.x > 0 && size.y > 0) {
        try {
            _svgImage->SetPicture(
                MakeShared<platform::Texture2D>(_geometries->Rasterize(size.x, size.y)));
        } catch (const platform::Refused&) {
            // The picture drawn before stays.
        }
    }
}

void ResolutionIdependentSVG::Describe(platform::TypeBuilder<ResolutionIdependentSVG>& type) {
    using Self = ResolutionIdependentSVG;
    type.Field("_svgImageString", &Self::_svgImageString)
        .Field("_svgImage", &Self::_svgImage)
        .Property("SvgImageString", &Self::SvgImageString, &Self::SetSvgImageString);
}

}
