/*
 * Builds triangle geometry from simple shapes, appended to one growing list of vertices and
 * indices. Shapes work out points and normals in their own space; one step then applies the
 * current place, colour, tint and texture area to each vertex, and another drops triangles without
 * area and sets the winding. Boxes, spheres, tori and turned outlines are laid out as grids, while
 * cylinders, cones and capsules are first reduced to an outline that is turned about the y axis.
 * Settings hold for what is added after them and leave earlier vertices alone.
 */
#include "platform/graphics/mesh_builder.h"

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace chaman {

namespace {

constexpr float tiny = 1e-6F;
constexpr int fewestSides = 3;

/// Which way round a circle's points run: u = 0 at the back (-z), a quarter at +x, a half at the front (+z).
Vec3 around(float u) {
    const float angle = 2 * pi * u;
    return {std::sin(angle), 0, -std::cos(angle)};
}

Vec3 faceNormal(Vec3 a, Vec3 b, Vec3 c) {
    // In a left-handed world this cross product points towards the side from which a, b, c run clockwise.
    return normalized(glm::cross(b - a, c - a));
}

// The cross product's length is twice the area: legs of 0.0009 at a right angle give 8.1e-7, which
// is under the limit.
bool degenerate(Vec3 a, Vec3 b, Vec3 c) {
    return glm::length(glm::cross(b - a, c - a)) < tiny;
}

// The shoelace sum, positive when the outline runs counter-clockwise: the square (0,0), (1,0),
// (1,1), (0,1) sums to 2 and gives 1. The modulo closes the outline from its last point to its
// first.
float signedArea(std::span<const Vec2> outline) {
    float twice = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i];
        const Vec2 b = outline[(i + 1) % outline.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return twice / 2;
}

// Expects a, b, c counter-clockwise. A point on an edge counts as inside, so an ear that merely
// touches another corner is refused.
bool insideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    const auto side = [](Vec2 from, Vec2 to, Vec2 point) {
        return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
    };
    return side(a, b, p) >= 0 && side(b, c, p) >= 0 && side(c, a, p) >= 0;
}

/// Ear clipping of a simple polygon. The triangles run counter-clockwise in the xy plane, as the outline is made to.
std::vector<std::uint32_t> triangulate(std::span<const Vec2> outline) {
    std::vector<std::uint32_t> left(outline.size());
    for (std::uint32_t i = 0; i < left.size(); ++i) {
        left[i] = i;
    }
    std::vector<std::uint32_t> triangles;
    // Each pass cuts off one corner, so n points end as n - 2 triangles.
    while (left.size() > 2) {
        bool clipped = false;
        for (std::size_t i = 0; i < left.size() && !clipped; ++i) {
            // Adding the size first keeps the unsigned index from wrapping below zero when i is 0.
            const std::uint32_t a = left[(i + left.size() - 1) % left.size()];
            const std::uint32_t b = left[i];
            const std::uint32_t c = left[(i + 1) % left.size()];
            const Vec2 ab = outline[b] - outline[a];
            const Vec2 bc = outline[c] - outline[b];
            if (ab.x * bc.y - ab.y * bc.x <= 0) {
                continue; // A reflex or straight corner is no ear.
            }
            bool empty = true;
            for (const std::uint32_t other : left) {
                // The ear's own corners lie on its edges and would count as inside, so they are
                // left out of the test.
                if (other != a && other != b && other != c &&
                    insideTriangle(outline[other], outline[a], outline[b], outline[c])) {
                    empty = false;
                    break;
                }
            }
            if (empty) {
                triangles.insert(triangles.end(), {a, b, c});
                // Removing b makes a and c neighbours, and the search starts again on the smaller
                // polygon.
                left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
                clipped = true;
            }
        }
        // When a whole pass finds no ear, as can happen with an outline that crosses itself, the
        // loop would otherwise never end.
        if (!clipped) {
            throw std::invalid_argument("MeshBuilder::prism needs a simple polygon");
        }
    }
    return triangles;
}

} // namespace

