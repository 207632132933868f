#pragma once

#include "platform/base/Ref.h"

#include <cstdint>
#include <limits>
#include <unordered_map>
#include <vector>

namespace orvanta {

namespace platform {
class Transform;
}

/// Objects that have been moved under one parent, kept in the order of a number. Equal numbers
/// stay in the order of adding.
class OrderedSlot {
public:
    static constexpr int kLast = std::numeric_limits<int>::max();

    struct Item {
        Ref<platform::Transform> Transform;
        int Order = 0;
    };

    /// An object that is there already keeps its place.
    void Add(platform::Transform* object, int order, platform::Transform* parent);
    /// Destroys the object, if it is one of the slot's.
    void Remove(platform::Transform* object);

private:
    /// Whether the parent's children still stand as the last adding left them: the items last, in
    /// their order.
    bool Arranged(const platform::Transform* parent) const;
    void Arrange(platform::Transform* object, std::ptrdiff_t at, platform::Transform* parent);

    /// In order; items whose object is gone or has been removed are dropped now and then.
    std::vector<Item> _items;
    /// The objects of the items, to know one at once. A destroyed object may have left its address
    /// to another.
    std::unordered_map<const platform::Transform*, Ref<platform::Transform>> _held;
    Ref<platform::Transform> _arranged;
    std::uint64_t _arrangedRevision = 0;
};

}
