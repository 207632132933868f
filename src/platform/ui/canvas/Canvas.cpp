/*
 * Turns a tree of interface objects into meshes and draws them, and finds what lies under a
 * pointer. Both start from Graphics, which lays the tree out and lists the visible graphics in
 * drawing order with the matrix, clip and alpha they inherit. For drawing, UpdateBatch joins their
 * triangles only when that list has changed and raises _batchRevision, and FillMeshes follows when
 * its own revision lags behind. Outside World mode, CoverView scales the root so that world units
 * are pixels of the view, and much of the pointer and drawing code relies on this.
 */
#include "platform/ui/canvas/Canvas.h"

#include <algorithm>
#include <cmath>
#include <ranges>
#include <unordered_map>
#include <unordered_set>

#include "platform/base/Log.h"
#include "platform/math/Vectors.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/render/FindEnabled.h"
#include "platform/render/Graphics.h"
#include "platform/render/camera/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/canvas/CanvasScaler.h"
#include "platform/ui/canvas/UiPainter.h"
#include "platform/ui/events/PointerHandlers.h"
#include "platform/ui/graphics/Graphic.h"
#include "platform/window/Screen.h"

namespace orvanta::platform {
namespace {

// A graphic that is being scaled is drawn at few sizes, so that the atlas does not fill up.
constexpr float kScaleSteps = 4;
constexpr float kLargestScale = 4;
constexpr float kScaleTolerance = 1e-4f;
// Half a step of an 8-bit channel; a fainter graphic would round to nothing.
constexpr float kFaintestAlpha = 0.5f / 255;
// In screen pixels, however far the interface is scaled down.
constexpr float kLeastTouchTarget = 48;

// What an object hands down to its children while the tree is walked. No clip means unbounded,
// which differs from an empty one.
struct Inherited {
    std::optional<Rect> clip;
    float alpha = 1;
    bool blocksPointer = true;
};

// The result is upright even if the matrix turns the rectangle: a square of 100 turned by 45
// degrees gives one of about 141. Clips are made from it, so a turned clip cuts along its bounds.
Rect BoundsOf(const Rect& rect, const Matrix4& matrix) {
    const Bounds bounds = Bounds{{rect.Min(), 0}, {rect.Max(), 0}}.Transformed(matrix);
    return Rect::FromMinMax(bounds.min, bounds.max);
}

// Never gives a negative size: spans of 0 to 10 and 20 to 30 meet in an empty one at 20. Without b
// the result is a.
Rect Overlap(const Rect& a, const std::optional<Rect>& b) {
    const Vector2 min = glm::max(a.Min(), b.value_or(a).Min());
    return Rect::FromMinMax(min, glm::max(min, glm::min(a.Max(), b.value_or(a).Max())));
}

// Whether the point lies in the margin that brings a small control up to the least touch target.
bool IsWithinReach(const Graphic& graphic, const Rect& bounds, Vector2 point) {
    // A control of 20 by 60 pixels is reached up to 24 from its centre across and 30 upward. The
    // sizes are pixels only outside World mode, so callers must check the mode first.
    const Vector2 reach = glm::max(bounds.Size(), Vector2(kLeastTouchTarget)) / 2.0f;
    return bounds.width > 0 && bounds.height > 0 &&
           glm::all(glm::lessThan(glm::abs(point - bounds.Center()), reach)) &&
           graphic.Owner().GetComponent<PressHandler>();
}

bool IsPartOfControl(const SceneObject& object) {
    return object.GetComponentInParent<PressHandler>() != nullptr;
}

// A graphic whose rectangle lies wholly outside its clip is neither drawn nor hit, and so is not
// meshed at all: a long list shows only the rows in its view.
bool IsClippedAway(const RectTransform& rect, const Matrix4& matrix,
                   const std::optional<Rect>& clip) {
    if (!clip) {
        return false;
    }
    const Rect bounds = BoundsOf(rect.LocalRect(), matrix);
    return glm::any(glm::lessThan(bounds.Max(), clip->Min())) ||
           glm::any(glm::greaterThan(bounds.Min(), clip->Max()));
}

// Alphas multiply down the tree, so 0.5 inside 0.5 gives 0.25. One group that lets the pointer
// through does so for everything below it, whatever the groups further down say.
void Inherit(const SceneObject& object, Inherited& state) {
    const auto* group = object.GetComponent<CanvasGroup>();
    if (group && group->Enabled()) {
        state.alpha *= std::min(group->Alpha(), 1.0f);
        state.blocksPointer &= group->BlocksPointer();
    }
}

// In drawing order, depth first, without recursion, as trees may be deep.
void Collect(const RectTransform& top, const Matrix4& worldToCanvas, const Inherited& outer,
             std::vector<PlacedGraphic>& graphics) {
    for (std::vector<std::pair<const RectTransform*, Inherited>> left{{&top, outer}};
         !left.empty();) {
        // The entry is copied out, as the pop destroys it and the pushes below may move the rest.
        auto [rect, state] = left.back();
        left.pop_back();
        Inherit(rect->Owner(), state);
        const Matrix4 matrix = worldToCanvas * rect->LocalToWorld();
        auto* graphic = rect->Owner().GetComponent<Graphic>();
        if (graphic && graphic->Enabled() && !IsClippedAway(*rect, matrix, state.clip)) {
            graphics.push_back({*graphic, matrix, state.clip, state.alpha, state.blocksPointer});
        }
        // Set only after the object's own graphic has been placed, so a clip cuts the children and
        // not the graphic beside it.
        if (rect->Clip()) {
            state.clip = Overlap(BoundsOf(rect->LocalRect(), matrix), state.clip);
        }
        const std::vector<Transform*>& children = rect->Children();
        // Pushed last to first, so that the first child is popped next and its whole subtree is
        // listed before its sibling.
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            const auto* childRect =
                (*child)->Owner().Active() ? dynamic_cast<const RectTransform*>(*child) : nullptr;
            // A nested canvas is listed by its own walk, and would be drawn twice if this one
            // entered it. A child without a RectTransform ends its branch.
            if (childRect && !(*child)->Owner().GetComponent<Canvas>()) {
                left.emplace_back(childRect, state);
            }
        }
    }
}

}

