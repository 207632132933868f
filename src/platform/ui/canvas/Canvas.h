#pragma once

#include <functional>
#include <vector>

#include "platform/base/HeldBytes.h"
#include "platform/ui/canvas/UiBatch.h"
#include "platform/ui/layout/UiComponent.h"

namespace orvanta::platform {

class Camera;
class Graphic;
class Mesh;

enum class CanvasMode {
    /// Covers the screen, on top of all cameras.
    Overlay = 0,
    /// Covers the view of its camera at the plane distance; without a camera, an overlay.
    Camera = 1,
    /// A plane in the scene, placed by its own transform.
    World = 2,
};

/// A graphic as its canvas finds it.
struct PlacedGraphic {
    Graphic& graphic;
    /// From the graphic's coordinates to the canvas's own: pixels, or in the world its local units.
    Matrix4 matrix;
    std::optional<Rect> clip;
    float alpha = 1;
    bool blocksPointer = true;
};

/// Lays out, draws and ray casts the graphics below it; later siblings are on top. Except in World
/// mode, world coordinates on it are pixels from the bottom left. A canvas inside another keeps
/// only its own sort order.
class Canvas final : public UiComponent {
public:
    /// The active ones: those of the cameras before the overlays, then by sort order.
    static std::vector<Canvas*> InDrawOrder();

    CanvasMode Mode() const { return Root()._mode; }
    void SetMode(CanvasMode mode) { _mode = mode; }
    /// A world canvas is pointed at through this camera, or else through the main one.
    Camera* GetCamera() const { return Root()._camera; }
    void SetCamera(Camera* camera);
    float PlaneDistance() const { return Root()._planeDistance; }
    void SetPlaneDistance(float distance) { _planeDistance = distance; }
    int SortOrder() const { return _sortOrder; }
    void SetSortOrder(int order) { _sortOrder = order; }

    /// The outermost canvas around it, or itself.
    Canvas& Root() const;
    bool IsOverlay() const;
    /// The size of what a canvas that is not in the world covers.
    Vector2 PixelSize() const;

    /// The objects of its graphics at a screen point, the topmost first.
    std::vector<SceneObject*> Raycast(Vector2 screenPoint);
    /// Where a screen point meets the plane of a rectangle on it, in that one's coordinates.
    std::optional<Vector2> ScreenToLocal(const RectTransform& rect, Vector2 screenPoint) const;
    /// The screen area of the part of a graphic that can be seen, if there is any.
    std::optional<Rect> VisibleArea(const PlacedGraphic& placed) const;
    /// Its active and enabled graphics, bottom first.
    std::vector<PlacedGraphic> Graphics();

    /// Follows the screen's size and lays out what has changed.
    void UpdateLayout();
    /// Its triangles, joined anew only if something has changed. Once drawn, the draws keep only
    /// their pictures: the triangles are in the meshes.
    const UiBatch& UpdateBatch();
    /// Rises with each joining.
    int BatchRevision() const { return _batchRevision; }
    /// Into the active target, for the camera that is rendering or, with null, as an overlay.
    void Draw(const Camera* camera);

    void Activated() override;

    static void Describe(TypeBuilder<Canvas>& type);

private:
    struct BatchEntry {
        const UiMesh* mesh;
        std::uint64_t meshRevision;
        UiBatch::Placement placement;
        /// What the graphic has charged for its vertices itself.
        std::size_t chargedVertices;

        bool operator==(const BatchEntry&) const = default;
    };

    void CoverView();
    Camera* PointerCamera() const;
    Matrix4 WorldToCanvas() const;
    std::optional<Vector3> ScreenToWorld(const RectTransform& rect, Vector2 screenPoint) const;
    std::vector<BatchEntry> CollectBatchEntries();
    void FillMeshes();

    CanvasMode _mode = CanvasMode::Overlay;
    Ref<Camera> _camera;
    float _planeDistance = 1;
    int _sortOrder = 0;
    /// How finely the graphics of a world canvas are drawn.
    float _pixelsPerUnit = 2;

    std::vector<BatchEntry> _entries;
    UiBatch _batch;
    int _batchRevision = 0;
    std::vector<Shared<Mesh>> _meshes;
    HeldBytes _meshBytes;
    int _meshesRevision = 0;
};

}
