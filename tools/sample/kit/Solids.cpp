/*
 * Builds triangle meshes from boxes, grids, outlines, paths and rings. Solids with sides lay down
 * rows of vertices, which JoinRows turns into quads, so rows must be added in order and joined
 * before a cap is added. Outlines pass through Edges first, which decides for each corner whether
 * it is shaded as a curve or a crease. Winding is left to AddTriangle, so the normals given to the
 * vertices also settle which way a face points.
 */
#include "sample/kit/Solids.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace orvanta::sample {
namespace {

/// Neighbouring edges whose normals agree better than this are shaded as one curve.
constexpr float kSmoothCosine = 0.75F;

/// One edge of an outline, with the outward normal at either end.
struct Edge {
    std::array<Vector2, 2> points;
    std::array<Vector2, 2> normals;
};

// Each edge starts with the flat normal to the right of its direction, which is outward for a
// counter-clockwise outline: (0, 0) to (1, 0) gives (0, -1). Neighbouring points must differ,
// because the edge's direction is normalized. An open outline has one edge fewer than it has
// points.
std::vector<Edge> Edges(const Outline& outline, bool closed) {
    const std::size_t count = closed ? outline.size() : outline.size() - 1;
    std::vector<Edge> edges;
    for (std::size_t index = 0; index < count; ++index) {
        const Vector2 from = outline[index];
        const Vector2 to = outline[(index + 1) % outline.size()];
        const Vector2 normal = glm::normalize(Vector2{to.y - from.y, from.x - to.x});
        edges.push_back({{from, to}, {normal, normal}});
    }
    // An open outline has no neighbour across its ends, so the last edge is compared with the
    // first only when closed.
    for (std::size_t index = 0; index < (closed ? count : count - 1); ++index) {
        Edge& edge = edges[index];
        Edge& next = edges[(index + 1) % count];
        // The limit lies near 41 degrees. The 30 degree turns of a twelve-sided outline are
        // smoothed, while the 45 degree turns of an octagon stay creased. Each pass touches only
        // the two normals at one shared point, so earlier blends do not leak into later ones.
        if (glm::dot(edge.normals[1], next.normals[0]) > kSmoothCosine) {
            // Weighted by length, so that a flat side stays flat beside a rounded corner.
            const Vector2 sum = edge.normals[1] * glm::distance(edge.points[0], edge.points[1]) +
                                next.normals[0] * glm::distance(next.points[0], next.points[1]);
            edge.normals[1] = glm::normalize(sum);
            next.normals[0] = edge.normals[1];
        }
    }
    return edges;
}

/// Joins vertices that were added row by row, from `first` on, into quads.
void JoinRows(Shape& shape, std::size_t first, std::size_t columns, bool wrap) {
    // Runs to the end of the shape's vertices, so nothing but whole rows may follow `first` when
    // this is called.
    for (std::size_t row = first; row + columns < shape.vertices.size(); row += columns) {
        for (std::size_t column = 0; column < (wrap ? columns : columns - 1); ++column) {
            // With `wrap` the last column joins column 0 and closes a ring; without it the loop
            // ends one column sooner and the strip stays open.
            const std::size_t next = (column + 1) % columns;
            shape.AddQuad(row + column, row + next, row + columns + next, row + columns + column);
        }
    }
}

// The cap gets its own vertices, so its flat normal does not mix with the shading of the sides. It
// is a fan around the first point, which fits convex rings only; fewer than three points give no
// triangle.
void AddCap(Shape& shape, const Path& ring, Vector3 normal) {
    const std::size_t first = shape.vertices.size();
    for (const Vector3& point : ring) {
        shape.AddVertex({point, normal});
    }
    for (std::size_t index = first + 2; index < shape.vertices.size(); ++index) {
        shape.AddTriangle(first, index - 1, index);
    }
}

// The mean of the points, not of the area, so closely spaced points pull it towards them. The ring
// must not be empty.
Vector3 Middle(const Path& ring) {
    return std::accumulate(ring.begin(), ring.end(), Vector3{}) / static_cast<float>(ring.size());
}

// Keeps both ends and replaces each inner corner with three points, so a path of 4 points becomes
// one of 8.
Path RoundCorners(const Path& path, float bend) {
    Path rounded{path.front()};
    for (std::size_t index = 1; index + 1 < path.size(); ++index) {
        const Vector3 corner = path[index];
        const auto towards = [&](Vector3 point) {
            // The cut is `bend` long but takes at most 45% of a segment, so the cuts from its two
            // ends cannot meet. With a bend of 0.1, a segment of length 1 is cut at 0.1 and one of
            // length 0.15 at 0.0675.
            return glm::mix(corner, point, std::min(0.45F, bend / glm::distance(corner, point)));
        };
        const Vector3 in = towards(path[index - 1]);
        const Vector3 out = towards(path[index + 1]);
        // The middle point is the halfway point of the quadratic curve from `in` to `out` that has
        // the corner as its control point.
        rounded.insert(rounded.end(), {in, (in + out + corner * 2.0F) / 4.0F, out});
    }
    rounded.push_back(path.back());
    return rounded;
}

using Face = std::array<Vector3, 3>;

// Ten points, 36 degrees apart, alternate between an upper and a lower ring. Each step adds one
// triangle of the band between the rings and one that reaches to the pole on its side, 20 in all.
// Height and radius satisfy h² + r² = 1, which puts the rings on the unit sphere with the poles.
std::vector<Face> Icosahedron() {
    constexpr float kRingHeight = 0.4472F;
    constexpr float kRingRadius = 0.8944F;
    const auto point = [](int step) {
        const Vector2 around = OnCircle(36.0F * (step % 10)) * kRingRadius;
        return Vector3{around.x, step % 2 == 0 ? kRingHeight : -kRingHeight, around.y};
    };
    std::vector<Face> faces;
    for (int step = 0; step < 10; ++step) {
        faces.push_back({point(step), point(step + 1), point(step + 2)});
        faces.push_back({point(step), point(step + 2), step % 2 == 0 ? kUp : -kUp});
    }
    return faces;
}

// Splits each face into four and pushes the edge midpoints out to the unit sphere, so 20 faces
// become 80, then 320. The corners must already lie on that sphere.
std::vector<Face> Subdivided(const std::vector<Face>& faces) {
    std::vector<Face> finer;
    for (const auto& [a, b, c] : faces) {
        const Vector3 ab = glm::normalize(a + b);
        const Vector3 bc = glm::normalize(b + c);
        const Vector3 ca = glm::normalize(c + a);
        finer.insert(finer.end(), {{a, ab, ca}, {b, bc, ab}, {c, ca, bc}, {ab, bc, ca}});
    }
    return finer;
}

}

