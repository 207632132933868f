#pragma once

#include "core/event/ArgumentEvents.h"
#include "platform/ui/events/PointerHandlers.h"
#include "platform/ui/text/Text.h"
#include "ui/color/ColorSchemeAssets.h"

#include <functional>
#include <optional>

namespace orvanta {

/// Makes the links of the text on its object clickable, and colours the one under the mouse.
class RichTextLinkHandler final : public platform::Component, public platform::PressHandler {
public:
    Color HoverColor() const { return _hoverColor; }
    void SetHoverColor(Color color) { _hoverColor = color; }
    /// With the link's ID.
    StringArgumentEvent& LinkClicked() { return _linkClicked; }

    /// Colours the link's visible characters. Answers the colour that its first character had;
    /// nothing for a link without characters, or no link.
    std::optional<Color> SetLinkColor(int index, Color color);

    void OnPointerClick(const platform::PointerEvent& event) override;

    void Created() override;
    void AfterUpdate() override;

    static void Describe(platform::TypeBuilder<RichTextLinkHandler>& type);

private:
    int LinkAt(Vector2 screenPoint) const;
    const platform::TextLink* FindLink(int index) const;
    /// The link's characters that have a glyph.
    void ForEachGlyph(const platform::TextLink& link, const std::function<void(int)>& action) const;
    void ResetLinkColor(int index);

    bool _changeColorOnHover = true;
    Color _hoverColor;
    Shared<SOUIColorScheme> _hoverColorPreset;
    StringArgumentEvent _linkClicked;
    Ref<platform::Text> _richText;
    int _currentLink = -1;
    std::optional<Color> _colorBak;
};

}
