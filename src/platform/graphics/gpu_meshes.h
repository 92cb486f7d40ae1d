#pragma once

#include "platform/graphics/gl.h"
#include "platform/graphics/mesh.h"

#include <unordered_map>

namespace chaman {

/// Meshes as the GPU holds them. A mesh is sent once, and again only when its revision changes; what belonged to
/// a mesh that is gone is let go.
class GpuMeshes {
public:
    struct Uploaded {
        gl::VertexArray vertexArray;
        gl::Buffer vertices;
        gl::Buffer indices;
        GLsizei indexCount = 0;
        unsigned revision = 0;
        std::weak_ptr<const Mesh> mesh;
        long lastUsed = 0;
    };

    /// Ready to draw, with its vertex array bound.
    const Uploaded& bind(const MeshPtr& mesh);
    void endFrame();
    std::size_t count() const { return meshes_.size(); }

private:
    std::unordered_map<const Mesh*, Uploaded> meshes_;
    long frame_ = 0;
};

} // namespace chaman
