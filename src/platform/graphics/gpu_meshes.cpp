/*
 * Keeps a vertex array and two buffers for each mesh, found by the mesh's address. Binding creates
 * the entry or refreshes it when the revision differs, and leaves its vertex array bound for the
 * draw. The end of each frame advances a counter, and every so often entries whose mesh has died
 * are dropped. Both steps may delete GL names, so they need the context to be current.
 */
#include "platform/graphics/gpu_meshes.h"

#include "platform/graphics/world_shader.h"

#include <cstddef>

namespace chaman {

namespace {

/// Unused meshes are looked for this often.
constexpr long sweepEvery = 60;

void describeVertices() {
    constexpr auto stride = static_cast<GLsizei>(sizeof(Vertex));
    gl::floatAttribute(shader::at::position, 3, stride, offsetof(Vertex, position));
    gl::floatAttribute(shader::at::normal, 3, stride, offsetof(Vertex, normal));
    gl::floatAttribute(shader::at::uv, 2, stride, offsetof(Vertex, uv));
    gl::floatAttribute(shader::at::color, 4, stride, offsetof(Vertex, color));
    gl::floatAttribute(shader::at::tint, 1, stride, offsetof(Vertex, tint));
}

void send(GpuMeshes::Uploaded& uploaded, const Mesh& mesh) {
    const Geometry& geometry = mesh.geometry();
    // Comes first because the index buffer's binding is stored in the bound vertex array;
    // otherwise it would land in another mesh's.
    glBindVertexArray(uploaded.vertexArray.get());
    glBindBuffer(GL_ARRAY_BUFFER, uploaded.vertices.get());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(geometry.vertices.size() * sizeof(Vertex)),
                 geometry.vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uploaded.indices.get());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(geometry.indices.size() * sizeof(std::uint32_t)),
                 geometry.indices.data(), GL_STATIC_DRAW);
    uploaded.indexCount = static_cast<GLsizei>(geometry.indices.size());
    // Recording the revision is what keeps the next bind from sending the same data again.
    uploaded.revision = mesh.revision();
}

} // namespace

const GpuMeshes::Uploaded& GpuMeshes::bind(const MeshPtr& mesh) {
    auto found = meshes_.find(mesh.get());
    // A new mesh at the address of one that has gone starts afresh.
    if (found != meshes_.end() && found->second.mesh.expired()) {
        meshes_.erase(found);
        found = meshes_.end();
    }
    if (found == meshes_.end()) {
        Uploaded uploaded{.vertexArray = gl::makeVertexArray(),
                          .vertices = gl::makeBuffer(),
                          .indices = gl::makeBuffer(),
                          .mesh = mesh};
        glBindVertexArray(uploaded.vertexArray.get());
        glBindBuffer(GL_ARRAY_BUFFER, uploaded.vertices.get());
        // Each attribute remembers the buffer bound at this moment, so the vertex buffer is bound
        // just before. Later sends refill that same buffer and need not describe it again.
        describeVertices();
        send(uploaded, *mesh);
        found = meshes_.emplace(mesh.get(), std::move(uploaded)).first;
    } else {
        glBindVertexArray(found->second.vertexArray.get());
        if (found->second.revision != mesh->revision()) {
            send(found->second, *mesh);
        }
    }
    found->second.lastUsed = frame_;
    return found->second;
}

void GpuMeshes::endFrame() {
    // The first sweep is at the end of frame 60, so a dead mesh can hold its GPU memory for up to
    // 60 frames.
    if (++frame_ % sweepEvery != 0) {
        return;
    }
    std::erase_if(meshes_, [](const auto& entry) { return entry.second.mesh.expired(); });
}

} // namespace chaman