MeshBuilder& MeshBuilder::color(Color color) {
    color_ = color;
    return *this;
}

MeshBuilder& MeshBuilder::tint(float amount) {
    tint_ = amount;
    return *this;
}

MeshBuilder& MeshBuilder::at(Vec3 position, Vec3 eulerDegrees, Vec3 scale) {
    // Replaces the current place rather than adding to it.
    return at(transformation(position, euler(eulerDegrees), scale));
}

MeshBuilder& MeshBuilder::at(const Mat4& place) {
    setPlace(place);
    return *this;
}

// The three fields belong together: a place changed without the other two would give wrong normals
// or winding.
void MeshBuilder::setPlace(const Mat4& place) {
    place_ = place;
    // Normals need the inverse transpose to stay at right angles to a stretched surface: a scale
    // of 2 along x halves a normal's x part instead of doubling it.
    normalPlace_ = glm::inverseTranspose(glm::mat3(place));
    mirrors_ = glm::determinant(glm::mat3(place)) < 0;
}

MeshBuilder& MeshBuilder::detail(int sides) {
    // Fewer than three sides enclose no area. The other shapes take their steps from this number:
    // 16 sides give a sphere 8 rows and a capsule 4 steps to each quarter circle.
    sides_ = std::max(sides, fewestSides);
    return *this;
}

MeshBuilder& MeshBuilder::textureArea(Vec2 topLeft, Vec2 bottomRight) {
    textureFrom_ = topLeft;
    textureTo_ = bottomRight;
    return *this;
}

// The only place where vertices are appended, so the current settings reach every shape. The
// normal is made unit length again because the place may scale it. The uv is stretched over the
// texture area: 0.5 in an area from 0 to 0.5 becomes 0.25.
std::uint32_t MeshBuilder::vertex(Vec3 position, Vec3 normal, Vec2 uv) {
    geometry_.vertices.push_back({.position = Vec3{place_ * glm::vec4{position, 1}},
                                  .normal = normalized(normalPlace_ * normal),
                                  .uv = textureFrom_ + (textureTo_ - textureFrom_) * uv,
                                  .color = color_,
                                  .tint = tint_});
    return static_cast<std::uint32_t>(geometry_.vertices.size() - 1);
}

// Takes corners clockwise as seen from outside, before any mirroring. The area is measured on
// placed positions, so a small scale can drop triangles too. This clears the empty ones at a
// sphere's poles; their vertices stay in the list, unused.
void MeshBuilder::triangleOf(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const auto& v = geometry_.vertices;
    if (degenerate(v[a].position, v[b].position, v[c].position)) {
        return;
    }
    // A mirroring place turns clockwise into counter-clockwise.
    if (mirrors_) {
        std::swap(b, c);
    }
    geometry_.indices.insert(geometry_.indices.end(), {a, b, c});
}

// Makes (columns + 1) * (rows + 1) vertices, row by row, then two triangles a cell: 2 columns and
// 1 row give 6 vertices and 4 triangles. Seen from outside, columns must run to the right and rows
// down, or the faces turn inwards. Both counts must be at least 1, since the uv divides by them.
void MeshBuilder::grid(int columns, int rows, const std::function<GridPoint(int column, int row)>& point) {
    const auto first = static_cast<std::uint32_t>(geometry_.vertices.size());
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const GridPoint p = point(column, row);
            vertex(p.position, p.normal,
                   {static_cast<float>(column) / static_cast<float>(columns),
                    static_cast<float>(row) / static_cast<float>(rows)});
        }
    }
    const auto at = [&](int column, int row) {
        // With 2 columns a row holds 3 vertices, so corner (1, 1) is first + 4.
        return first + static_cast<std::uint32_t>(row * (columns + 1) + column);
    };
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            triangleOf(at(column, row), at(column + 1, row), at(column + 1, row + 1));
            triangleOf(at(column, row), at(column + 1, row + 1), at(column, row + 1));
        }
    }
}

