#include "rendering/picking/ObjectIDData.h"

#include "core/graphics/GraphicsHelper.h"
#include "platform/base/Log.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneObject.h"

#include <unordered_set>

namespace orvanta {

using namespace platform;

int ObjectIDData::KeyOf(Color color) {
    constexpr int kStepsInUnit = 10;
    return GraphicsHelper::ColorHash(GraphicsHelper::ColorCut(color, kStepsInUnit));
}

const ObjectIDData::ObjectIDTag::RendererList& ObjectIDData::ObjectIDTag::Renderers() {
    if (_renderers.empty() && _componentReference) {
        if (auto* renderer = _componentReference->Owner().GetComponent<Renderer>()) {
            _renderers.push_back(renderer);
        }
    }
    return _renderers;
}

void ObjectIDData::ObjectIDTag::Merge(ObjectIDTag& other) {
    Log::Info("Merging\n\t{}\nto\t{}", other.PrintInfo(), PrintInfo());
    // Each of the other's renderers is looked for among these by a set, as both lists may be long.
    std::unordered_set<const Renderer*> held;
    for (const Ref<Renderer>& renderer : Renderers()) {
        held.insert(renderer.Get());
    }
    for (Renderer* renderer : other.Renderers()) {
        if (held.insert(renderer).second) {
            _renderers.push_back(renderer);
        }
    }
}

std::string ObjectIDData::ObjectIDTag::PrintInfo() {
    return fmt::format("{} ({}) {} renderers: {}", ColorHash(), GraphicsHelper::ColorText(_colorID),
                       _componentReference ? _componentReference->Owner().Name() : "null",
                       Renderers().size());
}

void ObjectIDData::ObjectIDTag::Describe(TypeBuilder<ObjectIDTag>& type) {
    using Self = ObjectIDTag;
    type.Field("_colorID", &Self::_colorID)
        .Field("_componentReference", &Self::_componentReference)
        .Field("_renderers", &Self::_renderers)
        .Field("_textureMask", &Self::_textureMask);
}

}