// Overlays come last, since false sorts before true; then the sort order decides, then the place
// among siblings, which is -1 for all but planes. Equal keys keep the order in which the canvases
// were found.
std::vector<Canvas*> Canvas::InDrawOrder() {
    const std::vector<Canvas*> found = FindEnabled<Canvas>();
    // Each key is taken once, and the places among siblings once for each parent, so that many
    // planes in one world canvas cost what they are in number, not its square.
    std::unordered_map<const Transform*, int> places;
    std::unordered_set<const Transform*> parents;
    std::vector<std::pair<std::tuple<bool, int, int>, Canvas*>> keyed;
    keyed.reserve(found.size());
    for (Canvas* canvas : found) {
        // Planes inside a world canvas overlap as siblings do, so they can be sorted by depth.
        const bool isPlane = canvas->Mode() == CanvasMode::World && &canvas->Root() != canvas;
        int place = -1;
        if (const Transform* parent = isPlane ? canvas->GetTransform().Parent() : nullptr) {
            if (parents.insert(parent).second) {
                int index = 0;
                for (const Transform* child : parent->Children()) {
                    places[child] = index++;
                }
            }
            place = places.at(&canvas->GetTransform());
        }
        keyed.push_back({{canvas->IsOverlay(), canvas->_sortOrder, place}, canvas});
    }
    std::ranges::stable_sort(keyed, {}, [](const auto& entry) { return entry.first; });
    std::vector<Canvas*> canvases;
    canvases.reserve(keyed.size());
    for (const auto& entry : keyed) {
        canvases.push_back(entry.second);
    }
    return canvases;
}

void Canvas::SetCamera(Camera* camera) {
    _camera = camera;
}

// Climbs from canvas to canvas until none lies above, and gives this one if it is the outermost.
Canvas& Canvas::Root() const {
    const Canvas* root = this;
    for (const SceneObject* parent = Owner().Parent(); parent; parent = root->Owner().Parent()) {
        const Canvas* outer = parent->GetComponentInParent<Canvas>();
        if (!outer) {
            break;
        }
        root = outer;
    }
    return const_cast<Canvas&>(*root);
}

bool Canvas::IsOverlay() const {
    // A camera canvas that lacks its camera falls back to an overlay. PixelSize and ScreenToWorld
    // count on this when they use the camera of such a canvas without a check.
    return Mode() == CanvasMode::Overlay || (Mode() == CanvasMode::Camera && !GetCamera());
}

Vector2 Canvas::PixelSize() const {
    return IsOverlay() ? Vector2(Screen::Width(), Screen::Height())
                       : GetCamera()->PixelRect().Size();
}

Camera* Canvas::PointerCamera() const {
    return GetCamera() ? GetCamera() : Camera::Main();
}

Matrix4 Canvas::WorldToCanvas() const {
    // Outside World mode CoverView has already made world units and canvas pixels the same.
    return Mode() == CanvasMode::World ? GetTransform().WorldToLocal() : Matrix4(1);
}

