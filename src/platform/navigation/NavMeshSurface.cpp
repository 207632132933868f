/*
 * Bakes the colliders below an object into a Detour nav mesh with Recast, then answers point, path
 * and slide queries on it. Mesh() bakes on the first query and keeps the outcome, even a failed
 * one. Baker runs its three steps in order, each leaving its result in members for the next. The
 * queries first snap their start to a polygon with Locate, and polygon 0 means that there is none
 * in reach.
 */
#include "platform/navigation/NavMeshSurface.h"

#include "platform/base/Log.h"
#include "platform/math/Vectors.h"
#include "platform/physics/Collider.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneObject.h"

#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include <numeric>

namespace orvanta::platform {
namespace {

constexpr float kFinestCell = 0.1f;
constexpr float kCellHeight = 0.02f;
/// A large world gets coarser cells rather than more of them.
constexpr float kMostCellsPerSide = 1024.0f;
// Also the size of the corner buffer. A longer route is cut at this many polygons, and the path
// then ends on the last one kept.
constexpr int kMostPolygonsOnPath = 512;
constexpr int kSearchNodes = 4096;
constexpr int kCornersPerPolygon = 6;
// Half extents: the search box reaches 4 m from the point along each axis, up and down included.
const Vector3 kSearchReach(4.0f);

// Recast objects must go back through their own free functions, so the deleter is a function
// pointer that is given along with the object.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// Gives three corners in a row for each triangle, in world space, so that colliders with different
// transforms share one mesh.
std::vector<Vector3> WorldTriangles(SceneObject& root) {
    std::vector<Vector3> corners;
    for (const Collider* collider : root.GetComponentsInChildren<Collider>()) {
        for (const Vector3& corner :
             collider->Enabled() ? collider->LocalTriangles() : std::vector<Vector3>()) {
            corners.push_back(collider->GetTransform().TransformPoint(corner));
        }
    }
    return corners;
}

/// Turns triangles into walkable polygons, step by step; each step answers whether it worked.
class Baker {
public:
    Baker(std::vector<Vector3> corners, const NavMeshSurface::Settings& settings)
        : _corners(std::move(corners)), _settings(settings) {}

    bool Bake(dtNavMesh& mesh) {
        // The check for emptiness comes first because Rasterize reads the first corner.
        return !_corners.empty() && Rasterize() && Outline() && Pack(mesh);
    }

private:
    // Rounds up, so a height is not understated: 0.05 m is 2.5 cells and counts as 3.
    int Steps(float height) const { return CeilToInt(height / kCellHeight); }

    bool Rasterize() {
        Bounds bounds{_corners[0], _corners[0]};
        for (const Vector3& corner : _corners) {
            bounds.Encapsulate(corner);
        }
        // A flat floor has bounds without thickness; this gives the field a height.
        bounds.max.y += _settings.height;
        // Up to 102.4 m a side the finest cell holds. A side of 204.8 m gives 204.8 / 1024 = 0.2
        // m.
        _cell = std::max({kFinestCell, bounds.Size().x / kMostCellsPerSide,
                          bounds.Size().z / kMostCellsPerSide});

        const int cornerCount = static_cast<int>(_corners.size());
        // The corners are not shared between triangles, so the index list simply counts up.
        std::vector<int> indices(cornerCount);
        std::iota(indices.begin(), indices.end(), 0);
        // Starts as zero, Recast's unwalkable area. The call below marks the triangles that are
        // flat enough; steeper ones stay in the field as obstacles.
        std::vector<unsigned char> areas(cornerCount / 3);
        rcMarkWalkableTriangles(&_context, _settings.maxSlope, &_corners[0].x, cornerCount,
                                indices.data(), cornerCount / 3, areas.data());

        const Owned<rcHeightfield> solid(rcAllocHeightfield(), rcFreeHeightField);
        const int height = Steps(_settings.height);
        const int climb = Steps(_settings.stepHeight);
        if (!rcCreateHeightfield(&_context, *solid, CeilToInt(bounds.Size().x / _cell),
                                 CeilToInt(bounds.Size().z / _cell), &bounds.min.x, &bounds.max.x,
                                 _cell, kCellHeight) ||
            !rcRasterizeTriangles(&_context, &_corners[0].x, areas.data(), cornerCount / 3, *solid,
                                  climb)) {
            return false;
        }
        // This filter can make spans walkable, while the next two take walkable ones away. Run
        // later, it could bring back a ledge or a spot without headroom.
        rcFilterLowHangingWalkableObstacles(&_context, climb, *solid);
        rcFilterLedgeSpans(&_context, height, climb, *solid);
        rcFilterWalkableLowHeightSpans(&_context, height, *solid);
        // The solid field is freed on return; the later steps work on the open space in _open.
        return rcBuildCompactHeightfield(&_context, height, climb, *solid, *_open);
    }