// The vertex of a corner for the face across an axis has the index corner * 3 + axis, and bit
// `axis` of the corner tells its high side from its low one. Corner 5 is high in x and z and low
// in y, and its vertex for the y face is 16. The two given corners may come in any order.
Shape Box(Vector3 from, Vector3 to, float bevel) {
    const Vector3 middle = (from + to) / 2.0F;
    const Vector3 half = glm::abs(to - from) / 2.0F;
    Shape shape;
    // Each of the eight corners has one vertex for each of the three faces that meet there.
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 side{corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1};
        for (int axis = 0; axis < 3; ++axis) {
            Vector3 normal{};
            normal[axis] = side[axis];
            // Pulled in by the bevel on all axes, then pushed back out along the normal to lie on
            // its face. With a half size of 1 and a bevel of 0.1, the x vertex is at (1, 0.9,
            // 0.9). The bevel must not exceed the smallest half size.
            shape.AddVertex({middle + side * (half - bevel) + normal * bevel, normal});
        }
        shape.AddTriangle(corner * 3, corner * 3 + 1, corner * 3 + 2);
    }
    for (int axis = 0; axis < 3; ++axis) {
        const int second = (axis + 1) % 3;
        const int third = (axis + 2) % 3;
        // The four corners on the low side of the axis, in order around the face: 0, 2, 6, 4 for
        // x. Setting the axis bit gives the opposite face, 1, 3, 7, 5.
        const std::array ring{0, 1 << second, (1 << second) | (1 << third), 1 << third};
        for (const int side : {0, 1 << axis}) {
            const auto vertex = [&](int index) { return (ring[index] | side) * 3 + axis; };
            shape.AddQuad(vertex(0), vertex(1), vertex(2), vertex(3));
        }
        for (const int near : ring) {
            const int far = near | (1 << axis);
            // The chamfer along a box edge parallel to the axis. It joins the vertices of the two
            // faces that meet there, so the shading runs from one normal to the other.
            shape.AddQuad(near * 3 + second, far * 3 + second, far * 3 + third, near * 3 + third);
        }
    }
    return shape;
}