MeshBuilder& MeshBuilder::quad(Vec2 size) {
    const Vec2 half = size / 2.0F;
    // These corners run clockwise as seen from -z, so the quad faces that way.
    return quad({-half.x, half.y, 0}, {half.x, half.y, 0}, {half.x, -half.y, 0}, {-half.x, -half.y, 0});
}

MeshBuilder& MeshBuilder::quad(Vec3 topLeft, Vec3 topRight, Vec3 bottomRight, Vec3 bottomLeft) {
    Vec3 normal = faceNormal(topLeft, topRight, bottomRight);
    // A zero normal means that the first three corners span no area, as when two of them coincide,
    // so the other half decides. All four corners share the one normal, so even a bent quad is
    // shaded flat.
    if (normal == Vec3{0}) {
        normal = faceNormal(topLeft, bottomRight, bottomLeft);
    }
    const std::uint32_t a = vertex(topLeft, normal, {0, 0});
    const std::uint32_t b = vertex(topRight, normal, {1, 0});
    const std::uint32_t c = vertex(bottomRight, normal, {1, 1});
    const std::uint32_t d = vertex(bottomLeft, normal, {0, 1});
    triangleOf(a, b, c);
    triangleOf(a, c, d);
    return *this;
}

MeshBuilder& MeshBuilder::triangle(Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 normal = faceNormal(a, b, c);
    // The language leaves open which argument is evaluated first, so the vertices may be stored in
    // any order; each index still names its own corner.
    triangleOf(vertex(a, normal, {0, 0}), vertex(b, normal, {1, 0}), vertex(c, normal, {1, 1}));
    return *this;
}

MeshBuilder& MeshBuilder::disc(float radius) {
    constexpr Vec3 towardsCamera{0, 0, -1};
    const std::uint32_t centre = vertex(Vec3{0}, towardsCamera, {0.5F, 0.5F});
    std::vector<std::uint32_t> rim;
    for (int side = 0; side < sides_; ++side) {
        // Clockwise as seen from -z, where +x is to the right.
        const float angle = 2 * pi * static_cast<float>(side) / static_cast<float>(sides_);
        const Vec2 p{std::sin(angle), std::cos(angle)};
        // The picture lies flat over the disc with v running down: the topmost point gets (0.5,
        // 0).
        rim.push_back(vertex({p * radius, 0}, towardsCamera, {0.5F + p.x / 2, 0.5F - p.y / 2}));
    }
    for (std::size_t i = 0; i < rim.size(); ++i) {
        // The modulo joins the last rim point to the first. No doubled seam is needed, because the
        // texture does not wrap round.
        triangleOf(centre, rim[i], rim[(i + 1) % rim.size()]);
    }
    return *this;
}

MeshBuilder& MeshBuilder::box(Vec3 size) {
    return roundedBox(size, 0);
}

