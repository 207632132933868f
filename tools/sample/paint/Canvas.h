#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sample/paint/Picture.h"

struct _cairo;
struct _cairo_surface;

namespace orvanta::sample {

struct Ink {
    Ink(Rgb rgb, float alpha = 1) : color(rgb), opacity(alpha) {} // NOLINT: a colour is an ink

    Rgb color;
    float opacity;
};

enum class Align { Left, Centre, Right };

struct TextStyle {
    float size;
    Rgb color;
    bool bold = false;
    Align align = Align::Left;
};

/// Draws on a picture or a PDF page; coordinates run from the top left.
class Canvas {
public:
    using Drawing = std::function<void(Canvas&)>;

    static Picture Paint(int width, int height, const Drawing& drawing);
    /// One page whose size is given in points.
    static std::string Pdf(Vector2 size, const std::string& title, const Drawing& drawing);

    Vector2 Size() const { return _size; }

    void Fill(Ink ink);
    void Rectangle(Vector2 corner, Vector2 size, Ink ink, float radius = 0);
    /// A rectangle that runs from one ink at its top to another at its bottom.
    void Gradient(Vector2 corner, Vector2 size, Ink top, Ink bottom);
    void Circle(Vector2 centre, float radius, Ink ink);
    /// An ellipse that fades out towards its rim.
    void Glow(Vector2 centre, Vector2 radii, Ink ink);
    /// Angles run clockwise from the right.
    void Arc(Vector2 centre, float radius, float from, float to, float width, Ink ink);
    void Line(const std::vector<Vector2>& points, float width, Ink ink);
    void Polygon(const std::vector<Vector2>& points, Ink ink);
    /// Fills the rectangle with the middle of the picture, keeping its proportions.
    void Draw(const Picture& picture, Vector2 corner, Vector2 size, float opacity = 1);

    /// One line; `anchor` lies on its baseline.
    void Text(const std::string& text, Vector2 anchor, const TextStyle& style);
    /// Wraps at blanks; returns the baseline that a following line would have.
    float Paragraph(const std::string& text, Vector2 anchor, float width, const TextStyle& style);

private:
    Canvas(_cairo_surface* surface, Vector2 size);

    void Use(Ink ink);
    void Trace(const std::vector<Vector2>& points);
    float Measure(const std::string& text, const TextStyle& style);
    void Close();

    std::shared_ptr<_cairo_surface> _surface;
    std::shared_ptr<_cairo> _context;
    Vector2 _size;
};

}
