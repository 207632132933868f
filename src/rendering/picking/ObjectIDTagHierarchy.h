#pragma once

#include "platform/reflect/TypeBuilder.h"
#include "rendering/picking/ObjectIDManager.h"

namespace orvanta {

/// Makes what has been loaded below its object pickable, as that object.
class ObjectIDTagHierarchy final : public platform::Component {
public:
    void AddTag() {
        const auto renderers = Owner().GetComponentsInChildren<platform::Renderer>();
        if (ObjectIDManager* manager = ObjectIDManager::Instance()) {
            manager->AddID(std::make_shared<ObjectIDData::ObjectIDTag>(
                this, ObjectIDData::ObjectIDTag::RendererList(renderers.begin(), renderers.end())));
        }
    }

    static void Describe(platform::TypeBuilder<ObjectIDTagHierarchy>& type) {
        type.Handler("AddTag", &ObjectIDTagHierarchy::AddTag);
    }
};

}
