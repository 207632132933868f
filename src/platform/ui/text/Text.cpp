/*
 * Shows a text through two cached layouts. Measured() charges the memory, shapes the text at its
 * full size and wraps it again when the rectangle's width changes; Layout() returns that one, or a
 * shrunk or shortened copy made for the present rectangle. Placing lines, finding links, colouring
 * characters and filling the mesh all read Layout(), so they agree on the same characters and
 * lines. ForgetLayout drops both caches, and they are rebuilt on the next request.
 */
#include "platform/ui/text/Text.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/math/Scalar.h"
#include "platform/reflect/TypeBuilder.h"

namespace orvanta::platform {
namespace {

// Wider than the tolerance used in wrapping, so a line that wrapping lets pass also counts as
// fitting.
constexpr float kFitTolerance = 0.1f;
constexpr float kShrinkStep = 0.94f;
/// Glyphs are placed and sized in these fractions of a pixel.
constexpr int kPixelSteps = 4;
constexpr int kLargestGlyph = 512;
constexpr float kUnderlineDepth = 0.14f;
constexpr float kUnderlineThickness = 0.07f;
// A character is held in the measured layout and perhaps a shown one, and as six vertices in the
// graphic's own mesh, in its canvas's batch and in the canvas's meshes. The text charges them all
// at once, so that a text too long for the budget is refused by itself, before the canvas that
// draws it and everything else on it.
constexpr std::size_t kBytesPerCharacter =
    2 * sizeof(TextCharacter) +
    UiMesh::kQuadVertices * (2 * sizeof(UiVertex) + UiMesh::kDrawnBytesPerVertex);

bool FitsInto(const TextLayout& layout, Vector2 size) {
    // Size alone isn't enough: a word broken across lines may keep within the width, but should
    // make the text shrink first.
    return !layout.SplitsAWord() &&
           glm::all(glm::lessThanEqual(layout.Size(), size + kFitTolerance));
}

// Each glyph lies a whole number of pixels from `origin`, and the rest is drawn into its mask.
void AddGlyph(UiMesh& mesh, const TextCharacter& character, Vector2 origin, Color color) {
    const float scale = mesh.PixelScale();
    const ShapedGlyph& shape = character.shape;
    // Works in quarter pixels. At scale 2, a position of 10.3 is 20.6 pixels or 82 steps, which
    // gives pixel 20 and shift 2, half a pixel. Rounding down keeps the shift within 0 to 3 for
    // negative positions as well: step -1 is pixel -1 with shift 3.
    const int steps =
        RoundToInt((character.x + shape.offsetX * character.size) * scale * kPixelSteps);
    const int pixel = FloorToInt(static_cast<float>(steps) / kPixelSteps);
    const int shift = steps - pixel * kPixelSteps;
    const int size =
        Clamp(RoundToInt(character.size * scale * kPixelSteps), 1, kLargestGlyph * kPixelSteps);
    MaskAtlas::Entry entry;
    if (character.visible) {
        // The face's address stands for the face, which works because Typeface::Get keeps its
        // faces in place. Size and shift are whole steps, so glyphs that round alike share one
        // mask.
        const MaskAtlas::Key key{MaskAtlas::Kind::Glyph,
                                 reinterpret_cast<std::uintptr_t>(character.face),
                                 {static_cast<int>(shape.glyph), size, shift}};
        entry = MaskAtlas::Instance().Find(key, [&] {
            return character.face->Rasterise(shape.glyph, static_cast<float>(size) / kPixelSteps,
                                             static_cast<float>(shift) / kPixelSteps);
        });
    }
    // Blanks are added too, with an empty entry, to keep the vertices in step with the characters.
    mesh.AddMask(entry, origin + Vector2(pixel / scale, shape.offsetY * character.size), color);
}

}

// Colours set by index go as well, since the same index may now mean another character. The memory
// charge stays as it was until Measured runs again.
void Text::ForgetLayout() {
    _measured.reset();
    _shown.reset();
    _shownValid = false;
    _characterColors.clear();
    MarkLayoutDirty();
}

// Only characters without a size tag follow `size`; tagged ones keep their own, so a text may
// reach its smallest size and still not fit.
TextLayout Text::Shape(float size) const {
    TextStyle style = Style();
    style.size = size;
    return {_rich ? Markup::Parse(_content) : Markup::Plain(_content), style};
}

const TextLayout& Text::Measured() {
    if (!_measured) {
        // Charged before it is shaped: a text that would pass the budget shows nothing.
        if (!_held.Resize(_content.size() * kBytesPerCharacter,
                          fmt::format("laying out a text of {} bytes", _content.size()),
                          ToString())) {
            _held.Release();
            _chargedVertices = 0;
            // An empty layout still has one line, which LineOrigin relies on. Having it set also
            // means that the budget isn't asked again until the layout is forgotten.
            _measured = TextLayout(Markup::Plain(""), Style());
        } else {
            // A UTF-8 character takes at least one byte, so the byte count is an upper bound for
            // the characters shaped.
            _chargedVertices = _content.size() * UiMesh::kQuadVertices;
            _measured = Shape(_size);
        }
        // Must be read before the wrapping below: a new layout is unwrapped, and this is its width
        // on unlimited lines.
        _naturalWidth = _measured->Size().x;
        _measuredWidth = TextLayout::kUnlimited;
    }
    const float width = GetRectTransform().Size().x;
    // A new width only breaks the lines again; the shaped glyphs are kept.
    if (_wrap && width != _measuredWidth) {
        _measuredWidth = width;
        _measured->Wrap(width);
    }
    return *_measured;
}

std::optional<float> Text::PreferredSize(int axis) {
    // The height holds for the present width, so the width has to be settled before the height is
    // asked for. The preferred width doesn't depend on the rectangle.
    const float height = Measured().Size().y;
    return axis == kAcross ? _naturalWidth : height;
}

const TextLayout& Text::Layout() {
    const Vector2 room = GetRectTransform().Size();
    if (_shownValid && room == _shownSize) {
        // An empty _shown with a valid cache means that the measured layout is the one shown.
        return _shown ? *_shown : Measured();
    }
    _shownValid = true;
    _shownSize = room;
    _shown.reset();
    // Most texts are shown as measured, and only one that shrinks or is cut short has a layout of
    // its own.
    const TextLayout& measured = Measured();
    const bool shrinks = _minSize > 0 && _size > _minSize && !FitsInto(measured, room);
    if (!shrinks && !_ellipsis) {
        return measured;
    }
    // Works on a copy, because Length and PreferredSize need the measured layout whole.
    _shown = measured;
    for (float size = _size; _minSize > 0 && size > _minSize && !FitsInto(*_shown, room);) {
        // The last try lands exactly on the smallest size. From 20 down to 18, it tries 18.8, then
        // 17.67 raised to 18, and the loop ends there whether or not the text fits.
        size = std::max(_minSize, size * kShrinkStep);
        _shown = Shape(size);
        _shown->Wrap(_wrap ? room.x : TextLayout::kUnlimited);
    }
    if (_ellipsis) {
        _shown->Truncate(room.x, room.y);
    }
    return *_shown;
}

Vector2 Text::LineOrigin(const TextLine& line) {
    const Rect rect = GetRectTransform().LocalRect();
    const Vector2 size(line.width, Layout().GetLines().back().bottom);
    // The box has this line's width but the whole text's height, so lines are aligned sideways one
    // by one and vertically as a block.
    const Vector2 corner = rect.Min() + (rect.Size() - size) * AlignmentPoint(_align);
    // Layout distances run down and local ones up. In a rectangle from 0 to 100, a text 40 high
    // and centred has its top at 70, so a baseline of 15 lies at 55.
    return {corner.x, corner.y + size.y - line.baseline};
}

int Text::LinkAt(Vector2 point) {
    const TextLayout& layout = Layout();
    for (const TextLine& line : layout.GetLines()) {
        const Vector2 origin = LineOrigin(line);
        for (int i = line.firstCharacter; i < line.firstCharacter + line.characterCount; ++i) {
            const TextCharacter& character = layout.Characters()[i];
            // The cell covers the full line height and not just the glyph, so there are no gaps
            // between lines. Blanks that end a line are outside the loop and can't be hit.
            const Rect cell{origin.x + character.x, origin.y + line.baseline - line.bottom,
                            character.Advance(), line.bottom - line.top};
            if (!cell.Contains(point)) {
                continue;
            }
            const auto link = std::ranges::find_if(layout.Links(), [i](const TextLink& candidate) {
                return i >= candidate.firstCharacter &&
                       i < candidate.firstCharacter + candidate.characterCount;
            });
            // The first cell that holds the point decides, even if its character belongs to no
            // link.
            return link == layout.Links().end() ? -1
                                                : static_cast<int>(link - layout.Links().begin());
        }
    }
    return -1;
}

Color Text::CharacterColor(int index) {
    // A colour set by index is used as it is. A tag's colour is faded by the text's own: alpha 0.5
    // on a text at 0.5 gives 0.25.
    if (const auto set = _characterColors.find(index); set != _characterColors.end()) {
        return set->second;
    }
    // Throws for an index beyond the characters shown, which an ellipsis may have made fewer.
    const std::optional<Color> tagged = Layout().Characters().at(index).color;
    return tagged ? tagged->WithAlpha(tagged->a * GetColor().a) : GetColor();
}

void Text::SetCharacterColor(int index, Color color) {
    // Colours don't move characters, so only the mesh is rebuilt and the layout stays.
    _characterColors[index] = color;
    MarkMeshDirty();
}

void Text::ResetCharacterColor(int index) {
    if (_characterColors.erase(index) > 0) {
        MarkMeshDirty();
    }
}

void Text::PopulateMesh(UiMesh& mesh, const Rect&) {
    const std::vector<TextCharacter>& characters = Layout().Characters();
    const std::vector<TextLine>& lines = Layout().GetLines();
    // Kept apart until the end, so that the glyph of character 5 starts at vertex 30 whatever is
    // underlined.
    UiMesh underlines;
    for (std::size_t row = 0; row < lines.size(); ++row) {
        const TextLine& line = lines[row];
        const Vector2 origin = LineOrigin(line);
        // Runs up to the next line's start, because characterCount leaves out the closing blanks,
        // which need their vertices too.
        const int end = row + 1 < lines.size() ? lines[row + 1].firstCharacter
                                               : static_cast<int>(characters.size());
        for (int i = line.firstCharacter; i < end; ++i) {
            const TextCharacter& character = characters[i];
            const Color color = CharacterColor(i);
            AddGlyph(mesh, character, origin, color);
            // Blanks that end the line start at or beyond its width and get no underline.
            if (character.underline && character.x < line.width) {
                const Vector2 top =
                    origin + Vector2(character.x, -character.size * kUnderlineDepth);
                // At least one pixel thick. At size 20 the line starts 2.8 below the baseline and
                // is 1.4 thick.
                const float thickness =
                    std::max(character.size * kUnderlineThickness, 1 / mesh.PixelScale());
                underlines.AddQuad(top - Vector2(0, thickness),
                                   top + Vector2(character.Advance(), 0), color);
            }
        }
    }
    mesh.vertices.insert(mesh.vertices.end(), underlines.vertices.begin(),
                         underlines.vertices.end());
}

void Text::Describe(TypeBuilder<Text>& type) {
    type.Base<Graphic>()
        .Field("Content", &Text::_content, &Text::SetContent)
        .Field("Size", &Text::_size, &Text::SetSize)
        .Field("Weight", &Text::_weight, &Text::SetWeight)
        .Field("Align", &Text::_align, &Text::SetAlign)
        .Field("LineHeight", &Text::_lineHeight)
        .Field("TabularDigits", &Text::_tabularDigits)
        .Field("Wrap", &Text::_wrap, &Text::SetWrap)
        .Field("Rich", &Text::_rich, &Text::SetRich)
        .Field("MinSize", &Text::_minSize, &Text::SetMinSize)
        .Field("Ellipsis", &Text::_ellipsis, &Text::SetEllipsis);
}

}
