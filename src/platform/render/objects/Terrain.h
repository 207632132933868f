#pragma once

#include "platform/render/camera/CameraHooks.h"
#include "platform/render/objects/Renderer.h"

namespace orvanta::platform {

/// What grows on level ground: tufts of grass in one instanced draw, and trees that are shown only
/// within a distance of the camera.
class Terrain final : public Renderer, public DetailSelector {
public:
    Terrain();

    /// The share of the tufts that is drawn, from 0 to 1.
    float DetailDensity() const { return _detailDensity; }
    void SetDetailDensity(float density) { _detailDensity = density; }
    float TreeDistance() const { return _treeDistance; }
    void SetTreeDistance(float distance) { _treeDistance = distance; }

    void Created() override;
    Mesh* DrawnMesh() override;
    void SelectDetail(const Camera& camera) override;

    static void Describe(TypeBuilder<Terrain>& type);

private:
    void Plant();

    /// In the transform's x and z.
    std::vector<Rect> _grassAreas;
    float _tuftsPerSquareMetre = 2;
    float _detailDensity = 1;
    std::vector<Ref<SceneObject>> _trees;
    float _treeDistance = 1000;

    Shared<Mesh> _grass;
    float _plantedDensity = 0;
};

}