    bool Outline() {
        // Region sizes are in cells. At the finest cell an isolated patch below 64 cells, or 0.64
        // square metres, is dropped, and regions below 400 may be merged into a neighbour.
        constexpr int kSmallestRegion = 64;
        constexpr int kMergedRegion = 400;
        constexpr float kOutlineError = 1.3f;
        constexpr float kDetailSpacing = 6.0f;
        const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
        // Shrinks the walkable area by the walker's radius, 4 cells for 0.4 m at the finest cell,
        // so that paths can treat the walker as a point. It has to come before the regions are
        // formed, and those need the distance field.
        return rcErodeWalkableArea(&_context, CeilToInt(_settings.radius / _cell), *_open) &&
               rcBuildDistanceField(&_context, *_open) &&
               rcBuildRegions(&_context, *_open, 0, kSmallestRegion, kMergedRegion) &&
               rcBuildContours(&_context, *_open, kOutlineError, 0, *contours) &&
               rcBuildPolyMesh(&_context, *contours, kCornersPerPolygon, *_polygons) &&
               rcBuildPolyMeshDetail(&_context, *_polygons, *_open, kDetailSpacing * _cell,
                                     kCellHeight, *_detail);
    }

    bool Pack(dtNavMesh& mesh) {
        // The default query filter passes a polygon only if it has some flag set, and Recast
        // leaves the flags at zero. Without this no query would find anything.
        std::fill_n(_polygons->flags, _polygons->npolys, 1);
        dtNavMeshCreateParams params{.verts = _polygons->verts,
                                     .vertCount = _polygons->nverts,
                                     .polys = _polygons->polys,
                                     .polyFlags = _polygons->flags,
                                     .polyAreas = _polygons->areas,
                                     .polyCount = _polygons->npolys,
                                     .nvp = _polygons->nvp,
                                     .detailMeshes = _detail->meshes,
                                     .detailVerts = _detail->verts,
                                     .detailVertsCount = _detail->nverts,
                                     .detailTris = _detail->tris,
                                     .detailTriCount = _detail->ntris,
                                     .walkableHeight = _settings.height,
                                     .walkableRadius = _settings.radius,
                                     .walkableClimb = _settings.stepHeight,
                                     .cs = _cell,
                                     .ch = kCellHeight,
                                     .buildBvTree = true};
        rcVcopy(params.bmin, _polygons->bmin);
        rcVcopy(params.bmax, _polygons->bmax);
        unsigned char* data = nullptr;
        int size = 0;
        // Fails when there are no polygons, which marks the surface as unusable. DT_TILE_FREE_DATA
        // hands the buffer to the mesh, which frees it.
        return dtCreateNavMeshData(&params, &data, &size) &&
               dtStatusSucceed(mesh.init(data, size, DT_TILE_FREE_DATA));
    }

    std::vector<Vector3> _corners;
    NavMeshSurface::Settings _settings;
    float _cell = kFinestCell;
    // False switches off Recast's logging and timers.
    rcContext _context{false};
    Owned<rcCompactHeightfield> _open{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
    Owned<rcPolyMesh> _polygons{rcAllocPolyMesh(), rcFreePolyMesh};
    Owned<rcPolyMeshDetail> _detail{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
};

}

// The query keeps a pointer to the mesh beside it, so this must not move once it is set up. It
// lives on the heap behind _baked for that.
struct NavMeshSurface::Baked {
    struct Place {
        /// 0 for a point that is off the mesh.
        dtPolyRef polygon = 0;
        Vector3 point;
    };

