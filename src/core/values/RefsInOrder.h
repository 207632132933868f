#pragma once

#include "platform/base/Ref.h"

#include <list>
#include <unordered_map>

namespace orvanta {

/// Distinct objects in the order in which they were added, found through an index, so that adding,
/// taking out and checking for one cost the same however many it holds. One that was destroyed
/// without being taken out stays as an empty entry, and leaves its address to one added later.
template <class T>
class RefsInOrder {
public:
    using Refs = std::list<Ref<T>>;

    /// Answers whether it was not held yet.
    bool Add(T* object) {
        if (!object) {
            return false;
        }
        const auto [place, added] = _places.try_emplace(object);
        if (!added) {
            if (place->second->Get() == object) {
                return false;
            }
            _refs.erase(place->second);
        }
        place->second = _refs.insert(_refs.end(), Ref<T>(object));
        return true;
    }

    void Remove(const T* object) {
        if (const auto place = _places.find(object); place != _places.end()) {
            _refs.erase(place->second);
            _places.erase(place);
        }
    }

    bool Contains(const T* object) const {
        const auto place = object ? _places.find(object) : _places.end();
        return place != _places.end() && place->second->Get() == object;
    }

    typename Refs::const_iterator begin() const { return _refs.begin(); }
    typename Refs::const_iterator end() const { return _refs.end(); }

private:
    Refs _refs;
    std::unordered_map<const T*, typename Refs::iterator> _places;
};

}
