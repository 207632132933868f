/*
 * Keeps a renderer's materials, visibility and glow. Glowing renderers register in one shared
 * list, which GlowOfAll sums for the ambient light; each remembers its place there, so it can
 * leave without a search. The stored glow changes only in UpdateGlobalIllumination, which must run
 * again after an emission colour changes.
 */
#include "platform/render/objects/Renderer.h"

#include "platform/reflect/TypeBuilder.h"
#include "platform/render/material/ColorSpace.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"

namespace orvanta::platform {

namespace {

/// Those whose glow is not black, so that the ambient light need not go through every renderer.
/// One that stops glowing leaves an empty place, and the places close up once they are many.
/// Never destroyed, as renderers may outlive it at exit.
struct GlowingRenderers {
    std::vector<Renderer*> places;
    std::size_t empty = 0;
};

GlowingRenderers& Glowing() {
    static auto* const glowing = new GlowingRenderers;
    return *glowing;
}

}

Renderer::~Renderer() {
    // The list holds plain pointers, so a renderer must leave it before it is gone.
    StopGlowing();
}

void Renderer::StopGlowing() {
    if (!_glowingPlace) {
        return;
    }
    GlowingRenderers& glowing = Glowing();
    glowing.places[*std::exchange(_glowingPlace, std::nullopt)] = nullptr;
    // With four places, two empty ones are tolerated and the third triggers the clean-up. Erasing
    // shifts the rest, so their remembered places are rewritten.
    if (2 * ++glowing.empty <= glowing.places.size()) {
        return;
    }
    std::erase(glowing.places, nullptr);
    for (std::size_t place = 0; place < glowing.places.size(); ++place) {
        glowing.places[place]->_glowingPlace = place;
    }
    glowing.empty = 0;
}

Material* Renderer::SharedMaterial() const {
    return _materials.empty() ? nullptr : _materials.front().Get();
}

void Renderer::SetSharedMaterial(Material* material) {
    // Makes room for a first slot if there is none, and keeps any further slots.
    _materials.resize(std::max<std::size_t>(_materials.size(), 1));
    _materials.front() = material;
}

const Renderer::Materials& Renderer::OwnMaterials() {
    _copies.resize(_materials.size());
    for (std::size_t slot = 0; slot < _materials.size(); ++slot) {
        // _copies remembers which materials are already this renderer's own, so repeated calls do
        // not clone again, while a newly assigned material is cloned on the next call.
        if (_materials[slot] && _materials[slot].Get() != _copies[slot].Get()) {
            _materials[slot] = _materials[slot]->Clone();
            _copies[slot] = _materials[slot].Get();
        }
    }
    return _materials;
}

Material* Renderer::OwnMaterial() {
    OwnMaterials();
    return SharedMaterial();
}

Bounds Renderer::WorldBounds() {
    const Mesh* mesh = DrawnMesh();
    return (mesh ? mesh->Bounds() : Bounds()).Transformed(GetTransform().LocalToWorld());
}

bool Renderer::IsVisible() const {
    // Allows one frame of delay: a renderer seen in frame 10 still counts as visible in frame 11.
    return _lastSeenFrame && *_lastSeenFrame + 1 >= Time::FrameCount() && IsActiveAndEnabled();
}

void Renderer::MarkSeen() {
    _lastSeenFrame = Time::FrameCount();
}

void Renderer::UpdateGlobalIllumination() {
    _glow = Vector3(0);
    for (const Shared<Material>& material : _materials) {
        if (material) {
            // Undoes the display conversion, because light adds up correctly only in linear
            // values.
            _glow += ToLinear(Vector3(material->GetVector("_EmissionColor")));
        }
    }
    // Leaves the list first, so that repeated calls never enter a renderer twice.
    StopGlowing();
    if (_glow != Vector3(0)) {
        _glowingPlace = Glowing().places.size();
        Glowing().places.push_back(this);
    }
}

Vector3 Renderer::GlowOfAll() {
    Vector3 sum(0);
    for (const Renderer* each : Glowing().places) {
        if (each && each->IsActiveAndEnabled()) {
            sum += each->_glow;
        }
    }
    return sum;
}

void Renderer::Describe(TypeBuilder<Renderer>& type) {
    type.Field("Materials", &Renderer::_materials)
        .Field("CastsShadows", &Renderer::_castsShadows)
        .Field("ReceivesShadows", &Renderer::_receivesShadows)
        .Property("Material", &Renderer::SharedMaterial, &Renderer::SetSharedMaterial);
}

}
