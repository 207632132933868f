#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "platform/base/Types.h"

namespace orvanta::platform {

/// Coverage values, rows from the bottom up.
struct Mask {
    Mask() = default;
    Mask(int columns, int rows) : width(columns), height(rows), coverage(columns * rows) {}

    std::uint8_t& At(int x, int y) { return coverage[y * width + x]; }

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
    Vector2 origin{0}; ///< Where the bottom left corner lies, seen from the pen.
};

/// Glyphs, icons and rounded corners, each drawn once at the size it has on screen and kept in one
/// sheet, so that a whole interface without pictures is a single draw.
class MaskAtlas {
public:
    enum class Kind { Glyph, Icon, Box };

    struct Key {
        Kind kind;
        std::uintptr_t source;
        std::array<int, 3> variant;

        auto operator<=>(const Key&) const = default;
    };

    struct Entry {
        Vector2 corner{0}; ///< In texels.
        Vector2 size{0};
        Vector2 origin{0};
    };

    /// A texel that is always fully covered.
    static constexpr Vector2 kSolid{2, 2};

    static MaskAtlas& Instance();
    MaskAtlas();

    /// The place of a mask, which `draw` makes when it is not in the sheet yet. A full sheet grows;
    /// at its largest it starts afresh, and entries of earlier generations are void.
    Entry Find(const Key& key, const std::function<Mask()>& draw);

    const Mask& Sheet() const { return _sheet; }
    int Generation() const { return _generation; }
    /// Changes whenever the sheet's content does.
    int Revision() const { return _revision; }

private:
    struct Shelf {
        int y;
        int height;
        int used;
    };

    void StartAfresh();
    void Grow();
    Shelf* FindRoom(int width, int height);
    Entry Add(const Mask& mask);

    Mask _sheet;
    std::vector<Shelf> _shelves;
    std::map<Key, Entry> _entries;
    int _generation = 0;
    int _revision = 0;
};

}
