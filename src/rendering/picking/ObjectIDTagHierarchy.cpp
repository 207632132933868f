#include "rendering/picking/ObjectIDTagHierarchy.h"

#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneObject.h"

namespace orvanta {

using namespace platform;

void ObjectIDTagHierarchy::AddTag() {
    RemoveTag();
    ObjectIDManager* manager = ObjectIDManager::Instance();
    if (!manager) {
        return;
    }
    const auto renderers = Owner().GetComponentsInChildren<Renderer>();
    _tag = std::make_shared<ObjectIDData::ObjectIDTag>(
        this, ObjectIDData::ObjectIDTag::RendererList(renderers.begin(), renderers.end()));
    _manager = manager;
    manager->AddID(_tag);
}

void ObjectIDTagHierarchy::RemoveTag() {
    if (const auto tag = std::exchange(_tag, nullptr); tag && _manager) {
        _manager->RemoveID(*tag);
    }
}

void ObjectIDTagHierarchy::Describe(TypeBuilder<ObjectIDTagHierarchy>& type) {
    type.Handler("AddTag", &ObjectIDTagHierarchy::AddTag);
}

}