Shape Block(Vector3 size, float bevel) {
    return Box({-size.x / 2, 0, -size.z / 2}, {size.x / 2, size.y, size.z / 2}, bevel);
}

std::vector<float> Steps(float from, float to, float cell) {
    // The 0.01 keeps a rounding error from adding a step when the length is a multiple of the
    // cell. From 0 to 1 with a cell of 0.3 gives 4 steps of 0.25. At least one step keeps both
    // ends and avoids dividing by zero.
    const int count = std::max(1, static_cast<int>(std::ceil((to - from) / cell - 0.01F)));
    std::vector<float> steps;
    for (int index = 0; index <= count; ++index) {
        steps.push_back(glm::mix(from, to, static_cast<float>(index) / count));
    }
    return steps;
}

Shape Grid(const std::vector<float>& xs, const std::vector<float>& ys,
           const std::function<bool(Vector2)>& keep) {
    Shape shape;
    // Holds the vertex index of each grid point, or -1 until a kept cell needs it. Neighbouring
    // cells so share vertices, and points used only by refused cells are never added.
    std::vector<int> made(xs.size() * ys.size(), -1);
    const auto vertex = [&](std::size_t x, std::size_t y) {
        int& index = made[y * xs.size() + x];
        if (index < 0) {
            index = static_cast<int>(shape.AddVertex({{xs[x], ys[y], 0}, -kNorth}));
        }
        return index;
    };
    for (std::size_t y = 1; y < ys.size(); ++y) {
        for (std::size_t x = 1; x < xs.size(); ++x) {
            if (!keep || keep(Vector2{xs[x - 1] + xs[x], ys[y - 1] + ys[y]} / 2.0F)) {
                const std::array corners{vertex(x - 1, y - 1), vertex(x, y - 1), vertex(x, y),
                                         vertex(x - 1, y)};
                shape.AddQuad(corners[0], corners[1], corners[2], corners[3]);
            }
        }
    }
    return shape;
}

Shape Floor(Vector2 from, Vector2 to, float y, float cell) {
    // The quarter turn about x carries the grid's y onto z and its -z normal to +y, so the sheet
    // faces up.
    return Grid(Steps(from.x, to.x, cell), Steps(from.y, to.y, cell)).At({0, y, 0}, 0, 90);
}

Shape Card(Vector2 size) {
    Shape shape = Grid({-size.x / 2, size.x / 2}, {-size.y / 2, size.y / 2});
    for (Vertex& vertex : shape.vertices) {
        // v runs downwards: the corner at (-x/2, +y/2) gets (0, 0) and the one at (+x/2, -y/2)
        // gets (1, 1).
        vertex.uv = {0.5F + vertex.position.x / size.x, 0.5F - vertex.position.y / size.y};
    }
    return shape;
}

Shape Disc(float radius, int sides) {
    Path ring;
    for (int side = 0; side < sides; ++side) {
        ring.emplace_back(OnCircle(360.0F * side / sides) * radius, 0);
    }
    Shape shape;
    AddCap(shape, ring, -kNorth);
    for (Vertex& vertex : shape.vertices) {
        vertex.uv = 0.5F + Vector2{vertex.position.x, -vertex.position.y} / (2 * radius);
    }
    return shape;
}

Outline RoundedRectangle(Vector2 size, float radius, int cornerSteps) {
    Outline outline;
    for (int corner = 0; corner < 4; ++corner) {
        // The signs of the diagonal direction pick the quadrant, 45 degrees giving (+, +). Each
        // corner then adds an arc of cornerSteps + 1 points, 20 in all by default. The radius must
        // stay above 0 and below half the shorter side, or neighbouring points coincide and Edges
        // has no direction to work with.
        const Vector2 centre = glm::sign(OnCircle(45 + 90.0F * corner)) * (size / 2.0F - radius);
        for (int step = 0; step <= cornerSteps; ++step) {
            outline.push_back(centre +
                              OnCircle(90.0F * corner + 90.0F * step / cornerSteps) * radius);
        }
    }
    return outline;
}

