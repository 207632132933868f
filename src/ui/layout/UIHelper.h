#pragma once

#include "platform/ui/controls/Selectable.h"
#include "platform/ui/text/Text.h"
#include "ui/color/ColorSchemeAssets.h"

#include <string_view>

namespace orvanta {

/// Text measurement, scheme colours and pivot arithmetic.
class UIHelper {
public:
    struct Style {
        platform::TextStyle text;
        /// What TextHeight wraps at.
        float fixedWidth = platform::TextLayout::kUnlimited;
    };

    static Style UITextToGUIStyle(const platform::Text& text) { return {text.Style()}; }
    /// Without wrapping.
    static Vector2 TextSize(const platform::Text& text);
    static Vector2 TextSize(std::string_view text, const Style& style);
    static float TextHeight(const platform::Text& text, float width);
    static float TextHeight(std::string_view text, const Style& style);

    /// The same point of the rectangle, seen from another pivot.
    static Vector2 PivotTransformLocalPosition(Vector2 position,
                                               const platform::RectTransform& rect,
                                               Vector2 newPivot);
    static Vector2 PivotTransformLocalPosition(Vector2 position,
                                               const platform::RectTransform& rect,
                                               Vector2 newPivot, Vector2 oldPivot);

    /// Both leave alone what the set does not name, and everything without a scheme.
    static Color GetColorSchemeColor(Color color, const SOUIColorScheme* scheme,
                                     EColorSchemeSet set);
    static platform::StateColors GetColorSchemeColorBlockCorrected(platform::StateColors colors,
                                                                   const SOUIColorScheme* scheme,
                                                                   EColorSchemeSet set);
    /// Corrects the control's colours, and with SetTargetWhite whitens its graphic.
    static void ApplyColorScheme(platform::Selectable& control, const SOUIColorScheme* scheme,
                                 EColorSchemeSet set);
};

}
