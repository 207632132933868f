#pragma once

#include "platform/base/Ref.h"

#include <limits>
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
    bool Contains(const platform::Transform* object) const;

    std::vector<Item> _items;
};

}
