/*
 * Builds the mesh of a box or a picture. A shown picture takes precedence and is either
 * nine-sliced or laid over a rounded box through its uv coordinates; without one, shadow, fill and
 * outline are added in that order, so that later ones cover earlier ones. The fill amount narrows
 * the rectangle before any of this.
 */
#include "platform/ui/graphics/Image.h"

#include <algorithm>

#include "platform/math/Scalar.h"
#include "platform/reflect/TypeBuilder.h"

namespace orvanta::platform {
namespace {

// The light is above, so a shadow falls lower by this part of its reach.
constexpr float kShadowDrop = 0.3f;

Rect Centred(const Rect& rect, Vector2 size) {
    return Rect::FromMinMax(rect.Center() - size / 2.0f, rect.Center() + size / 2.0f);
}

}

void Image::SetPicture(Texture* picture) {
    _picture = picture;
    MarkMeshDirty();
}

void Image::SetFillAmount(float amount) {
    // NaN and negative amounts become 0, since neither is greater than 0.
    ChangeLook(_fillAmount, amount > 0 ? std::min(amount, 1.0f) : 0);
}

Texture* Image::ShownPicture() const {
    // UpdateMesh compares this result with the picture it last used, so a new override needs no
    // dirty mark.
    return _overridePicture ? _overridePicture : _picture;
}

Rect Image::Filled(Rect rect) const {
    rect.width *= _fillAmount;
    return rect;
}

void Image::PopulateMesh(UiMesh& mesh, const Rect& rect) {
    if (const Texture* picture = ShownPicture()) {
        AddPicture(mesh, rect, *picture);
    } else if (!_pictureOnly) {
        AddBox(mesh, Filled(rect));
    }
}

void Image::AddPicture(UiMesh& mesh, const Rect& rect, const Texture& picture) const {
    // At least 1 in each direction, because the size is a divisor below.
    const Vector2 size = glm::max(Vector2(picture.Width(), picture.Height()), 1.0f);
    if (_fit == PictureFit::Stretch && picture.Border() != Vector4(0)) {
        // The slices are laid out within the filled width, so a partial fill squeezes the middle
        // instead of cutting the picture off. The radius is not used here.
        mesh.AddNineSlice(Filled(rect), picture.Border(), size, GetColor());
        return;
    }
    // A 100 by 100 picture in a 200 by 100 rectangle has the ratios 2 and 1: Contain draws it 100
    // by 100, Cover scales it to 200 by 200.
    const auto [contain, cover] = std::minmax({rect.width / size.x, rect.height / size.y});
    const Rect whole = _fit == PictureFit::Stretch
                           ? rect
                           : Centred(rect, size * (_fit == PictureFit::Contain ? contain : cover));
    mesh.AddBox(Filled(_fit == PictureFit::Contain ? whole : rect), {.radius = _radius},
                GetColor());
    for (UiVertex& vertex : mesh.vertices) {
        // Coordinates are relative to the whole picture, not to the box drawn, which is what crops
        // it: in the Cover example v runs from 0.25 to 0.75. It overwrites every vertex, so the
        // mesh must hold nothing else yet.
        vertex.uv = (vertex.position - whole.Min()) / whole.Size();
    }
}

void Image::AddBox(UiMesh& mesh, const Rect& rect) const {
    const Color color = GetColor();
    if (_shadow > 0) {
        const Rect fallen{rect.x, rect.y - _shadow * kShadowDrop, rect.width, rect.height};
        // Under an opaque colour the middle of the shadow is left out; a translucent one lets it
        // show through.
        mesh.AddBox(fallen, {.radius = _radius, .blur = _shadow, .hollow = color.a >= 1},
                    _shadowColor);
    }
    // Marks where the fill begins, so that the gradient does not recolour the shadow.
    const std::size_t firstOfFill = mesh.vertices.size();
    // A fully transparent colour still needs vertices when a gradient is to be blended into them.
    if (color.a > 0 || _gradient) {
        mesh.AddBox(rect, {.radius = _radius}, color);
    }
    for (std::size_t i = firstOfFill; _gradient && i < mesh.vertices.size(); ++i) {
        const Vector2 along = (mesh.vertices[i].position - rect.Min()) / rect.Size();
        // The y axis points up, so 1 - along.y is 0 at the top and 1 at the bottom, where the end
        // colour is reached.
        mesh.vertices[i].color = Lerp(color, *_gradient, _gradientAcross ? along.x : 1 - along.y);
    }
    if (_outline > 0) {
        mesh.AddBox(rect, {.radius = _radius, .outline = _outline}, _outlineColor);
    }
}

void Image::Describe(TypeBuilder<Image>& type) {
    type.Base<Graphic>()
        .Field("Picture", &Image::_picture, &Image::SetPicture)
        .Field("Fit", &Image::_fit, &Image::SetFit)
        .Field("PictureOnly", &Image::_pictureOnly)
        .Field("Radius", &Image::_radius, &Image::SetRadius)
        .Field("Outline", &Image::_outline, &Image::SetOutline)
        .Field("OutlineColor", &Image::_outlineColor, &Image::SetOutlineColor)
        .Field("Shadow", &Image::_shadow, &Image::SetShadow)
        .Field("ShadowColor", &Image::_shadowColor, &Image::SetShadowColor)
        .Field("Gradient", &Image::_gradient, &Image::SetGradient)
        .Field("GradientAcross", &Image::_gradientAcross)
        .Field("FillAmount", &Image::_fillAmount, &Image::SetFillAmount);
}

}
