/*
 * Packs masks into one sheet on horizontal shelves, each for masks of about the same height. Find
 * returns a stored entry or draws the mask and has Add copy it to a shelf, growing the sheet or
 * emptying it when no shelf has room. Emptying raises the generation, by which graphics notice
 * that their texture coordinates are out of date.
 */
#include "platform/ui/graphics/MaskAtlas.h"

#include <algorithm>

#include "platform/base/RuntimeLocal.h"

namespace orvanta::platform {
namespace {

constexpr int kWidth = 2048;
constexpr int kFirstHeight = 256;
constexpr int kLargestHeight = 2048;
constexpr int kGap = 1;
constexpr int kShelfStep = 4;
constexpr int kSolidSize = 4;

}

MaskAtlas& MaskAtlas::Instance() {
    return RuntimeLocal<MaskAtlas>();
}

MaskAtlas::MaskAtlas() {
    StartAfresh();
}

MaskAtlas::Entry MaskAtlas::Find(const Key& key, const std::function<Mask()>& draw) {
    if (const auto found = _entries.find(key); found != _entries.end()) {
        return found->second;
    }
    const Entry entry = Add(draw());
    // Stored only after Add, which may clear all entries on the way.
    _entries.emplace(key, entry);
    return entry;
}

void MaskAtlas::StartAfresh() {
    _sheet = Mask(kWidth, kFirstHeight);
    _entries.clear();
    // The first shelf holds just the solid square. Its height of 5 is no multiple of the shelf
    // step, so no mask is ever placed there.
    _shelves = {{0, kSolidSize + kGap, kSolidSize + kGap}};
    for (int y = 0; y < kSolidSize; ++y) {
        std::fill_n(&_sheet.At(0, y), kSolidSize, 255);
    }
    ++_generation;
    ++_revision;
}

void MaskAtlas::Grow() {
    _sheet.height *= 2;
    // The width stays, so rows are only appended and existing entries remain valid without a new
    // generation.
    _sheet.coverage.resize(kWidth * _sheet.height);
}

MaskAtlas::Shelf* MaskAtlas::FindRoom(int width, int height) {
    // Rounded up to a multiple of 4, so that heights 17 and 20 share a shelf of 20.
    const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : _shelves) {
        if (shelf.height == shelfHeight && shelf.used + width <= kWidth) {
            return &shelf;
        }
    }
    const int top = _shelves.back().y + _shelves.back().height;
    if (top + shelfHeight > _sheet.height) {
        return nullptr;
    }
    return &_shelves.emplace_back(Shelf{top, shelfHeight, kGap});
}

MaskAtlas::Entry MaskAtlas::Add(const Mask& mask) {
    // Masks over half the sheet get an empty entry. The limit also ends the loop below, since a
    // fresh sheet grown to its largest has room for whatever passes.
    if (mask.coverage.empty() || mask.width > kWidth / 2 || mask.height > kLargestHeight / 2) {
        return {};
    }
    Shelf* shelf = nullptr;
    while (!(shelf = FindRoom(mask.width + kGap, mask.height + kGap))) {
        if (_sheet.height < kLargestHeight) {
            Grow();
        } else {
            StartAfresh();
        }
    }
    for (int y = 0; y < mask.height; ++y) {
        std::copy_n(&mask.coverage[y * mask.width], mask.width,
                    &_sheet.At(shelf->used, shelf->y + y));
    }
    const Entry entry{{shelf->used, shelf->y}, {mask.width, mask.height}, mask.origin};
    shelf->used += mask.width + kGap;
    ++_revision;
    return entry;
}

}
