#include "ui/tooltip/UIToolTipDisplay.h"

#include "content_framework/Elements.h"
#include "input_camera/input/InputHelper.h"
#include "platform/math/Scalar.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneObject.h"
#include "platform/window/Screen.h"
#include "ui/layout/RectTransformExtensions.h"

namespace orvanta {

void UIToolTipDisplay::SetPosition(Vector2 position) {
    platform::RectTransform& rect = GetRectTransform();
    rect.UpdateLayout();
    const Vector2 size = RectTransformExtensions::Size(rect);
    const Vector2 screen(platform::Screen::Width(), platform::Screen::Height());
    const Vector2 corner = position + _offset;
    rect.SetPosition({platform::Clamp(corner.x, 0.0f, screen.x - size.x),
                      platform::Clamp(corner.y, size.y, screen.y), 0});
}

std::string UIToolTipDisplay::Text() const {
    return Elements::TextOf(_uiTextToolTip);
}

void UIToolTipDisplay::SetText(const std::string& text) {
    Elements::SetText(_uiTextToolTip, text);
}

bool UIToolTipDisplay::Visible() const {
    return Owner().Active();
}

// Moved before it is switched on, so that it appears at the pointer. A hidden box keeps the size of
// its last text, so a shown one is fitted to the screen once more with the size of the new one.
void UIToolTipDisplay::SetVisible(bool visible) {
    FollowPointer();
    Owner().SetActive(visible);
    if (visible) {
        FollowPointer();
    }
}

void UIToolTipDisplay::FollowPointer() {
    SetPosition(InputHelper::GetPointerPosition(EPointerSource::PointerSourceMouse));
}

void UIToolTipDisplay::Describe(platform::TypeBuilder<UIToolTipDisplay>& type) {
    using Self = UIToolTipDisplay;
    type.Field("_uiTextToolTip", &Self::_uiTextToolTip)
        .Property("Position", &Self::Position, &Self::SetPosition)
        .Property("Offset", &Self::Offset, &Self::SetOffset)
        .Property("Text", &Self::Text, &Self::SetText)
        .Property("Visible", &Self::Visible, &Self::SetVisible);
}

}
