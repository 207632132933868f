#pragma once

#include "platform/render/material/Material.h"
#include "platform/render/mesh/Mesh.h"
#include "platform/scene/Component.h"

namespace orvanta::platform {

/// Something that cameras draw while it is enabled: a mesh with one material for each sub-mesh.
class Renderer : public Component {
public:
    using Materials = std::vector<Shared<Material>>;

    ~Renderer() override;

    /// The slots as they are, with materials that others may use too. A slot may be empty.
    const Materials& SharedMaterials() const { return _materials; }
    void SetSharedMaterials(Materials materials) { _materials = std::move(materials); }
    /// One slot that exists, leaving the others as they are.
    void SetSharedMaterialAt(std::size_t slot, Material* material) {
        _materials.at(slot) = material;
    }
    /// The first slot.
    Material* SharedMaterial() const;
    void SetSharedMaterial(Material* material);

    /// Gives each slot a copy of its own first, unless it holds one already.
    const Materials& OwnMaterials();
    Material* OwnMaterial();

    /// Values that override those of all its materials.
    PropertyBlock& Properties() { return _properties; }

    bool CastsShadows() const { return _castsShadows; }
    void SetCastsShadows(bool casts) { _castsShadows = casts; }
    bool ReceivesShadows() const { return _receivesShadows; }

    /// What is drawn now, in the transform's space. May be null.
    virtual Mesh* DrawnMesh() = 0;
    Bounds WorldBounds();

    /// Whether a camera had it in view in this frame or the one before.
    bool IsVisible() const;
    void MarkSeen();

    /// The light that its materials give off ("_EmissionColor", linear), as the ambient light of
    /// the scene takes it in: black until UpdateGlobalIllumination, and as it was at the last call,
    /// so that a change of glow reaches the surroundings when its owner says so.
    Vector3 Glow() const { return _glow; }
    void UpdateGlobalIllumination();
    /// The sum of Glow over the enabled renderers on active objects.
    static Vector3 GlowOfAll();

    bool IsHiddenByDetail() const { return _hiddenByDetail; }
    void SetHiddenByDetail(bool hidden) { _hiddenByDetail = hidden; }

    static void Describe(TypeBuilder<Renderer>& type);

private:
    Materials _materials;
    std::vector<Ref<Material>> _copies;
    PropertyBlock _properties;
    bool _castsShadows = true;
    bool _receivesShadows = true;
    bool _hiddenByDetail = false;
    std::optional<int> _lastSeenFrame;
    Vector3 _glow{0};
    /// Its place among the glowing renderers, so that it leaves them without a search.
    std::optional<std::size_t> _glowingPlace;

    void StopGlowing();
};

}
