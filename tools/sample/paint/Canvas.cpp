/*
 * Wraps a cairo surface and its context for drawing into a Picture's own pixels or into a PDF held
 * in a string. Paint and Pdf both create the surface, run the caller's drawing and then call
 * Close, which completes the output and reports errors. Shapes share the context's current path:
 * each one builds a path and ends by filling or stroking it, which empties the path for the next.
 * Text goes through Measure, which also selects the font.
 */
#include "sample/paint/Canvas.h"

#include <sstream>
#include <stdexcept>

#include <cairo-pdf.h>
#include <cairo.h>

namespace orvanta::sample {
namespace {

constexpr float kLineSpacing = 1.35F;

using Pattern = std::unique_ptr<cairo_pattern_t, decltype(&cairo_pattern_destroy)>;

// Wraps the pixels without copying them, so the picture must outlive the use of the surface, and
// the caller owns the returned reference. The const_cast is there for cairo's signature; Draw uses
// the result as a source only. Picture's premultiplied 0xAARRGGBB words are what ARGB32 expects,
// with four bytes to a pixel and no padding between rows.
cairo_surface_t* SurfaceOf(const Picture& picture) {
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(picture.Pixels()));
    return cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, picture.Width(),
                                               picture.Height(), picture.Width() * 4);
}

void AddStop(const Pattern& pattern, float offset, Ink ink) {
    const Vector3 color = Channels(ink.color);
    cairo_pattern_add_color_stop_rgba(pattern.get(), offset, color.r, color.g, color.b,
                                      ink.opacity);
}

cairo_status_t AppendBytes(void* text, const unsigned char* bytes, unsigned int count) {
    static_cast<std::string*>(text)->append(reinterpret_cast<const char*>(bytes), count);
    return CAIRO_STATUS_SUCCESS;
}

}

// Takes over the caller's reference to the surface; the context holds another of its own.
Canvas::Canvas(cairo_surface_t* surface, Vector2 size)
    : _surface(surface, cairo_surface_destroy),
      _context(cairo_create(surface), cairo_destroy),
      _size(size) {
    cairo_set_line_cap(_context.get(), CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(_context.get(), CAIRO_LINE_JOIN_ROUND);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    // Without hinting, glyph shapes and advances scale evenly with the font size instead of
    // snapping to whole pixels.
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(_context.get(), options);
    cairo_font_options_destroy(options);
}

Picture Canvas::Paint(int width, int height, const Drawing& drawing) {
    Picture picture(width, height);
    Canvas canvas(SurfaceOf(picture), picture.Size());
    drawing(canvas);
    canvas.Close();
    return picture;
}

std::string Canvas::Pdf(Vector2 size, const std::string& title, const Drawing& drawing) {
    std::string file;
    // Cairo hands the document to AppendBytes piece by piece, so `file` has to exist for as long
    // as the surface can still write.
    Canvas canvas(cairo_pdf_surface_create_for_stream(AppendBytes, &file, size.x, size.y), size);
    cairo_surface_t* surface = canvas._surface.get();
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, title.c_str());
    // A fixed date keeps the file, and so its hash, the same from build to build.
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATE_DATE, "2026-01-01T00:00:00Z");
    drawing(canvas);
    // Finishing writes the rest of the document. It must happen before the return, because `file`
    // is returned before the canvas is destroyed.
    canvas.Close();
    return file;
}

void Canvas::Close() {
    cairo_surface_finish(_surface.get());
    // A context keeps its first error and ignores later drawing calls, so one check at the end
    // covers the whole drawing.
    if (const cairo_status_t status = cairo_status(_context.get())) {
        throw std::runtime_error(std::string("drawing failed: ") + cairo_status_to_string(status));
    }
}

void Canvas::Use(Ink ink) {
    const Vector3 color = Channels(ink.color);
    cairo_set_source_rgba(_context.get(), color.r, color.g, color.b, ink.opacity);
}

// On an empty path the first cairo_line_to only sets the starting point. If a path is already
// there, the points continue it.
void Canvas::Trace(const std::vector<Vector2>& points) {
    for (const Vector2& point : points) {
        cairo_line_to(_context.get(), point.x, point.y);
    }
}

void Canvas::Fill(Ink ink) {
    Rectangle({0, 0}, _size, ink);
}

// Joins four quarter circles, and cairo adds the straight sides between them. With corner (0, 0),
// size (10, 6) and radius 2, the first centre is (8, 4) and its arc runs from (10, 4) to (8, 6). A
// radius of 0 reduces each arc to its corner; one above half the shorter side would make the arcs'
// centres pass each other.
void Canvas::Rectangle(Vector2 corner, Vector2 size, Ink ink, float radius) {
    for (int quarter = 0; quarter < 4; ++quarter) {
        const Vector2 side = glm::sign(OnCircle(45 + 90.0F * quarter));
        const Vector2 centre = corner + size / 2.0F + side * (size / 2.0F - radius);
        cairo_arc(_context.get(), centre.x, centre.y, radius, quarter * kPi / 2,
                  (quarter + 1) * kPi / 2);
    }
    Use(ink);
    cairo_fill(_context.get());
}