void Canvas::Activated() {
    UiComponent::Activated();
    CoverView();
}

void Canvas::CoverView() {
    if (&Root() != this || _mode == CanvasMode::World) {
        return;
    }
    const auto* scaler = Owner().GetComponent<CanvasScaler>();
    const float scale = scaler ? scaler->ScaleFor(Vector2(Screen::Width(), Screen::Height())) : 1;
    RectTransform& rect = GetRectTransform();
    // Size times scale gives the pixels again: a view of 1920 by 1080 at a scale of 2 is laid out
    // as 960 by 540.
    rect.SetSize(PixelSize() / scale);

    const Matrix4 toParent = rect.Parent() ? rect.Parent()->WorldToLocal() : Matrix4(1);
    // Puts the lower left corner at the world's origin whatever the pivot: with a pivot of 0.5 and
    // 1920 pixels, the canvas stands at 960.
    const Vector3 position = MultiplyPoint(toParent, {PixelSize() * rect.Pivot(), 0});
    // Cancels the parent's scale: under a parent scaled by 2 the length is 0.5. Only the x axis is
    // measured, so the parent must be scaled evenly.
    const Vector3 localScale = Vector3(scale) * glm::length(Vector3(toParent[0]));
    if (rect.LocalPosition() != position || rect.LocalScale() != localScale) {
        rect.SetLocalPosition(position);
        rect.SetLocalScale(localScale);
    }
}

void Canvas::UpdateLayout() {
    CoverView();
    GetRectTransform().UpdateLayout();
}

std::vector<PlacedGraphic> Canvas::Graphics() {
    // The matrices and clips gathered below come from the layout, so it has to be up to date
    // first.
    UpdateLayout();
    Inherited state;
    // Starts above the canvas, because Collect applies the canvas's own group and would otherwise
    // count its alpha twice.
    for (const SceneObject* above = Owner().Parent(); above; above = above->Parent()) {
        Inherit(*above, state);
    }
    std::vector<PlacedGraphic> graphics;
    if (IsActiveAndEnabled()) {
        Collect(GetRectTransform(), WorldToCanvas(), state, graphics);
    }
    return graphics;
}

// Outside World mode this gives pixels from the corner of the camera's view: if that begins at
// 200, a screen x of 250 becomes 50. In World mode it is where the pointer's ray meets the
// rectangle's plane, and nothing if there is no camera or the ray misses.
std::optional<Vector3> Canvas::ScreenToWorld(const RectTransform& rect, Vector2 screenPoint) const {
    if (Mode() != CanvasMode::World) {
        return Vector3(screenPoint - (IsOverlay() ? Vector2(0) : GetCamera()->PixelRect().Min()),
                       0);
    }
    const Camera* camera = PointerCamera();
    if (!camera) {
        return std::nullopt;
    }
    const Ray ray = camera->ScreenPointToRay(screenPoint);
    const std::optional<float> distance =
        Plane::Through(rect.Position(), rect.Forward()).Raycast(ray);
    return distance ? std::optional(ray.PointAt(*distance)) : std::nullopt;
}

std::optional<Vector2> Canvas::ScreenToLocal(const RectTransform& rect, Vector2 screenPoint) const {
    const std::optional<Vector3> point = ScreenToWorld(rect, screenPoint);
    return point ? std::optional<Vector2>(rect.InverseTransformPoint(*point)) : std::nullopt;
}

std::vector<SceneObject*> Canvas::Raycast(Vector2 screenPoint) {
    const std::vector<PlacedGraphic> graphics = Graphics();
    const std::optional<Vector3> world = ScreenToWorld(GetRectTransform(), screenPoint);
    if (!world) {
        return {};
    }
    const Vector2 onCanvas = MultiplyPoint(WorldToCanvas(), *world);
    std::vector<SceneObject*> hits;
    // The topmost control whose margin holds the point, looked for only until something is truly
    // hit, so that a control behind a hit never gets in.
    SceneObject* nearMiss = nullptr;
    // What is drawn last lies on top, so going backwards gives the hits from front to back.
    for (const PlacedGraphic& placed : std::views::reverse(graphics)) {
        const Graphic& graphic = placed.graphic;
        if (!graphic.TakesRaycasts() || !placed.blocksPointer ||
            (placed.clip && !placed.clip->Contains(onCanvas))) {
            continue;
        }
        const RectTransform& rect = graphic.GetRectTransform();
        const Rect area = Rect::FromMinMax(rect.LocalRect().Min() - graphic.HitPadding(),
                                           rect.LocalRect().Max() + graphic.HitPadding());
        // The bounds come first: they are cheap, and empty for a graphic that is scaled to nothing.
        const Rect bounds = BoundsOf(area, placed.matrix);
        // The bounds of a turned graphic also hold empty corners, which the test in its own space
        // rules out.
        if (bounds.Contains(onCanvas) && area.Contains(rect.InverseTransformPoint(*world))) {
            hits.push_back(&graphic.Owner());
        } else if (hits.empty() && !nearMiss && Mode() != CanvasMode::World &&
                   IsWithinReach(graphic, bounds, onCanvas)) {
            nearMiss = &graphic.Owner();
        }
    }
    // A control's margin takes nothing from another control.
    if (nearMiss && (hits.empty() || !IsPartOfControl(*hits.front()))) {
        hits.insert(hits.begin(), nearMiss);
    }
    return hits;
}