Shape Prism(const Outline& outline, float depth, float bevel) {
    const std::vector<Edge> edges = Edges(outline, true);
    Outline inset;
    for (std::size_t index = 0; index < edges.size(); ++index) {
        const Vector2 before = edges[(index + edges.size() - 1) % edges.size()].normals[1];
        const Vector2 after = edges[index].normals[0];
        // Moves the corner so that both its edges shift inwards by `bevel`. Where the normals are
        // (0, -1) and (1, 0), it moves by (-bevel, +bevel); where they were blended into one, it
        // moves by `bevel` along that normal.
        inset.push_back(outline[index] - (before + after) * bevel / (1 + glm::dot(before, after)));
    }
    Shape shape;
    Path front;
    Path back;
    for (std::size_t index = 0; index < edges.size(); ++index) {
        const Edge& edge = edges[index];
        const std::array inner{inset[index], inset[(index + 1) % inset.size()]};
        const std::size_t first = shape.vertices.size();
        const auto addRim = [&](float z, Vector3 normal) {
            if (bevel > 0) {
                shape.AddVertex({{inner[0], z}, normal});
                shape.AddVertex({{inner[1], z}, normal});
            }
        };
        addRim(0, -kNorth);
        // With a bevel there are four rows of two vertices, joined into chamfer, side and chamfer;
        // without one the rims are skipped and only the side remains. Each outline edge has its
        // own strip, which keeps creases sharp.
        for (const float z : {bevel, depth - bevel}) {
            shape.AddVertex({{edge.points[0], z}, {edge.normals[0], 0}});
            shape.AddVertex({{edge.points[1], z}, {edge.normals[1], 0}});
        }
        addRim(depth, kNorth);
        JoinRows(shape, first, 2, false);
        front.emplace_back(inner[0], 0);
        back.emplace_back(inner[0], depth);
    }
    AddCap(shape, front, -kNorth);
    AddCap(shape, back, kNorth);
    return shape;
}

Shape Lathe(const Outline& profile, int sides) {
    Shape shape;
    // Each profile edge gets two rings of its own, so a crease between edges keeps two normals.
    // Listing the profile from the bottom up is what makes the normals point away from the axis.
    for (const Edge& edge : Edges(profile, false)) {
        const std::size_t first = shape.vertices.size();
        for (const int end : {0, 1}) {
            for (int side = 0; side < sides; ++side) {
                const Vector2 around = OnCircle(360.0F * side / sides);
                const auto turned = [&](Vector2 flat) {
                    return Vector3{around.x * flat.x, flat.y, around.y * flat.x};
                };
                shape.AddVertex({turned(edge.points[end]), turned(edge.normals[end])});
            }
        }
        JoinRows(shape, first, sides, true);
    }
    return shape;
}

Shape Cylinder(float radius, float height, int sides, float bevel) {
    // Without a bevel, the chamfer's two points would coincide and leave an edge without a
    // direction. The bevel applies to the top rim only, and its 45 degree turns stay creased under
    // the smoothing limit.
    if (bevel <= 0) {
        return Lathe({{0, 0}, {radius, 0}, {radius, height}, {0, height}}, sides);
    }
    return Lathe(
        {{0, 0}, {radius, 0}, {radius, height - bevel}, {radius - bevel, height}, {0, height}},
        sides);
}

// Cuts the corners in three passes by replacing each segment with its points at a quarter and
// three quarters. Both ends are kept, so each pass doubles the number of points and 3 become 24.
// The path must not be empty.
Path Smoothed(Path path) {
    for (int pass = 0; pass < 3; ++pass) {
        Path finer{path.front()};
        for (std::size_t index = 1; index < path.size(); ++index) {
            finer.push_back(glm::mix(path[index - 1], path[index], 0.25F));
            finer.push_back(glm::mix(path[index - 1], path[index], 0.75F));
        }
        finer.push_back(path.back());
        path = std::move(finer);
    }
    return path;
}

