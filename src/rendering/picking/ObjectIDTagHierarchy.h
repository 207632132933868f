#pragma once

#include "rendering/picking/ObjectIDManager.h"

namespace orvanta {

/// Makes what has been loaded below its object pickable, as that object. It holds one tag: a new
/// load replaces the one before, and the tag goes with the component.
class ObjectIDTagHierarchy final : public platform::Component {
public:
    void AddTag();

    void Removed() override { RemoveTag(); }

    static void Describe(platform::TypeBuilder<ObjectIDTagHierarchy>& type);

private:
    void RemoveTag();

    std::shared_ptr<ObjectIDData::ObjectIDTag> _tag;
    Ref<ObjectIDManager> _manager;
};

}
