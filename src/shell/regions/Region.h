/*
 * Defines a region and the list and event types through which regions are passed around. Regions
 * are held by shared pointers in lists, while events about a single region carry a raw pointer.
 */
#pragma once

#include "platform/base/Event.h"
#include "platform/base/Object.h"

#include <memory>
#include <string>
#include <vector>

namespace orvanta {

/// A sales region, known by a code such as "de" or "us".
class Region final : public platform::Object {
public:
    Region(std::string id, std::string name) : _id(std::move(id)), _name(std::move(name)) {}

    const std::string& ID() const { return _id; }
    const std::string& Name() const { return _name; }
    void SetName(const std::string& value);
    Event<Region*>& RegionModified() { return _regionModified; }

private:
    // Has no setter, because RegionManager::AddRegions keeps views of this string.
    std::string _id;
    std::string _name;
    Event<Region*> _regionModified;
};

using RegionList = std::vector<std::shared_ptr<Region>>;
using RegionArgumentEvent = Event<Region*>;
using ListRegionArgumentEvent = Event<RegionList>;

}