Shape Tube(const Path& path, float radius, int sides, float bend) {
    const Path points = bend > 0 ? RoundCorners(path, bend) : path;
    Shape shape;
    // A slanted starting direction, so that it is not parallel to a pipe that sets out along an
    // axis; a parallel one would vanish in the projection below.
    Vector3 across{0.8F, 0.48F, 0.36F};
    float length = 0;
    for (std::size_t index = 0; index < points.size(); ++index) {
        // `in` is zero at the first point and `out` at the last, so the end rings face along their
        // only segment.
        const Vector3 in = points[index] - points[index == 0 ? 0 : index - 1];
        const Vector3 out = points[std::min(index + 1, points.size() - 1)] - points[index];
        const Vector3 along = glm::normalize(in + out);
        // Carried over from the ring before, so that the pipe does not twist.
        across = glm::normalize(across - along * glm::dot(across, along));
        length += glm::length(in);
        for (int side = 0; side < sides; ++side) {
            const Vector2 around = OnCircle(360.0F * side / sides);
            const Vector3 normal = across * around.x + glm::cross(along, across) * around.y;
            shape.AddVertex({points[index] + normal * radius, normal, {length, 0.5F}});
        }
    }
    JoinRows(shape, 0, sides, true);
    return shape;
}

Shape Loft(const std::vector<Path>& rings) {
    const std::size_t columns = rings.front().size();
    Shape shape;
    for (std::size_t row = 0; row < rings.size(); ++row) {
        const Path& ring = rings[row];
        const Path& before = rings[row == 0 ? 0 : row - 1];
        const Path& after = rings[std::min(row + 1, rings.size() - 1)];
        for (std::size_t column = 0; column < columns; ++column) {
            const Vector3 around =
                ring[(column + 1) % columns] - ring[(column + columns - 1) % columns];
            // Crosses the direction around the ring with the direction from the ring before to the
            // ring after; the end rings stand in for their missing neighbour. The sign depends on
            // how the rings are listed, so the normal is then turned away from the ring's middle.
            const Vector3 normal =
                glm::normalize(glm::cross(around, after[column] - before[column]));
            const bool outward = glm::dot(normal, ring[column] - Middle(ring)) >= 0;
            shape.AddVertex({ring[column], outward ? normal : -normal});
        }
    }
    JoinRows(shape, 0, columns, true);
    const Vector3 along = glm::normalize(Middle(rings.back()) - Middle(rings.front()));
    AddCap(shape, rings.front(), -along);
    AddCap(shape, rings.back(), along);
    return shape;
}

Shape Clump(int detail, Dice& dice) {
    std::vector<Face> faces = Icosahedron();
    for (int level = 0; level < detail; ++level) {
        faces = Subdivided(faces);
    }
    // Braces fix the order of the three rolls from left to right, so a given seed yields the same
    // clump everywhere.
    const Vector3 phase{dice.Roll(0, 6), dice.Roll(0, 6), dice.Roll(0, 6)};
    const auto dented = [&](Vector3 point) {
        const Vector3 wave = glm::sin(point * 4.3F + phase);
        // Moves a point by at most 13.5% of its radius. The shift depends on position alone, so
        // faces that share a corner stay joined although each has its own vertices.
        return point * (1 + 0.045F * (wave.x + wave.y + wave.z));
    };
    Shape shape;
    for (const Face& face : faces) {
        const Vector3 facing = glm::normalize(face[0] + face[1] + face[2]);
        const float shade = dice.Roll(0.93F, 1);
        const std::size_t first = shape.vertices.size();
        for (const Vector3& point : face) {
            const Vector3 color{shade * (0.84F + 0.16F * point.y)};
            // The normal leans towards the face's middle, for facets that still look round. The
            // colour darkens downwards, from the full shade at the top to 68% of it at the bottom.
            shape.AddVertex({dented(point), glm::normalize(point + facing * 1.5F), {}, color});
        }
        shape.AddTriangle(first, first + 1, first + 2);
    }
    return shape;
}

}