// Lays a grid on each face of the sharp box, then pulls each point to `radius` from the nearest
// point of a smaller inner box. Neighbouring faces follow the same rule, so they meet along their
// shared edges.
MeshBuilder& MeshBuilder::roundedBox(Vec3 size, float radius) {
    const Vec3 half = size / 2.0F;
    // A radius over half the shortest side would turn the inner box inside out: size (2, 1, 4)
    // with radius 0.8 gets 0.5.
    const float r = std::clamp(radius, 0.0F, std::min({half.x, half.y, half.z}));
    const Vec3 inner = half - r;
    // Each face reaches halfway round its rounded edges; the steps there are even in angle.
    const int steps = r > 0 ? std::max(1, sides_ / 8) : 0;
    // Lists the grid lines along one axis. Seen from the inner box's edge, an offset of r *
    // tan(angle) lies at that angle: with an inner half of 1, r of 0.5 and 2 steps the stops are
    // -1.5, -1.21, -1, 1, 1.21 and 1.5.
    const auto stops = [&](float innerHalf) {
        std::vector<float> along;
        for (int i = steps; i > 0; --i) {
            along.push_back(-innerHalf - r * std::tan(pi / 4 * static_cast<float>(i) / static_cast<float>(steps)));
        }
        along.push_back(-innerHalf);
        // With no flat part the middle stop is its own mirror image, so the else branch leaves it
        // out of the second half rather than listing it twice.
        if (innerHalf > tiny) {
            for (auto i = static_cast<std::ptrdiff_t>(along.size()) - 1; i >= 0; --i) {
                along.push_back(-along[static_cast<std::size_t>(i)]);
            }
        } else {
            for (auto i = static_cast<std::ptrdiff_t>(along.size()) - 2; i >= 0; --i) {
                along.push_back(-along[static_cast<std::size_t>(i)]);
            }
        }
        return along;
    };
    const std::array<std::vector<float>, 3> axisStops{stops(inner.x), stops(inner.y), stops(inner.z)};

    // In each face right cross down equals out, which makes the grid's triangles run clockwise
    // from outside.
    struct Face {
        Vec3 out, right, down;
    };
    // Side faces stand upright as seen from outside; the top's upper edge is at +z and the bottom's at -z.
    constexpr std::array faces{
        Face{{0, 0, -1}, {1, 0, 0}, {0, -1, 0}}, Face{{1, 0, 0}, {0, 0, 1}, {0, -1, 0}},
        Face{{0, 0, 1}, {-1, 0, 0}, {0, -1, 0}}, Face{{-1, 0, 0}, {0, 0, -1}, {0, -1, 0}},
        Face{{0, 1, 0}, {1, 0, 0}, {0, 0, -1}},  Face{{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
    };
    // Each direction has a single part that is not zero, and that part picks the list of stops.
    const auto axisOf = [](Vec3 direction) {
        return std::abs(direction.x) > 0 ? 0 : (std::abs(direction.y) > 0 ? 1 : 2);
    };
    for (const Face& face : faces) {
        // The stops are symmetric about 0, so one list serves both a direction and its opposite.
        const auto& across = axisStops[static_cast<std::size_t>(axisOf(face.right))];
        const auto& downwards = axisStops[static_cast<std::size_t>(axisOf(face.down))];
        const float outHalf = glm::dot(glm::abs(face.out), half);
        grid(static_cast<int>(across.size()) - 1, static_cast<int>(downwards.size()) - 1, [&](int column, int row) {
            const Vec3 onCube = face.out * outHalf + face.right * across[static_cast<std::size_t>(column)] +
                                face.down * downwards[static_cast<std::size_t>(row)];
            // With a half size of 1 and r of 0.25, the point (1, 1, 0) has its core at (0.75,
            // 0.75, 0) and ends near (0.93, 0.93, 0). With r of 0 the point and its core coincide
            // and give no direction, so the face's own normal is used.
            const Vec3 core = glm::clamp(onCube, -inner, inner);
            const Vec3 normal = r > 0 ? normalized(onCube - core) : face.out;
            return GridPoint{r > 0 ? core + normal * r : onCube, normal};
        });
    }
    return *this;
}

MeshBuilder& MeshBuilder::sphere(float radius) {
    // From pole to pole is half a turn, so half as many rows as sides keeps the cells about even;
    // two is the least that has an equator.
    const int rows = std::max(2, sides_ / 2);
    // The first and last columns share their positions but carry u = 0 and u = 1, so the texture
    // does not run backwards across the seam.
    grid(sides_, rows, [&](int column, int row) {
        const float down = pi * static_cast<float>(row) / static_cast<float>(rows);
        const Vec3 normal = around(static_cast<float>(column) / static_cast<float>(sides_)) * std::sin(down) +
                            axis::up * std::cos(down);
        return GridPoint{normal * radius, normal};
    });
    return *this;
}

MeshBuilder& MeshBuilder::capsule(float radius, float height) {
    // The height includes both caps, so a radius over half of it is cut down and the capsule
    // becomes a sphere.
    const float r = std::min(radius, height / 2);
    const float straight = height / 2 - r;
    const int quarter = std::max(2, sides_ / 4);
    // Runs from the top pole down: radius 0.5 and height 2 go from (0, 1) to (0.5, 0.5), then from
    // (0.5, -0.5) to (0, -1). The step between the two arcs forms the straight side.
    std::vector<Vec2> outline;
    for (int i = 0; i <= quarter; ++i) {
        const float angle = pi / 2 * static_cast<float>(i) / static_cast<float>(quarter);
        outline.emplace_back(r * std::sin(angle), straight + r * std::cos(angle));
    }
    // Without a straight part the equator is listed once, or it would be a crease.
    for (int i = straight > tiny ? 0 : 1; i <= quarter; ++i) {
        const float angle = pi / 2 * static_cast<float>(i) / static_cast<float>(quarter);
        outline.emplace_back(r * std::cos(angle), -straight - r * std::sin(angle));
    }
    return lathe(outline);
}

MeshBuilder& MeshBuilder::cylinder(float radius, float height) {
    return cone(radius, radius, height);
}

// A point listed twice makes a crease, so the caps are shaded apart from the side. Radius 1 and
// height 2 give (0,1), (1,1), (1,1), (1,-1), (1,-1), (0,-1): a cap, a side and a cap. A radius of
// 0 leaves out that cap and ends in a point.
MeshBuilder& MeshBuilder::cone(float bottomRadius, float topRadius, float height) {
    const float top = height / 2;
    std::vector<Vec2> outline;
    if (topRadius > 0) {
        outline.insert(outline.end(), {{0, top}, {topRadius, top}});
    }
    outline.emplace_back(topRadius, top);
    outline.emplace_back(bottomRadius, -top);
    if (bottomRadius > 0) {
        outline.insert(outline.end(), {{bottomRadius, -top}, {0, -top}});
    }
    return lathe(outline);
}

// `radius` reaches to the middle of the tube. Row 0 is the top of the tube, a quarter of the rows
// on is its outer side, half is the bottom and three quarters the inner side.
MeshBuilder& MeshBuilder::torus(float radius, float tubeRadius) {
    grid(sides_, sides_, [&](int column, int row) {
        const Vec3 out = around(static_cast<float>(column) / static_cast<float>(sides_));
        // From the top of the tube over its outer side, so that v runs down where it faces outwards.
        const float angle = pi / 2 - 2 * pi * static_cast<float>(row) / static_cast<float>(sides_);
        const Vec3 normal = out * std::cos(angle) + axis::up * std::sin(angle);
        return GridPoint{out * radius + normal * tubeRadius, normal};
    });
    return *this;
}

// Points are (distance from the axis, height) and run from top to bottom along the outside; the
// other way round the surface would face inwards. A point given twice in a row marks a crease.
MeshBuilder& MeshBuilder::lathe(std::span<const Vec2> outline) {
    if (outline.size() < 2) {
        return *this;
    }
    // Each run between creases is a smooth band of its own.
    std::size_t start = 0;
    while (start + 1 < outline.size()) {
        std::size_t end = start + 1;
        while (end + 1 < outline.size() && outline[end] != outline[end + 1]) {
            ++end;
        }
        const auto run = outline.subspan(start, end - start + 1);
        // The side of a cylinder with no height is a run of two equal points, which has no
        // direction to take a normal from.
        if (run.front() != run.back()) {
            latheRun(run);
        }
        start = end + 1;
    }
    return *this;
}

void MeshBuilder::latheRun(std::span<const Vec2> run) {
    const auto segmentNormal = [&](std::size_t i) {
        const Vec2 along = run[i + 1] - run[i];
        // A quarter turn of the direction: a segment going straight down, (0, -1), gets the normal
        // (1, 0), away from the axis.
        return glm::normalize(Vec2{-along.y, along.x});
    };
    std::vector<Vec2> normals(run.size());
    std::vector<float> distance(run.size(), 0);
    for (std::size_t i = 0; i < run.size(); ++i) {
        // An end point has one neighbour, so the missing side adds nothing. A point between two
        // segments takes the direction midway between their normals, which shades the bend
        // smoothly.
        const Vec2 before = i > 0 ? segmentNormal(i - 1) : Vec2{0};
        const Vec2 after = i + 1 < run.size() ? segmentNormal(i) : Vec2{0};
        normals[i] = glm::normalize(before + after);
        if (i > 0) {
            distance[i] = distance[i - 1] + glm::length(run[i] - run[i - 1]);
        }
    }
    const float length = std::max(distance.back(), tiny);
    // Noted before the grid is added, so that its vertices can be found again below.
    const auto first = static_cast<std::uint32_t>(geometry_.vertices.size());
    const auto rows = static_cast<int>(run.size()) - 1;
    grid(sides_, rows, [&](int column, int row) {
        const Vec3 out = around(static_cast<float>(column) / static_cast<float>(sides_));
        const auto i = static_cast<std::size_t>(row);
        return GridPoint{out * run[i].x + axis::up * run[i].y, out * normals[i].x + axis::up * normals[i].y};
    });
    // The texture runs down by distance along the outline rather than by point.
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= sides_; ++column) {
            auto& uv = geometry_.vertices[first + static_cast<std::uint32_t>(row * (sides_ + 1) + column)].uv;
            // Points at distances 0, 1 and 4 get v = 0, 0.25 and 1, where the grid had set 0, 0.5
            // and 1. The texture area is applied again because the value it had already shaped is
            // overwritten.
            const float v = distance[static_cast<std::size_t>(row)] / length;
            uv.y = textureFrom_.y + (textureTo_.y - textureFrom_.y) * v;
        }
    }
}

