#pragma once

#include "platform/color.h"
#include "platform/math.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace chaman {

class Scene;

struct Vertex {
    Vec3 position{0};
    Vec3 normal = axis::up;
    Vec2 uv{0};
    Color color = white;
    float tint = 1; ///< How much of the material's or the instance's colour it takes: a fan's shirt 1, his face 0.
};

/// Triangles whose corners run clockwise when seen from outside.
struct Geometry {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

/// Geometry that renderers share. One given as a recipe is not worked out until somebody looks at it.
class Mesh {
public:
    using Recipe = std::function<Geometry()>;

    explicit Mesh(Geometry geometry) : geometry_(std::move(geometry)) {}
    explicit Mesh(Recipe recipe) : recipe_(std::move(recipe)) {}

    const Geometry& geometry() const;
    /// For meshes that change, such as a bulging net. Each call has the mesh sent to the GPU again.
    Geometry& edit();
    unsigned revision() const { return revision_; }
    Bounds bounds() const;

private:
    mutable Geometry geometry_;
    mutable Recipe recipe_;
    mutable Bounds bounds_;
    mutable bool boundsKnown_ = false;
    unsigned revision_ = 0;
};

using MeshPtr = std::shared_ptr<Mesh>;

/// The game's one mesh of that name, kept across scenes. The recipe may run after the scene has ended,
/// so it captures by value.
MeshPtr sharedMesh(Scene& scene, const std::string& name, Mesh::Recipe recipe);

} // namespace chaman
