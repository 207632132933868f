#pragma once

#include "platform/ui/text/Text.h"

#include <string>

namespace orvanta {

/// The box of a tooltip, with its pivot at the top left. It follows the pointer and stays on
/// screen.
class UIToolTipDisplay final : public platform::UiComponent {
public:
    Vector2 Position() const { return GetTransform().Position(); }
    void SetPosition(Vector2 position);
    /// From the pointer, in pixels.
    Vector2 Offset() const { return _offset; }
    void SetOffset(Vector2 offset) { _offset = offset; }
    std::string Text() const;
    void SetText(const std::string& text);
    bool Visible() const;
    void SetVisible(bool visible);

    void Update() override { FollowPointer(); }

    static void Describe(platform::TypeBuilder<UIToolTipDisplay>& type);

private:
    void FollowPointer();

    Ref<platform::Text> _uiTextToolTip;
    Vector2 _offset;
};

}