// A cylinder turned to lie between two points. A rod that is nearly upright takes the x axis as
// its up direction, because an up along the rod itself would not fix the turn.
MeshBuilder& MeshBuilder::rod(Vec3 from, Vec3 to, float radius) {
    const Vec3 along = to - from;
    const float length = glm::length(along);
    if (length < tiny) {
        return *this;
    }
    // lookRotation points +z along the rod; a quarter turn about x stands the cylinder's y there.
    const Quat turn = lookRotation(along, std::abs(along.y) > std::abs(along.x) ? axis::right : axis::up) *
                      rotationAbout(axis::right, 90);
    const Mat4 outer = place_;
    // The rod's own turn is applied inside the current place, which is put back afterwards so that
    // later shapes are not moved.
    setPlace(outer * transformation((from + to) / 2.0F, turn));
    cylinder(radius, length);
    setPlace(outer);
    return *this;
}

// Stretches an outline in the xy plane along z, half the depth to each side of 0. The outline may
// run either way round; fewer than three points add nothing.
MeshBuilder& MeshBuilder::prism(std::span<const Vec2> outline, float depth) {
    if (outline.size() < 3) {
        return *this;
    }
    std::vector<Vec2> points(outline.begin(), outline.end());
    if (signedArea(points) < 0) {
        std::reverse(points.begin(), points.end());
    }
    Vec2 low = points.front();
    Vec2 high = points.front();
    for (const Vec2& p : points) {
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    // Keeps the uv divisions below from dividing by zero.
    const Vec2 extent = glm::max(high - low, Vec2{tiny});
    const float front = -depth / 2;
    const float back = depth / 2;
    // Done before any vertex is added, so an outline that is refused leaves the geometry as it
    // was.
    const std::vector<std::uint32_t> triangles = triangulate(points);

    // Seen from the front (-z) the outline runs counter-clockwise, so its triangles are turned about.
    const auto frontFirst = static_cast<std::uint32_t>(geometry_.vertices.size());
    for (const Vec2& p : points) {
        // y rises while v runs down, hence the subtraction from the highest y.
        vertex({p, front}, {0, 0, -1}, {(p.x - low.x) / extent.x, (high.y - p.y) / extent.y});
    }
    for (std::size_t i = 0; i < triangles.size(); i += 3) {
        triangleOf(frontFirst + triangles[i], frontFirst + triangles[i + 2], frontFirst + triangles[i + 1]);
    }
    const auto backFirst = static_cast<std::uint32_t>(geometry_.vertices.size());
    for (const Vec2& p : points) {
        // u is mirrored on the back, so that the texture reads the right way round from behind
        // too.
        vertex({p, back}, {0, 0, 1}, {(high.x - p.x) / extent.x, (high.y - p.y) / extent.y});
    }
    for (std::size_t i = 0; i < triangles.size(); i += 3) {
        triangleOf(backFirst + triangles[i], backFirst + triangles[i + 1], backFirst + triangles[i + 2]);
    }

    // The whole length must be known first, because u runs once round the sides by distance: on a
    // 2 by 1 rectangle the first long edge takes u from 0 to 1/3.
    float perimeter = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        perimeter += glm::length(points[(i + 1) % points.size()] - points[i]);
    }
    float travelled = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 a = points[i];
        const Vec2 b = points[(i + 1) % points.size()];
        const float u0 = travelled / perimeter;
        travelled += glm::length(b - a);
        const float u1 = travelled / perimeter;
        // Counter-clockwise in xy, so the outside of edge a -> b is to its right.
        const Vec3 normal = normalized(Vec3{b.y - a.y, a.x - b.x, 0});
        // Every edge gets four vertices of its own, so the corners between sides stay sharp.
        const std::uint32_t topLeft = vertex({a, front}, normal, {u0, 0});
        const std::uint32_t topRight = vertex({b, front}, normal, {u1, 0});
        const std::uint32_t bottomRight = vertex({b, back}, normal, {u1, 1});
        const std::uint32_t bottomLeft = vertex({a, back}, normal, {u0, 1});
        triangleOf(topLeft, topRight, bottomRight);
        triangleOf(topLeft, bottomRight, bottomLeft);
    }
    return *this;
}

