#pragma once

#include "platform/graphics/gl.h"
#include "platform/graphics/gpu_meshes.h"
#include "platform/graphics/material.h"
#include "platform/graphics/renderer.h"
#include "platform/graphics/textures.h"
#include "platform/graphics/view.h"

#include <array>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

namespace chaman {

/// A mesh to draw somewhere in the world.
struct WorldItem {
    MeshPtr mesh;
    const Material* material = nullptr;
    Mat4 place{1};
    /// Draws the renderer's instances, placed relative to `place`, instead of the mesh once.
    const Renderer* instanced = nullptr;
};

/// Draws meshes as one eye sees them: opaque and cutout front to back, then transparent far to near, then light.
/// Items of one mesh and one look that differ only in colour are drawn with one call.
class WorldPass {
public:
    WorldPass(GpuMeshes& meshes, Textures& textures);

    /// Into the current viewport, over what is there, with a cleared depth buffer. `time` moves the bounces.
    /// Returns the number of draw calls.
    int draw(const View& view, const Lighting& lighting, float time, std::span<const WorldItem> items);
    void endFrame();

private:
    struct Prepared {
        const WorldItem* item;
        float depth;
        bool mirrored;
    };
    struct Batch {
        std::vector<const Prepared*> members;
        float depth = 0;
        std::size_t firstInstance = 0;
    };
    struct InstanceData;
    struct OwnInstances {
        gl::Buffer buffer;
        unsigned revision = 0;
        GLsizei count = 0;
        std::weak_ptr<const void> lifetime;
    };

    std::vector<Prepared> prepare(const View& view, std::span<const WorldItem> items);
    /// Of all a renderer's instances, relative to its object; worked out again only when they change.
    Bounds instanceBounds(const Renderer& renderer);
    static std::vector<Batch> gather(std::vector<const Prepared*> items, bool keepOrder);
    int drawBatches(std::vector<Batch>& batches, float time);
    struct Uniforms {
        GLint parent, toClip, eye, materialColor, uvTransform, bounce;
        GLint picture, lit, sunDirection, sun, ambient, rim;
    };
    /// One variant of the shader, made when first needed.
    struct Variant {
        gl::Program program;
        Uniforms uniforms{};
        /// The draw whose view and light it was last given.
        std::uint64_t drawn = 0;
    };
    static constexpr std::size_t textured = 1;
    static constexpr std::size_t cutout = 2;

    /// Makes the variant current, with this draw's view and light; returns its uniforms.
    const Uniforms& use(std::size_t variant);
    const Uniforms& setLook(const Prepared& first);
    void pointInstancesAt(GLuint buffer, std::size_t offset);
    GLsizei ownInstances(const Renderer& renderer);

    GpuMeshes& meshes_;
    Textures& textures_;
    std::array<std::optional<Variant>, 4> variants_;
    std::size_t current_ = variants_.size();
    std::uint64_t draws_ = 0;
    Mat4 toClip_{1};
    Vec3 eye_{0};
    Lighting lighting_;
    gl::Buffer stream_;
    std::unordered_map<const Renderer*, OwnInstances> ownInstances_;
    struct InstanceBounds {
        Bounds bounds;
        unsigned revision = 0;
        const Mesh* mesh = nullptr;
        unsigned meshRevision = 0;
        float bounceHeight = 0;
        std::weak_ptr<const void> lifetime;
    };
    std::unordered_map<const Renderer*, InstanceBounds> instanceBounds_;
};

} // namespace chaman