// The part of a graphic that shows, in screen pixels, or nothing if it is clipped away, off the
// screen or too faint.
std::optional<Rect> Canvas::VisibleArea(const PlacedGraphic& placed) const {
    const Graphic& graphic = placed.graphic;
    Rect area =
        Overlap(BoundsOf(graphic.GetRectTransform().LocalRect(), placed.matrix), placed.clip);
    if (Mode() == CanvasMode::World) {
        const Camera* camera = PointerCamera();
        if (!camera) {
            return std::nullopt;
        }
        const Vector3 a =
            camera->WorldToScreenPoint(GetTransform().TransformPoint({area.Min(), 0}));
        const Vector3 b =
            camera->WorldToScreenPoint(GetTransform().TransformPoint({area.Max(), 0}));
        // A point behind the camera has no useful place on the screen, so unless both corners lie
        // in front the area is empty.
        area = a.z > 0 && b.z > 0 ? Rect::FromMinMax(glm::min(a, b), glm::max(a, b)) : Rect{};
    }
    area = Overlap(area, Rect::FromMinMax({0, 0}, Vector2(Screen::Width(), Screen::Height())));
    const bool seen = area.width > 0 && area.height > 0 && placed.alpha >= kFaintestAlpha;
    return seen ? std::optional(area) : std::nullopt;
}

std::vector<Canvas::BatchEntry> Canvas::CollectBatchEntries() {
    const std::vector<PlacedGraphic> graphics = Graphics();
    const bool inWorld = Mode() == CanvasMode::World;
    // Dividing by the root's scale takes the canvas scaler out of the matrix, so scale below is
    // only what the graphic and its parents add. The scaler comes back through density, which sets
    // how finely the mesh is made.
    const float unit = inWorld ? 1 : Root().GetTransform().WorldScale().x;
    const float density = inWorld ? Root()._pixelsPerUnit : unit;
    std::vector<BatchEntry> entries;
    for (const PlacedGraphic& placed : graphics) {
        Graphic& graphic = placed.graphic;
        const Color tint = graphic.Tint().WithAlpha(graphic.Tint().a * placed.alpha);
        const Vector2 across = Vector2(placed.matrix[0]) / unit;
        const Vector2 upward = Vector2(placed.matrix[1]) / unit;
        const float scale = std::max(glm::length(across), glm::length(upward));
        // Written with a negation so that a scale that is not a number is skipped too.
        if (tint.a < kFaintestAlpha || !(scale > kScaleTolerance)) {
            continue;
        }
        const bool unchanged =
            glm::distance(across, Vector2(1, 0)) + glm::distance(upward, Vector2(0, 1)) <
            kScaleTolerance;
        // Rounds up to the next quarter: 1.1 becomes 1.25, and at a density of 2 the mesh is made
        // for 2.5. The tolerance keeps 1.00001 at 1, and beyond 4 the mesh is stretched instead.
        const float step = std::ceil((scale - kScaleTolerance) * kScaleSteps) / kScaleSteps;
        const UiMesh& mesh = graphic.UpdateMesh(density * std::min(step, kLargestScale));
        entries.push_back(
            {&mesh,
             graphic.MeshRevision(),
             {placed.matrix, tint, placed.clip, graphic.ShownPicture(), unchanged && !inWorld},
             graphic.ChargedVertices()});
    }
    return entries;
}

