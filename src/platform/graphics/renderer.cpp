/*
 * Keeps the mesh, material and instances of a renderer and works out its bounds in the world.
 * ownsMaterial_ records whether the material belongs to this renderer alone, so ownMaterial()
 * copies a shared one once and then reuses the copy.
 */
#include "platform/graphics/renderer.h"

#include "platform/scene/object.h"

namespace chaman {

Renderer::Renderer(MeshPtr mesh, MaterialPtr material) : mesh_(std::move(mesh)), material_(std::move(material)) {}

Renderer::Renderer(MeshPtr mesh, Material material)
    : mesh_(std::move(mesh)), material_(makeMaterial(std::move(material))), ownsMaterial_(true) {}

void Renderer::setMesh(const MeshPtr& mesh) {
    mesh_ = mesh;
}

void Renderer::setMaterial(const MaterialPtr& material) {
    // Setting the same material again must not clear the ownership, or the next ownMaterial()
    // would copy needlessly.
    if (material != material_) {
        material_ = material;
        ownsMaterial_ = false;
    }
}

Material& Renderer::ownMaterial() {
    if (!ownsMaterial_) {
        material_ = makeMaterial(material_ ? *material_ : Material{});
        ownsMaterial_ = true;
    }
    return *material_;
}

std::vector<Renderer::Instance>& Renderer::editInstances() {
    instanced_ = true;
    ++instancesRevision_;
    return instances_;
}

Bounds Renderer::bounds() const {
    const Bounds local = mesh_ ? mesh_->bounds() : Bounds{};
    const Mat4 place = object().matrix();
    Bounds world{Vec3{place[3]}, Vec3{place[3]}};
    bool first = true;
    // Each bit of `corner` picks max or min on one axis: 5 is max x, min y, max z. Rotation can
    // make any corner the outermost.
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 pick{corner & 1 ? local.max.x : local.min.x, corner & 2 ? local.max.y : local.min.y,
                        corner & 4 ? local.max.z : local.min.z};
        const Vec3 p{place * glm::vec4{pick, 1}};
        world = first ? Bounds{p, p} : Bounds{glm::min(world.min, p), glm::max(world.max, p)};
        first = false;
    }
    return world;
}

} // namespace chaman
