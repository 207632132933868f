#pragma once

#include "platform/scene/Component.h"

#include <string>
#include <vector>

namespace orvanta {

class SerializedRegion {
public:
    const std::string& ID() const { return _id; }
    const std::string& Name() const { return _name; }
    const std::string& NameLocalizedID() const { return _nameLocalizedID; }

    static void Describe(platform::TypeBuilder<SerializedRegion>& type);

private:
    std::string _id;
    std::string _name;
    std::string _nameLocalizedID;
};

/// The regions file.
class RegionJson {
public:
    const std::vector<SerializedRegion>& Regions() const { return _regions; }

    static void Describe(platform::TypeBuilder<RegionJson>& type);

private:
    std::vector<SerializedRegion> _regions;
};

/// Fills the region manager from the regions file, or with one fallback region when the file is
/// of no use. No region is current afterwards.
class RegionsLoader final : public platform::Component {
public:
    /// The path is relative to the content folder.
    void LoadFromResource(const std::string& filePath);
    void Load(const std::string& filePath);

    static void Describe(platform::TypeBuilder<RegionsLoader>& type);

private:
    void AddOnFail();

    SerializedRegion _regionOnFail;
};

}
