/*
 * Grows tufts and hides far trees for a terrain. The tufts become one instanced mesh, built when
 * it is first asked for and again once the density differs from the planted one; the other
 * settings are read only while planting. Trees are separate scene objects, which SelectDetail
 * shows or hides by their distance from the camera.
 */
#include "platform/render/objects/Terrain.h"

#include "platform/math/Scalar.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/render/camera/Camera.h"
#include "platform/render/objects/LodGroup.h"
#include "platform/scene/SceneObject.h"

#include <random>

namespace orvanta::platform {

namespace {

constexpr int kBlades = 3;
constexpr float kBladeHalfWidth = 0.13f;
constexpr float kBladeLean = 0.45f;
constexpr int kMaxTuftsInArea = 20000;
constexpr float kTallestTuft = 0.5f;

/// One metre high; the shader scales it.
std::vector<Vector3> TuftTriangles() {
    std::vector<Vector3> corners;
    for (int blade = 0; blade < kBlades; ++blade) {
        // Three blades stand at 0, 120 and 240 degrees, and each tip leans 0.45 outward while its
        // root stays 0.13 from the middle.
        const float angle = 2 * kPi * blade / kBlades;
        const Vector3 outward(std::cos(angle), 0, std::sin(angle));
        const Vector3 root = outward * kBladeHalfWidth;
        const Vector3 side = glm::cross(outward, kUp) * kBladeHalfWidth;
        corners.insert(corners.end(), {root - side, outward * kBladeLean + kUp, root + side});
    }
    return corners;
}

}

Terrain::Terrain() {
    SetCastsShadows(false);
}

void Terrain::Created() {
    // Slots that exist are kept, even when they hold no material.
    if (SharedMaterials().empty()) {
        SetSharedMaterial(MakeShared<Material>(Shader::Find("Grass")));
    }
}

Mesh* Terrain::DrawnMesh() {
    if (!_grass || _plantedDensity != _detailDensity) {
        Plant();
    }
    // With no tufts at all, the renderer has nothing to draw, though the empty mesh stays so that
    // planting isn't repeated.
    return _grass->Data().instances.empty() ? nullptr : _grass.Get();
}

void Terrain::SelectDetail(const Camera& camera) {
    const Vector3 eye = camera.GetTransform().Position();
    for (SceneObject* tree : _trees) {
        // An empty entry is passed on with false, so its position is never read.
        HideByDetail(tree,
                     tree && glm::distance(tree->GetTransform().Position(), eye) >= _treeDistance);
    }
}

void Terrain::Plant() {
    _plantedDensity = _detailDensity;
    MeshData data;
    data.positions = TuftTriangles();
    Bounds bounds;
    std::uniform_real_distribution<float> fraction;
    for (std::size_t index = 0; index < _grassAreas.size(); ++index) {
        const Rect& area = _grassAreas[index];
        // A sequence for each area, so that a lower density only takes tufts away.
        std::mt19937 random(index);
        const float wanted =
            area.width * area.height * _tuftsPerSquareMetre * Clamp01(_detailDensity);
        // A 10 by 5 area with 2 tufts per square metre at density 0.5 gets 50. The cap holds for
        // each area, not for their sum.
        for (int left = std::min(RoundToInt(wanted), kMaxTuftsInArea); left > 0; --left) {
            const float x = area.x + area.width * fraction(random);
            const float z = area.y + area.height * fraction(random);
            // Each tuft takes three numbers in a fixed order: x, z and this one. Another draw in
            // between would move the tufts that follow.
            data.instances.emplace_back(x, 0, z, fraction(random));
            bounds.Encapsulate(Vector3(x, kTallestTuft, z));
        }
    }
    _grass = MakeShared<Mesh>(std::move(data));
    _grass->SetBounds(bounds);
}

void Terrain::Describe(TypeBuilder<Terrain>& type) {
    type.Base<Renderer>()
        .Field("GrassAreas", &Terrain::_grassAreas)
        .Field("TuftsPerSquareMetre", &Terrain::_tuftsPerSquareMetre)
        .Field("DetailDensity", &Terrain::_detailDensity)
        .Field("Trees", &Terrain::_trees)
        .Field("TreeDistance", &Terrain::_treeDistance);
}

}
