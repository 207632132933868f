#pragma once

#include "platform/base/Asset.h"
#include "platform/base/Callback.h"
#include "platform/base/Types.h"
#include "platform/scene/Routine.h"

#include <vector>

namespace orvanta {

namespace platform {
class Texture2D;
}

/// Decodes each picture of the content once, and keeps them within a budget by evicting the
/// largest of those that allow it. Those that do not allow it count against the budget too: a
/// picture that would not fit beside them is refused. A picture that is unloaded or evicted reads
/// as absent.
class SpriteManager {
public:
    using Picture = Shared<platform::Texture2D>;

    /// In KiB, at four bytes a pixel.
    std::int64_t MemorySizeLimit() const { return _memorySizeLimit; }
    void SetMemorySizeLimit(std::int64_t limit) { _memorySizeLimit = limit; }

    /// `id` is a content path. Null for a file that is missing, damaged or larger than the budget,
    /// and, with one error, for one that does not fit beside the pictures that stay.
    /// A cached picture keeps the flag that it was first asked for with.
    Picture GetSprite(const OptionalText& id, bool allowAutoUnload);
    /// The same, spread over three frames.
    Routine GetSprite(OptionalText id, bool allowAutoUnload, Callback<Picture> callback);

    void UnloadSprite(std::string_view id);
    void UnloadSprite(const platform::Texture2D& sprite);
    void UnloadSprites(const std::vector<std::string>& ids);
    void ClearSpriteMap();

private:
    struct Item {
        std::string ID;
        Picture Sprite;
        std::int64_t MemorySize = 0;
        bool AllowAutoUnload = false;
    };

    Picture Cached(const std::string& id);
    /// Makes room and decodes; the item is not cached yet.
    std::optional<Item> Load(const std::string& id, bool allowAutoUnload);
    void ClearItems(std::int64_t additionalSize);
    /// Leaves the item in the list, to be taken out as one without a picture.
    static void DestroyItem(const Item& item);
    template <class Predicate>
    void DestroyItems(Predicate isDestroyed);
    /// In KiB.
    static std::int64_t GetMemorySize(Vector2Int size);
    /// Of all items, or of those whose flag is the one given.
    static std::int64_t GetMemorySize(const std::vector<Item>& items,
                                      std::optional<bool> allowingAutoUnload = std::nullopt);

    std::int64_t _memorySizeLimit = 100 * 1024;
    std::vector<Item> _items;
    /// Whether a refusal has been told since the cache last had room made in it.
    bool _toldFull = false;
};

}
