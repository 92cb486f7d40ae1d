#include "platform/graphics/mesh.h"

#include "platform/scene/game.h"
#include "platform/scene/scene.h"

namespace chaman {

namespace {

/// The game's meshes by name. They outlive scenes, so that a stadium is built once.
struct SharedMeshes {
    std::unordered_map<std::string, MeshPtr> byName;
};

} // namespace

const Geometry& Mesh::geometry() const {
    if (recipe_) {
        // Cleared before it runs, so that a recipe that throws is not tried again every frame.
        const Recipe recipe = std::move(recipe_);
        recipe_ = nullptr;
        geometry_ = recipe();
    }
    return geometry_;
}

Geometry& Mesh::edit() {
    geometry();
    ++revision_;
    boundsKnown_ = false;
    return geometry_;
}

Bounds Mesh::bounds() const {
    if (!boundsKnown_) {
        const auto& vertices = geometry().vertices;
        bounds_ = {};
        if (!vertices.empty()) {
            bounds_ = {vertices.front().position, vertices.front().position};
            for (const Vertex& v : vertices) {
                bounds_.min = glm::min(bounds_.min, v.position);
                bounds_.max = glm::max(bounds_.max, v.position);
            }
        }
        boundsKnown_ = true;
    }
    return bounds_;
}

MeshPtr sharedMesh(Scene& scene, const std::string& name, Mesh::Recipe recipe) {
    auto& meshes = scene.game().state<SharedMeshes>().byName;
    auto [place, added] = meshes.try_emplace(name);
    if (added) {
        place->second = std::make_shared<Mesh>(std::move(recipe));
    }
    return place->second;
}

} // namespace chaman