void Canvas::Gradient(Vector2 corner, Vector2 size, Ink top, Ink bottom) {
    const Pattern pattern(cairo_pattern_create_linear(0, corner.y, 0, corner.y + size.y),
                          cairo_pattern_destroy);
    AddStop(pattern, 0, top);
    AddStop(pattern, 1, bottom);
    cairo_set_source(_context.get(), pattern.get());
    cairo_rectangle(_context.get(), corner.x, corner.y, size.x, size.y);
    cairo_fill(_context.get());
}

void Canvas::Circle(Vector2 centre, float radius, Ink ink) {
    // In a square of twice the radius the four corner centres coincide, which makes a full circle.
    Rectangle(centre - radius, Vector2{2 * radius}, ink, radius);
}

void Canvas::Glow(Vector2 centre, Vector2 radii, Ink ink) {
    const Pattern pattern(cairo_pattern_create_radial(0, 0, 0, 0, 0, 1), cairo_pattern_destroy);
    // The stops follow a smooth curve: the opacity is about 84 % of the ink's at 0.25 and half at
    // 0.5. Beyond the rim the last, transparent stop continues, so the square's corners stay
    // clear.
    for (const float offset : {0.0F, 0.25F, 0.5F, 0.75F, 1.0F}) {
        AddStop(pattern, offset,
                {ink.color, ink.opacity * (1 - glm::smoothstep(0.0F, 1.0F, offset))});
    }
    cairo_t* context = _context.get();
    cairo_save(context);
    cairo_translate(context, centre.x, centre.y);
    cairo_scale(context, radii.x, radii.y);
    // Cairo fixes a pattern to the coordinates in force when it becomes the source, so the unit
    // circle turns into the ellipse only if this follows the scaling.
    cairo_set_source(context, pattern.get());
    cairo_rectangle(context, -1, -1, 2, 2);
    cairo_fill(context);
    cairo_restore(context);
}

void Canvas::Arc(Vector2 centre, float radius, float from, float to, float width, Ink ink) {
    cairo_arc(_context.get(), centre.x, centre.y, radius, glm::radians(from), glm::radians(to));
    // The empty list adds nothing to the path, so this strokes the arc just traced.
    Line({}, width, ink);
}

void Canvas::Line(const std::vector<Vector2>& points, float width, Ink ink) {
    Trace(points);
    Use(ink);
    cairo_set_line_width(_context.get(), width);
    cairo_stroke(_context.get());
}

void Canvas::Polygon(const std::vector<Vector2>& points, Ink ink) {
    Trace(points);
    Use(ink);
    cairo_fill(_context.get());
}

void Canvas::Draw(const Picture& picture, Vector2 corner, Vector2 size, float opacity) {
    const Vector2 ratios = size / picture.Size();
    // The larger ratio covers the whole rectangle: a 200 x 100 picture in a 100 x 100 space gets
    // scale 1 and loses 50 on the left and right to the clip.
    const float scale = std::max(ratios.x, ratios.y);
    const Vector2 origin = corner + (size - picture.Size() * scale) / 2.0F;
    cairo_t* context = _context.get();
    cairo_save(context);
    cairo_rectangle(context, corner.x, corner.y, size.x, size.y);
    cairo_clip(context);
    cairo_translate(context, origin.x, origin.y);
    cairo_scale(context, scale, scale);
    cairo_surface_t* source = SurfaceOf(picture);
    cairo_set_source_surface(context, source, 0, 0);
    // The context holds its own reference to the source, so ours can go at once.
    cairo_surface_destroy(source);
    cairo_paint_with_alpha(context, opacity);
    cairo_restore(context);
}

float Canvas::Measure(const std::string& text, const TextStyle& style) {
    cairo_select_font_face(_context.get(), "Inter", CAIRO_FONT_SLANT_NORMAL,
                           style.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(_context.get(), style.size);
    cairo_text_extents_t extents;
    cairo_text_extents(_context.get(), text.c_str(), &extents);
    return static_cast<float>(extents.x_advance);
}

void Canvas::Text(const std::string& text, Vector2 anchor, const TextStyle& style) {
    // Relies on the order of Align: for a text 80 wide, Left shifts by 0, Centre by 40 and Right
    // by 80.
    const float shift = Measure(text, style) * static_cast<float>(style.align) / 2;
    Use(style.color);
    cairo_move_to(_context.get(), anchor.x - shift, anchor.y);
    cairo_show_text(_context.get(), text.c_str());
    // Showing text leaves a current point at its end, from which the next Line or Arc would
    // otherwise start.
    cairo_new_path(_context.get());
}

// Fills each line with as many words as fit and aligns each line on the anchor by itself. Runs of
// blanks and line breaks count as one blank. A word wider than `width` gets its own line and
// sticks out; an empty text still takes up one line.
float Canvas::Paragraph(const std::string& text, Vector2 anchor, float width,
                        const TextStyle& style) {
    std::istringstream words(text);
    std::string line;
    words >> line;
    for (std::string word; words >> word;) {
        if (Measure(line + " " + word, style) <= width) {
            line += " " + word;
            continue;
        }
        Text(line, anchor, style);
        anchor.y += style.size * kLineSpacing;
        line = word;
    }
    Text(line, anchor, style);
    return anchor.y + style.size * kLineSpacing;
}

}