const UiBatch& Canvas::UpdateBatch() {
    const int generation = MaskAtlas::Instance().Generation();
    std::vector<BatchEntry> entries = CollectBatchEntries();
    // The atlas changed while the meshes were being updated, so the early ones may not match the
    // late ones. One more pass brings them together, and as there is no third this cannot loop.
    if (generation != MaskAtlas::Instance().Generation()) {
        entries = CollectBatchEntries();
    }
    // Entries carry the mesh revision beside the pointer, so a mesh rebuilt in place counts as a
    // change too. While nothing differs, the joined batch and its filled meshes are used again.
    if (entries != _entries) {
        _entries = std::move(entries);
        _batch.Clear();
        ++_batchRevision;
        try {
            for (const BatchEntry& entry : _entries) {
                _batch.Add(entry.mesh->vertices, entry.placement);
            }
        } catch (const std::bad_alloc&) {
            // Tried again at the next change; until then nothing is drawn.
            _batch.Clear();
            Log::Error("[Canvas.UpdateBatch] {}: the triangles of {} graphics could not be joined",
                       ToString(), _entries.size());
        }
    }
    return _batch;
}

void Canvas::FillMeshes() {
    // Noted before anything can fail, so that a failed fill is not tried again in every frame.
    _meshesRevision = _batchRevision;
    std::vector<UiBatch::Draw>& draws = _batch.Edit();
    std::size_t vertices = 0;
    for (const UiBatch::Draw& draw : draws) {
        vertices += draw.vertices.size();
    }
    // Until the next change, the meshes and the device's copies of them hold the triangles, and
    // the batch only the pictures they are drawn with.
    std::vector<Shared<Mesh>> meshes = std::move(_meshes);
    // A moved-from vector has no promised content. Emptied here, it makes every early way out
    // leave nothing to draw, while the old meshes wait in the local list to be filled again.
    _meshes.clear();
    const auto dropTriangles = [&] {
        for (UiBatch::Draw& draw : draws) {
            draw.vertices = {};
        }
    };
    // Graphics that charge their own vertices, as texts do, are not charged again.
    std::size_t charged = 0;
    for (const BatchEntry& entry : _entries) {
        // Takes no more than the mesh holds, so that one graphic's surplus does not hide the
        // vertices of another.
        charged += std::min(entry.chargedVertices, entry.mesh->vertices.size());
    }
    // Of 1000 vertices with 600 charged, 400 remain. The inner min keeps the unsigned difference
    // from wrapping below zero.
    const std::size_t uncharged = vertices - std::min(vertices, charged);
    if (!_meshBytes.Resize(uncharged * UiMesh::kDrawnBytesPerVertex,
                           fmt::format("the meshes of {} vertices", vertices), ToString())) {
        _meshBytes.Release();
        dropTriangles();
        return;
    }
    try {
        meshes.resize(draws.size());
        for (std::size_t i = 0; i < draws.size(); ++i) {
            UiPainter::Fill(meshes[i], draws[i].vertices);
            draws[i].vertices = {};
        }
        // Handed over only once all are filled, so an allocation that fails halfway leaves no
        // partial set to be drawn.
        _meshes = std::move(meshes);
    } catch (const std::bad_alloc&) {
        _meshBytes.Release();
        dropTriangles();
        Log::Error("[Canvas.Draw] {}: the meshes of {} vertices could not be allocated", ToString(),
                   vertices);
    }
}

void Canvas::Draw(const Camera* camera) {
    // Has to run before the revisions are compared, as it is what raises _batchRevision.
    const std::vector<UiBatch::Draw>& draws = UpdateBatch().Draws();
    if (_meshesRevision != _batchRevision) {
        FillMeshes();
    }
    Matrix4 toClip;
    if (camera && Mode() == CanvasMode::World) {
        toClip = camera->ProjectionMatrix() * camera->ViewMatrix() * GetTransform().LocalToWorld();
    } else {
        toClip = UiPainter::PixelsToClip(PixelSize());
        // Gives the flat canvas the depth of a point PlaneDistance in front of the camera, which
        // looks along negative z, without changing its size on the screen.
        toClip[3].z =
            camera ? MultiplyPoint(camera->ProjectionMatrix(), {0, 0, -PlaneDistance()}).z : 0;
    }
    // A fill that failed leaves no meshes, and nothing is drawn until the batch changes.
    for (std::size_t i = 0; i < std::min(draws.size(), _meshes.size()); ++i) {
        UiPainter::Instance().Draw(*_meshes[i], toClip, draws[i].picture, camera != nullptr);
    }
}

void Canvas::Describe(TypeBuilder<Canvas>& type) {
    type.Field("Mode", &Canvas::_mode)
        .Field("Camera", &Canvas::_camera)
        .Field("PlaneDistance", &Canvas::_planeDistance)
        .Field("SortOrder", &Canvas::_sortOrder)
        .Field("PixelsPerUnit", &Canvas::_pixelsPerUnit);
}

}
