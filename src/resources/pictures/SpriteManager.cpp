/*
 * Serves pictures from a list of decoded ones and keeps that list within a size limit. A request
 * looks in the list first; on a miss it reads the file, measures the picture from its bytes,
 * evicts what it must and then decodes. Eviction and unloading share one path, which destroys
 * pictures and sweeps out the items left without one. Whoever still holds a destroyed picture must
 * expect it to read as absent.
 */
#include "resources/pictures/SpriteManager.h"

#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/base/Object.h"
#include "platform/render/texture/PictureCodec.h"
#include "platform/render/texture/Texture2D.h"
#include "resources/content/PersistentDataIO.h"
#include "resources/registry/ResourceManager.h"

#include <algorithm>
#include <utility>

namespace orvanta {

void SpriteManager::DestroyItem(const Item& item) {
    if (item.Sprite) {
        item.Sprite->Destroy();
    }
}

// Calls the predicate once for each item in list order, which ClearItems needs for its running
// total. The sweep goes by the missing picture, so it also takes out items whose picture was
// destroyed elsewhere, and any removal lets the next refusal be logged again.
template <class Predicate>
void SpriteManager::DestroyItems(Predicate isDestroyed) {
    for (const Item& item : _items) {
        if (isDestroyed(item)) {
            DestroyItem(item);
        }
    }
    if (std::erase_if(_items, [](const Item& item) { return !item.Sprite; }) > 0) {
        _toldFull = false;
    }
}

std::int64_t SpriteManager::GetMemorySize(Vector2Int size) {
    constexpr int kPixelsPerKiB = 1024 / 4;
    // Widened to 64 bits before multiplying, so that large sizes do not overflow an int. 4096 x
    // 4096 pixels at 256 to the KiB give 65536; fewer than 256 pixels count as 0.
    return std::int64_t{size.x} * size.y / kPixelsPerKiB;
}

std::int64_t SpriteManager::GetMemorySize(const std::vector<Item>& items,
                                          std::optional<bool> allowingAutoUnload) {
    std::int64_t total = 0;
    for (const Item& item : items) {
        if (!allowingAutoUnload || item.AllowAutoUnload == *allowingAutoUnload) {
            total += item.MemorySize;
        }
    }
    return total;
}

SpriteManager::Picture SpriteManager::GetSprite(const OptionalText& id, bool allowAutoUnload) {
    if (!id) {
        return nullptr;
    }
    if (Picture cached = Cached(*id)) {
        return cached;
    }
    // Brings the list back within a limit that has been lowered since, even if the load then
    // fails.
    ClearItems(0);
    const auto item = Load(*id, allowAutoUnload);
    return item ? _items.emplace_back(*item).Sprite : nullptr;
}

Routine SpriteManager::GetSprite(OptionalText id, bool allowAutoUnload,
                                 Callback<Picture> callback) {
    if (id && !Cached(*id)) {
        ClearItems(0);
        co_await NextFrame();
        if (const auto item = Cached(*id) ? std::nullopt : Load(*id, allowAutoUnload)) {
            co_await NextFrame();
            // Another request may have been quicker.
            if (!Cached(*id)) {
                _items.push_back(*item);
            }
        }
    }
    // Taken from the list and not from the loaded item, so that a picture which another request
    // cached during the wait is the one handed over. A picture cached from the start is handed
    // over without waiting a frame.
    callback(id ? Cached(*id) : nullptr);
}

void SpriteManager::UnloadSprite(std::string_view id) {
    DestroyItems([id](const Item& item) { return item.ID == id; });
}

void SpriteManager::UnloadSprite(const platform::Texture2D& sprite) {
    DestroyItems([&sprite](const Item& item) { return item.Sprite == &sprite; });
}

void SpriteManager::UnloadSprites(const std::vector<std::string>& ids) {
    for (const std::string& id : ids) {
        UnloadSprite(id);
    }
}

void SpriteManager::ClearSpriteMap() {
    DestroyItems([](const Item&) { return true; });
}

SpriteManager::Picture SpriteManager::Cached(const std::string& id) {
    const auto found = std::ranges::find(_items, id, &Item::ID);
    return found == _items.end() ? nullptr : found->Sprite;
}

std::optional<SpriteManager::Item> SpriteManager::Load(const std::string& id,
                                                       bool allowAutoUnload) {
    const std::string path = ResourceManager::GetResourceFilePath(id);
    if (!PersistentDataIO::IsFile(path)) {
        return std::nullopt;
    }
    const auto bytes = platform::ReadFile(path);
    const auto size = bytes ? platform::PictureCodec::ReadSize(*bytes) : std::nullopt;
    if (!size) {
        Log::Error("[SpriteManager.GetSprite] Exception: {} cannot be read as a picture", id);
        return std::nullopt;
    }
    const std::int64_t memorySize = GetMemorySize(*size);
    if (memorySize > _memorySizeLimit) {
        return std::nullopt;
    }
    // Pictures that may not be evicted count against the budget as well, so that content which
    // names many large ones is refused once they fill it instead of holding all of them.
    const std::int64_t kept = GetMemorySize(_items, false);
    // With the default limit of 102400 KiB and 90000 KiB kept, a picture of 16384 KiB is refused
    // before anything is evicted. Past this check, evicting the other pictures is enough to fit
    // the new one.
    if (kept + memorySize > _memorySizeLimit) {
        if (std::exchange(_toldFull, true)) {
            return std::nullopt;
        }
        Log::Error(
            "[SpriteManager.GetSprite] {}: {} ({} x {} pixels, {} KiB) is refused, as the "
            "pictures that stay until they are unloaded hold {} KiB of the {} KiB budget; "
            "further pictures are refused without a word until some are unloaded",
            platform::Acting::Name(), id, size->x, size->y, memorySize, kept, _memorySizeLimit);
        return std::nullopt;
    }
    // Room is made before decoding, so that the old pictures and the new one are never all held.
    ClearItems(memorySize);
    const Picture sprite = platform::Texture2D::Decode(*bytes, id);
    if (!sprite) {
        return std::nullopt;
    }
    return Item{id, sprite, memorySize, allowAutoUnload};
}

// Evicts the largest first until the rest and the new picture fit. With a limit of 102400,
// evictable items of 65536 and 16384 and a new picture of 32768, the total is 114688; dropping the
// first leaves 49152, so the second stays. Sorting reorders the list, so no position in it may be
// kept across this call.
void SpriteManager::ClearItems(std::int64_t additionalSize) {
    std::int64_t total = additionalSize + GetMemorySize(_items);
    std::ranges::stable_sort(_items, std::greater(), &Item::MemorySize);
    DestroyItems([&](const Item& item) {
        const bool evicted = item.AllowAutoUnload && total > _memorySizeLimit;
        total -= evicted ? item.MemorySize : 0;
        return evicted;
    });
}

}
