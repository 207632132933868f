#pragma once

#include "platform/render/texture/Texture.h"
#include "platform/ui/graphics/Graphic.h"

namespace orvanta::platform {

enum class PictureFit {
    /// A picture with a border is nine-sliced.
    Stretch,
    /// All of the picture, undistorted.
    Contain,
    /// All of the rectangle; the picture is cropped.
    Cover,
};

/// A box in its colour, or a picture multiplied by it. Corners, outline and shadow need no picture
/// and are sharp at any scale; outline and shadow are for boxes without one.
class Image : public Graphic {
public:
    Image() { SetTakesRaycasts(true); }

    Texture* GetPicture() const { return _picture; }
    void SetPicture(Texture* picture);
    /// Shown in place of the picture while it is not null.
    void SetOverridePicture(Texture* picture) { _overridePicture = picture; }
    void SetFit(PictureFit fit) { ChangeLook(_fit, fit); }

    float Radius() const { return _radius; }
    void SetRadius(float radius) { ChangeLook(_radius, radius); }
    void SetOutline(float width) { ChangeLook(_outline, width); }
    void SetOutlineColor(Color color) { ChangeLook(_outlineColor, color); }
    /// How far the soft shadow reaches.
    void SetShadow(float reach) { ChangeLook(_shadow, reach); }
    void SetShadowColor(Color color) { ChangeLook(_shadowColor, color); }
    /// The colour at the bottom, or with GradientAcross at the right.
    void SetGradient(std::optional<Color> end) { ChangeLook(_gradient, end); }

    /// How much of the width is drawn, from the left: a progress bar.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);

    Texture* ShownPicture() const override;

    static void Describe(TypeBuilder<Image>& type);

protected:
    void PopulateMesh(UiMesh& mesh, const Rect& rect) override;

private:
    void AddPicture(UiMesh& mesh, const Rect& rect, const Texture& picture) const;
    void AddBox(UiMesh& mesh, const Rect& rect) const;
    Rect Filled(Rect rect) const;

    Shared<Texture> _picture;
    Shared<Texture> _overridePicture;
    PictureFit _fit = PictureFit::Stretch;
    /// Draws nothing, instead of a plain box, while there is no picture.
    bool _pictureOnly = false;
    float _radius = 0;
    float _outline = 0;
    Color _outlineColor = Color::Black();
    float _shadow = 0;
    Color _shadowColor{0.04f, 0.1f, 0.18f, 0.26f};
    std::optional<Color> _gradient;
    bool _gradientAcross = false;
    float _fillAmount = 1;
};

}
