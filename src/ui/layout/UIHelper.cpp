#include "ui/layout/UIHelper.h"

namespace orvanta {

Vector2 UIHelper::TextSize(const platform::Text& text) {
    return TextSize(text.Content(), UITextToGUIStyle(text));
}

Vector2 UIHelper::TextSize(std::string_view text, const Style& style) {
    return platform::TextLayout(platform::Markup::Parse(text), style.text).Size();
}

float UIHelper::TextHeight(const platform::Text& text, float width) {
    return TextHeight(text.Content(), {text.Style(), width});
}

float UIHelper::TextHeight(std::string_view text, const Style& style) {
    platform::TextLayout layout(platform::Markup::Parse(text), style.text);
    layout.Wrap(style.fixedWidth);
    return layout.Size().y;
}

Vector2 UIHelper::PivotTransformLocalPosition(Vector2 position, const platform::RectTransform& rect,
                                              Vector2 newPivot) {
    return PivotTransformLocalPosition(position, rect, newPivot, rect.Pivot());
}

Vector2 UIHelper::PivotTransformLocalPosition(Vector2 position, const platform::RectTransform& rect,
                                              Vector2 newPivot, Vector2 oldPivot) {
    return position + (oldPivot - newPivot) * rect.Size();
}

Color UIHelper::GetColorSchemeColor(Color color, const SOUIColorScheme* scheme,
                                    EColorSchemeSet set) {
    return scheme && HasFlag(set, EColorSchemeSet::Normal) ? scheme->ColorGraphic : color;
}

platform::StateColors UIHelper::GetColorSchemeColorBlockCorrected(platform::StateColors colors,
                                                                  const SOUIColorScheme* scheme,
                                                                  EColorSchemeSet set) {
    const auto take = [&](EColorSchemeSet flag, Color& color, Color SOUIColorScheme::*source) {
        if (scheme && HasFlag(set, flag)) {
            color = scheme->*source;
        }
    };
    take(EColorSchemeSet::Normal, colors.normal, &SOUIColorScheme::ColorSelectableNormal);
    take(EColorSchemeSet::Highlighted, colors.highlighted,
         &SOUIColorScheme::ColorSelectableHighlight);
    take(EColorSchemeSet::Pressed, colors.pressed, &SOUIColorScheme::ColorSelectablePressed);
    take(EColorSchemeSet::Disabled, colors.disabled, &SOUIColorScheme::ColorSelectableDisabled);
    return colors;
}

void UIHelper::ApplyColorScheme(platform::Selectable& control, const SOUIColorScheme* scheme,
                                EColorSchemeSet set) {
    control.SetColors(GetColorSchemeColorBlockCorrected(control.Colors(), scheme, set));
    if (HasFlag(set, EColorSchemeSet::SetTargetWhite) && control.TargetGraphic()) {
        control.TargetGraphic()->SetColor(Color::White());
    }
}

}
