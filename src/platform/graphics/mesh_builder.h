#pragma once

#include "platform/graphics/mesh.h"

#include <glm/mat3x3.hpp>

#include <span>

namespace chaman {

/// Gathers shapes into one mesh, so that a whole stand or boot is one draw call. The colour, tint, place, detail and
/// texture area that are set hold for the shapes that follow. Shapes are centred on their place.
///
///     MeshBuilder().color(red).at({0, 1, 0}).sphere(0.5F).color(white).at({}).box({1, 0.2F, 1}).build()
class MeshBuilder {
public:
    MeshBuilder& color(Color color);
    /// See Vertex::tint.
    MeshBuilder& tint(float amount);
    MeshBuilder& at(Vec3 position, Vec3 eulerDegrees = Vec3{0}, Vec3 scale = Vec3{1});
    MeshBuilder& at(const Mat4& place);
    /// The number of sides of round shapes; 16 at first.
    MeshBuilder& detail(int sides);
    /// The part of the texture that each shape is wrapped in; all of it at first.
    MeshBuilder& textureArea(Vec2 topLeft, Vec2 bottomRight);

    /// In the xy plane, facing -z: towards a camera that looks along +z.
    MeshBuilder& quad(Vec2 size);
    /// Clockwise from the top left, as seen from the front.
    MeshBuilder& quad(Vec3 topLeft, Vec3 topRight, Vec3 bottomRight, Vec3 bottomLeft);
    MeshBuilder& triangle(Vec3 a, Vec3 b, Vec3 c);
    /// In the xy plane, facing -z.
    MeshBuilder& disc(float radius);
    MeshBuilder& box(Vec3 size);
    MeshBuilder& roundedBox(Vec3 size, float radius);

    // Round shapes stand along y. Their texture runs down from the top, and round from the back (-z)
    // so that its middle faces +z and reads the right way from outside.

    MeshBuilder& sphere(float radius);
    /// `height` is from tip to tip.
    MeshBuilder& capsule(float radius, float height);
    MeshBuilder& cylinder(float radius, float height);
    MeshBuilder& cone(float bottomRadius, float topRadius, float height);
    MeshBuilder& torus(float radius, float tubeRadius);
    /// Turns an outline of (radius, y) points, listed from the top down, about y. A point given twice is a crease.
    MeshBuilder& lathe(std::span<const Vec2> outline);
    /// A cylinder between two points.
    MeshBuilder& rod(Vec3 from, Vec3 to, float radius);
    /// A simple polygon in the xy plane, in either direction, `depth` thick along z.
    MeshBuilder& prism(std::span<const Vec2> outline, float depth);
    /// A smooth sheet through `point(u, v)`, both from 0 to 1. From its front, u runs right and v down.
    MeshBuilder& surface(int columns, int rows, const std::function<Vec3(float u, float v)>& point);
    /// Its colours are multiplied by the current one.
    MeshBuilder& add(const Geometry& geometry);

    Geometry build() { return std::move(geometry_); }
    MeshPtr mesh() { return std::make_shared<Mesh>(build()); }

private:
    struct GridPoint {
        Vec3 position;
        Vec3 normal;
    };

    void setPlace(const Mat4& place);
    std::uint32_t vertex(Vec3 position, Vec3 normal, Vec2 uv);
    /// Leaves out triangles without area, such as those that meet at a pole.
    void triangleOf(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    /// (columns + 1) x (rows + 1) points, as seen from outside with columns to the right and rows down.
    void grid(int columns, int rows, const std::function<GridPoint(int column, int row)>& point);
    void latheRun(std::span<const Vec2> run);

    Geometry geometry_;
    Color color_ = white;
    float tint_ = 1;
    Mat4 place_{1};
    glm::mat3 normalPlace_{1};
    bool mirrors_ = false;
    int sides_ = 16;
    Vec2 textureFrom_{0};
    Vec2 textureTo_{1};
};

} // namespace chaman
