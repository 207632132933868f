#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "platform/base/Types.h"

namespace orvanta::platform {

/// A component that also derives from this is asked once a frame, while it is active and enabled,
/// to draw its developer overlay with `Gui`.
class GuiDrawer {
public:
    virtual void OnGui() = 0;

protected:
    ~GuiDrawer() = default;
};

struct GuiStyle {
    std::optional<Color> text;
    std::optional<Color> background;
    std::optional<Color> hovered; ///< Background under the pointer.
    std::optional<Color> pressed; ///< Background while pressed, and of a toggle that is on.
    float height = 0;             ///< Of a button; 0 fits its caption.
    float indent = 0;
    bool fullWidth = false; ///< A button spans its area, with the caption on the left.
    bool bold = false;
    bool rich = false; ///< A label follows the tags `<b>`, `<size>` and `<color>`.
};

/// Immediate-mode drawing on top of everything else, for use inside `GuiDrawer::OnGui` only.
/// Coordinates are pixels from the top left. Widgets go inside an area, one below the other.
class Gui {
public:
    using Content = std::function<void()>;

    /// Multiplies every colour that is drawn; white at the start of each `OnGui`.
    static Color Tint();
    static void SetTint(Color tint);

    /// These two draw into the current area, or onto the screen outside of one.
    static void Box(const Rect& rect, Color color);
    /// A band of `width` centred on the segment; `antiAlias` lets its edges fade out.
    static void Line(Vector2 from, Vector2 to, Color color, float width, bool antiAlias);

    /// `name` tells areas apart. An area inside another one is placed relative to it.
    static void Area(std::string_view name, const Rect& rect, Color background,
                     const Content& content);
    /// Fills the rest of the area. `position` is read and written, and kept within the content.
    static void ScrollView(std::string_view name, Vector2& position, const Content& content);
    /// Puts the widgets of `content` side by side.
    static void Row(const Content& content);
    /// Asks only for those of `count` rows of equal height that can be seen.
    static void List(int count, float rowHeight, const std::function<void(int index)>& row);

    static void Space(float pixels);
    static void Swatch(Color color, float width);
    /// Wraps at the area's edge, except in a row.
    static void Label(std::string_view text, const GuiStyle& style = {});
    /// True in the frame in which it was clicked.
    static bool Button(std::string_view caption, const GuiStyle& style = {});
    /// A button that stays down; returns the new state.
    static bool Toggle(bool on, std::string_view caption, const GuiStyle& style = {});

    static Vector2 PointerPosition();
    static bool PointerPressed();
    static bool PointerReleased();
};

}