    Place Locate(Vector3 point) const {
        Place place;
        // An unusable bake or a point with NaN or infinity leaves the polygon at 0, so callers
        // need just that one check.
        if (usable && IsFinite(point)) {
            query.findNearestPoly(&point.x, &kSearchReach.x, &filter, &place.polygon,
                                  &place.point.x);
        }
        return place;
    }

    dtNavMesh mesh;
    dtNavMeshQuery query;
    dtQueryFilter filter;
    bool usable = false;
};

NavMeshSurface::NavMeshSurface() = default;
NavMeshSurface::~NavMeshSurface() = default;

std::optional<Vector3> NavMeshSurface::NearestPoint(Vector3 point) {
    const Baked::Place place = Mesh().Locate(point);
    return place.polygon ? std::optional(place.point) : std::nullopt;
}

std::vector<Vector3> NavMeshSurface::FindPath(Vector3 from, Vector3 to) {
    const Baked& baked = Mesh();
    const Baked::Place start = baked.Locate(from);
    Baked::Place goal = baked.Locate(to);
    if (!start.polygon || !goal.polygon) {
        return {};
    }
    std::array<dtPolyRef, kMostPolygonsOnPath> polygons{};
    int count = 0;
    // If the goal cannot be reached, this still gives the polygons that lead closest to it, so the
    // last one need not hold the goal.
    baked.query.findPath(start.polygon, goal.polygon, &start.point.x, &goal.point.x, &baked.filter,
                         polygons.data(), &count, kMostPolygonsOnPath);
    if (count == 0) {
        return {};
    }
    Vector3 end;
    // Pulls the goal onto the last polygon. For a complete route that is the goal itself,
    // otherwise the nearest point to it there.
    baked.query.closestPointOnPoly(polygons[count - 1], &goal.point.x, &end.x, nullptr);
    std::vector<Vector3> corners(kMostPolygonsOnPath);
    int cornerCount = 0;
    baked.query.findStraightPath(&start.point.x, &end.x, polygons.data(), count, &corners[0].x,
                                 nullptr, nullptr, &cornerCount, kMostPolygonsOnPath);
    // Drops the first corner, which is the start. When start and end coincide there may be just
    // one corner; the end is returned then, so an empty result means that there is no route.
    return cornerCount > 1 ? std::vector(corners.begin() + 1, corners.begin() + cornerCount)
                           : std::vector{end};
}

Vector3 NavMeshSurface::Slide(Vector3 from, Vector3 to) {
    const Baked& baked = Mesh();
    const Baked::Place start = baked.Locate(from);
    if (!start.polygon) {
        return from;
    }
    std::array<dtPolyRef, kMostPolygonsOnPath> visited{};
    int count = 0;
    // Stands as the answer if the walk below writes nothing.
    Vector3 end = start.point;
    baked.query.moveAlongSurface(start.polygon, &start.point.x, &to.x, &baked.filter, &end.x,
                                 visited.data(), &count, kMostPolygonsOnPath);
    Vector3 onGround = end;
    if (count > 0) {
        // The walk along the surface does not adjust the height, so the end is put onto the last
        // polygon visited.
        baked.query.closestPointOnPoly(visited[count - 1], &end.x, &onGround.x, nullptr);
    }
    return onGround;
}

NavMeshSurface::Baked& NavMeshSurface::Mesh() {
    if (!_baked) {
        // Stored before baking, since the query must be given the mesh at its final address. A
        // failed bake is kept too: the warning comes once, and later queries find nothing.
        _baked = std::make_unique<Baked>();
        _baked->usable = Baker(WorldTriangles(Owner()), _settings).Bake(_baked->mesh) &&
                         dtStatusSucceed(_baked->query.init(&_baked->mesh, kSearchNodes));
        if (!_baked->usable) {
            Log::Warning("[NavMeshSurface] There is nothing to walk on below {}", Owner().Path());
        }
    }
    return *_baked;
}

void NavMeshSurface::Settings::Describe(TypeBuilder<Settings>& type) {
    type.Field("Radius", &Settings::radius)
        .Field("Height", &Settings::height)
        .Field("StepHeight", &Settings::stepHeight)
        .Field("MaxSlope", &Settings::maxSlope);
}

void NavMeshSurface::Describe(TypeBuilder<NavMeshSurface>& type) {
    // Settings count at the first query; changing them after that does not bake again.
    type.Field("Walker", &NavMeshSurface::_settings);
}

}