// Seen from outside, u must run to the right and v down, or both the normals and the winding face
// inwards. `point` is called five times a vertex, so it should give the same answer each time.
MeshBuilder& MeshBuilder::surface(int columns, int rows, const std::function<Vec3(float u, float v)>& point) {
    columns = std::max(columns, 1);
    rows = std::max(rows, 1);
    constexpr float step = 1e-3F;
    grid(columns, rows, [&](int column, int row) {
        const float u = static_cast<float>(column) / static_cast<float>(columns);
        const float v = static_cast<float>(row) / static_cast<float>(rows);
        // The slope is taken across a small step to either side. At the borders one side is cut
        // off, so u = 0 compares 0.001 with 0 and `point` is never asked for a value outside 0 to
        // 1.
        const Vec3 alongU = normalized(point(std::min(u + step, 1.0F), v) - point(std::max(u - step, 0.0F), v));
        const Vec3 alongV = normalized(point(u, std::min(v + step, 1.0F)) - point(u, std::max(v - step, 0.0F)));
        return GridPoint{point(u, v), normalized(glm::cross(alongU, alongV))};
    });
    return *this;
}

// Copies finished geometry through the current place. Colours are multiplied by the current one,
// while each vertex keeps its own tint.
MeshBuilder& MeshBuilder::add(const Geometry& geometry) {
    const auto first = static_cast<std::uint32_t>(geometry_.vertices.size());
    const Color outer = color_;
    const float outerTint = tint_;
    const Vec2 outerFrom = textureFrom_;
    const Vec2 outerTo = textureTo_;
    // The uvs are already final, so the texture area is set to the full square while copying; all
    // four settings are put back afterwards.
    textureFrom_ = Vec2{0};
    textureTo_ = Vec2{1};
    for (const Vertex& v : geometry.vertices) {
        color_ = {v.color.r * outer.r, v.color.g * outer.g, v.color.b * outer.b, v.color.a * outer.a};
        tint_ = v.tint;
        vertex(v.position, v.normal, v.uv);
    }
    color_ = outer;
    tint_ = outerTint;
    textureFrom_ = outerFrom;
    textureTo_ = outerTo;
    // Indices are shifted past the vertices already here. Adding 2 to i, rather than taking it
    // from the size, avoids unsigned wrapping on an empty list, and leftover indices that make no
    // whole triangle are ignored.
    for (std::size_t i = 0; i + 2 < geometry.indices.size(); i += 3) {
        triangleOf(first + geometry.indices[i], first + geometry.indices[i + 1], first + geometry.indices[i + 2]);
    }
    return *this;
}

} // namespace chaman
