/*
 * Draws the world's meshes in three passes: solid, then transparent, then additive. Items out of
 * sight are dropped first; the rest are gathered into batches that share a mesh and a look, and
 * each batch becomes one instanced draw call. Places and colours of ordinary items go into one
 * streamed buffer for each draw, while a Renderer with instances of its own keeps a buffer that is
 * refilled only when its revision changes. Such caches are keyed by the Renderer's address and
 * checked against its lifetime, and endFrame clears out the dead ones.
 */
#include "platform/graphics/world_pass.h"

#include "platform/graphics/world_shader.h"

#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <array>
#include <functional>

namespace chaman {

// Copied to GL byte for byte; pointInstancesAt describes this layout to the shader, so a new field
// needs an attribute there if the shader is to see it.
struct WorldPass::InstanceData {
    Mat4 place;
    Color color;
    float phase;
};

namespace {

/// Whether two materials look alike but for their colour.
bool sameLook(const Material& a, const Material& b) {
    // Colour is left out because each instance carries its own. A property added to Material that
    // changes the drawing must be compared here, or items that differ in it would share the first
    // one's look.
    return &a == &b ||
           (a.texture == b.texture && a.textureOffset == b.textureOffset && a.textureScale == b.textureScale &&
            a.lit == b.lit && a.blend == b.blend && a.twoSided == b.twoSided);
}

/// The six planes of what the eye sees, each pointing inwards.
std::array<glm::vec4, 6> frustum(const Mat4& toClip) {
    // The planes are sums and differences of the matrix's rows; GLM stores columns, so it is
    // transposed to reach them. A point p is inside the left plane when x + w >= 0 in clip space,
    // which is row 3 plus row 0.
    const Mat4 t = glm::transpose(toClip);
    return {t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
}

// The planes are not of unit length, so the radius is scaled by each normal's length instead. A
// sphere that touches a plane counts as inside.
bool outside(const std::array<glm::vec4, 6>& planes, Vec3 centre, float radius) {
    return std::any_of(planes.begin(), planes.end(), [&](const glm::vec4& plane) {
        return glm::dot(Vec3{plane}, centre) + plane.w < -radius * glm::length(Vec3{plane});
    });
}

// An uneven scale turns a sphere into an ellipsoid; the largest axis gives a radius that still
// encloses it.
float largestScale(const Mat4& place) {
    return std::max({glm::length(Vec3{place[0]}), glm::length(Vec3{place[1]}), glm::length(Vec3{place[2]})});
}

} // namespace

WorldPass::WorldPass(GpuMeshes& meshes, Textures& textures)
    : meshes_(meshes), textures_(textures), stream_(gl::makeBuffer()) {}

const WorldPass::Uniforms& WorldPass::use(std::size_t variant) {
    // Programs are built on first use, so a combination that no material asks for is never
    // compiled.
    std::optional<Variant>& slot = variants_[variant];
    if (!slot) {
        // GLSL wants the version before anything else, so the defines go between it and the body.
        std::string fragment = shader::worldFragmentVersion;
        if ((variant & textured) != 0) {
            fragment += "#define TEXTURED\n";
        }
        if ((variant & cutout) != 0) {
            fragment += "#define CUTOUT\n";
        }
        fragment += shader::worldFragmentBody;
        Variant made{.program = gl::makeProgram(shader::worldVertex, fragment)};
        const GLuint p = made.program.get();
        const auto at = [p](const char* name) { return glGetUniformLocation(p, name); };
        // The values fill the struct by position, so this list has to keep the order of its
        // fields.
        made.uniforms = {at("parent"),       at("toClip"), at("eye"),     at("materialColor"),
                         at("uvTransform"),  at("bounce"), at("picture"), at("lit"),
                         at("sunDirection"), at("sun"),    at("ambient"), at("rim")};
        slot = std::move(made);
    }
    Variant& chosen = *slot;
    // This must come before the uniforms below, as glUniform calls write to the program in use.
    if (current_ != variant) {
        glUseProgram(chosen.program.get());
        current_ = variant;
    }
    // Uniform values stay with their program, so view and light are sent once for each variant in
    // each draw. Ten batches that alternate between two variants send them twice, not ten times.
    if (chosen.drawn != draws_) {
        const Uniforms& u = chosen.uniforms;
        glUniformMatrix4fv(u.toClip, 1, GL_FALSE, glm::value_ptr(toClip_));
        glUniform3fv(u.eye, 1, glm::value_ptr(eye_));
        const Vec3 sunDirection = normalized(lighting_.sunDirection);
        glUniform3fv(u.sunDirection, 1, glm::value_ptr(sunDirection));
        glUniform3f(u.sun, lighting_.sun.r, lighting_.sun.g, lighting_.sun.b);
        glUniform3f(u.ambient, lighting_.ambient.r, lighting_.ambient.g, lighting_.ambient.b);
        glUniform3f(u.rim, lighting_.rim.r, lighting_.rim.g, lighting_.rim.b);
        glUniform1i(u.picture, 0);
        chosen.drawn = draws_;
    }
    return chosen.uniforms;
}

// The box lies in the crowd's own space, before the item's place is applied, so moving the whole
// crowd does not make it stale.
Bounds WorldPass::instanceBounds(const Renderer& renderer) {
    auto& known = instanceBounds_[&renderer];
    const Mesh& mesh = *renderer.mesh();
    // The lifetime is asked first because a new Renderer may sit at the address of a dead one, and
    // its revision could match by chance.
    const bool same = !known.lifetime.expired() && known.revision == renderer.instancesRevision() &&
                      known.mesh == &mesh && known.meshRevision == mesh.revision() &&
                      known.bounceHeight == renderer.bounce.height;
    if (same) {
        return known.bounds;
    }
    const Bounds local = mesh.bounds();
    bool first = true;
    for (const Renderer::Instance& instance : *renderer.instances()) {
        for (int corner = 0; corner < 8; ++corner) {
            // The three low bits of the corner number choose max or min for x, y and z: corner 5
            // takes max x, min y and max z. All eight are needed because a turned box can have any
            // of them outermost.
            const Vec3 pick{corner & 1 ? local.max.x : local.min.x, corner & 2 ? local.max.y : local.min.y,
                            corner & 4 ? local.max.z : local.min.z};
            const Vec3 p{instance.place * glm::vec4{pick, 1}};
            known.bounds = first ? Bounds{p, p} : Bounds{glm::min(known.bounds.min, p), glm::max(known.bounds.max, p)};
            first = false;
        }
    }
    // The bounce lifts them in the world; this is near enough for telling what is out of sight.
    known.bounds.max.y += std::abs(renderer.bounce.height);
    known = {.bounds = known.bounds,
             .revision = renderer.instancesRevision(),
             .mesh = &mesh,
             .meshRevision = mesh.revision(),
             .bounceHeight = renderer.bounce.height,
             .lifetime = renderer.lifetime()};
    return known.bounds;
}

// The results point into `items`, so the span must stay alive and unchanged until the draw is
// over.
std::vector<WorldPass::Prepared> WorldPass::prepare(const View& view, std::span<const WorldItem> items) {
    const Mat4 toEye = view.toEye();
    const auto planes = frustum(view.toClip());
    std::vector<Prepared> prepared;
    prepared.reserve(items.size());
    for (const WorldItem& item : items) {
        if (!item.mesh) {
            continue;
        }
        const Bounds bounds = item.mesh->bounds();
        const Vec3 centre{item.place * glm::vec4{bounds.centre(), 1}};
        if (item.instanced == nullptr) {
            // The sphere around the mesh's box stands for the item: a box of 2 by 2 by 1 has a
            // diagonal of 3, so its radius is 1.5, or 3 at a scale of 2.
            if (item.mesh->geometry().indices.empty() ||
                outside(planes, centre, glm::length(bounds.size()) / 2 * largestScale(item.place))) {
                continue;
            }
        } else {
            // A crowd is kept or dropped as a whole, by the sphere around all its instances.
            const Bounds crowd = instanceBounds(*item.instanced);
            const Vec3 middle{item.place * glm::vec4{crowd.centre(), 1}};
            if (item.instanced->instances()->empty() ||
                outside(planes, middle, glm::length(crowd.size()) / 2 * largestScale(item.place))) {
                continue;
            }
        }
        // A negative determinant means the place mirrors: a scale of (-1, 1, 1) does, while (-1,
        // -1, 1) is only a half turn and does not.
        prepared.push_back({&item, (toEye * glm::vec4{centre, 1}).z, glm::determinant(glm::mat3(item.place)) < 0});
    }
    return prepared;
}

std::vector<WorldPass::Batch> WorldPass::gather(std::vector<const Prepared*> items, bool keepOrder) {
    std::vector<Batch> batches;
    // Mirrored and plain items are kept apart because the winding is set once for each call. A
    // Renderer with its own instances never joins another item, as its data sits in a separate
    // buffer.
    const auto joins = [](const Prepared& a, const Prepared& b) {
        return a.item->instanced == nullptr && b.item->instanced == nullptr && a.item->mesh == b.item->mesh &&
               a.mirrored == b.mirrored && sameLook(*a.item->material, *b.item->material);
    };
    if (keepOrder) {
        // Far to near must stay so: only neighbours share a call.
        for (const Prepared* item : items) {
            // Items A, A, B, A give three batches here, where the unordered way would give two.
            if (batches.empty() || !joins(*batches.back().members.front(), *item)) {
                batches.push_back({.depth = item->depth});
            }
            batches.back().members.push_back(item);
        }
        return batches;
    }
    // Near items first lets the depth test reject what they hide before it is shaded.
    std::sort(items.begin(), items.end(), [](const Prepared* a, const Prepared* b) { return a->depth < b->depth; });
    // One mesh may have several batches with different looks. Indices are stored, not pointers,
    // because the list of batches moves as it grows.
    std::unordered_multimap<const Mesh*, std::size_t> byMesh;
    for (const Prepared* item : items) {
        std::size_t into = batches.size();
        const auto [from, to] = byMesh.equal_range(item->item->mesh.get());
        for (auto candidate = from; candidate != to; ++candidate) {
            if (joins(*batches[candidate->second].members.front(), *item)) {
                into = candidate->second;
                break;
            }
        }
        if (into == batches.size()) {
            batches.push_back({.depth = item->depth});
            byMesh.emplace(item->item->mesh.get(), into);
        }
        batches[into].members.push_back(item);
    }
    // Each batch goes in at its nearest member, which was the first to join it.
    std::stable_sort(batches.begin(), batches.end(), [](const Batch& a, const Batch& b) { return a.depth < b.depth; });
    return batches;
}

int WorldPass::draw(const View& view, const Lighting& lighting, float time, std::span<const WorldItem> items) {
    const std::vector<Prepared> prepared = prepare(view, items);
    // With nothing in sight, the GL state is left as it was.
    if (prepared.empty()) {
        return 0;
    }
    std::vector<const Prepared*> solid;
    std::vector<const Prepared*> seeThrough;
    std::vector<const Prepared*> glowing;
    for (const Prepared& item : prepared) {
        const Blend blend = item.item->material->blend;
        (blend == Blend::transparent ? seeThrough : blend == Blend::additive ? glowing : solid).push_back(&item);
    }
    // Blending depends on what is already there, so the farthest goes first; items at equal depth
    // keep the order they came in.
    std::stable_sort(seeThrough.begin(), seeThrough.end(),
                     [](const Prepared* a, const Prepared* b) { return a->depth > b->depth; });
    // Additive light sums to the same result in any order, so only the transparent pass has to
    // keep its sorting. The batches point into `prepared`, which must therefore not change until
    // they are drawn.
    std::array<std::vector<Batch>, 3> passes{gather(solid, false), gather(seeThrough, true), gather(glowing, false)};

    // Every batch's colours and places go up in one buffer.
    std::vector<InstanceData> instances;
    instances.reserve(prepared.size());
    for (auto& batches : passes) {
        for (Batch& batch : batches) {
            // Batches of 3, 1 and 2 items start at 0, 3 and 4.
            batch.firstInstance = instances.size();
            if (batch.members.front()->item->instanced != nullptr) {
                continue;
            }
            for (const Prepared* member : batch.members) {
                instances.push_back({member->item->place, member->item->material->color, 0});
            }
        }
    }
    glBindBuffer(GL_ARRAY_BUFFER, stream_.get());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(InstanceData)), instances.data(),
                 GL_STREAM_DRAW);

    // Each variant is given the view and the light when it is first used in this draw.
    ++draws_;
    // No variant has this number, so the first use sets its program again, whatever other passes
    // have bound since.
    current_ = variants_.size();
    toClip_ = view.toClip();
    eye_ = view.eye.position;
    lighting_ = lighting;
    glActiveTexture(GL_TEXTURE0);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glFrontFace(GL_CW);
    int calls = 0;
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    calls += drawBatches(passes[0], time);
    glEnable(GL_BLEND);
    // Blended surfaces are still tested against the solid ones but write no depth, so they cannot
    // hide one another.
    glDepthMask(GL_FALSE);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    calls += drawBatches(passes[1], time);
    glBlendFunc(GL_ONE, GL_ONE);
    calls += drawBatches(passes[2], time);
    // The depth mask governs clearing too; left off, the next clear of the depth buffer would do
    // nothing.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glFrontFace(GL_CW);
    glEnable(GL_CULL_FACE);
    glBindVertexArray(0);
    return calls;
}

int WorldPass::drawBatches(std::vector<Batch>& batches, float time) {
    int calls = 0;
    for (const Batch& batch : batches) {
        const Prepared& first = *batch.members.front();
        // The mesh is bound before the instance attributes are pointed, because those are recorded
        // in whichever vertex array is bound.
        const GpuMeshes::Uploaded& mesh = meshes_.bind(first.item->mesh);
        const Uniforms& uniforms = setLook(first);
        GLsizei count = 0;
        if (const Renderer* renderer = first.item->instanced) {
            // In a crowd the material's colour and the item's place apply to all instances, so
            // they go in as uniforms, next to each instance's own values.
            const Color c = first.item->material->color;
            glUniform4f(uniforms.materialColor, c.r, c.g, c.b, c.a);
            glUniformMatrix4fv(uniforms.parent, 1, GL_FALSE, glm::value_ptr(first.item->place));
            glUniform3f(uniforms.bounce, renderer->bounce.height, renderer->bounce.perSecond, time);
            count = ownInstances(*renderer);
        } else {
            // Ordinary items already carry their full place and colour in the instance data, so
            // the shared uniforms are neutral: white, identity and no bounce.
            glUniform4f(uniforms.materialColor, 1, 1, 1, 1);
            glUniformMatrix4fv(uniforms.parent, 1, GL_FALSE, glm::value_ptr(Mat4{1}));
            glUniform3f(uniforms.bounce, 0, 0, 0);
            // The GLES 3.0 instanced draw has no argument for a first instance, so the attributes
            // are moved to the batch's start in the shared buffer instead.
            pointInstancesAt(stream_.get(), batch.firstInstance * sizeof(InstanceData));
            count = static_cast<GLsizei>(batch.members.size());
        }
        glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr, count);
        ++calls;
    }
    return calls;
}

const WorldPass::Uniforms& WorldPass::setLook(const Prepared& first) {
    const Material& material = *first.item->material;
    // A picture that cannot be read also gives zero, so the item is drawn by the untextured
    // variant.
    const GLuint texture = material.texture ? textures_.material(material.texture) : 0;
    // use comes before the uniforms below, since it puts the right program in place for them.
    const Uniforms& uniforms = use((texture != 0 ? textured : 0) | (material.blend == Blend::cutout ? cutout : 0));
    glUniform4f(uniforms.uvTransform, material.textureScale.x, material.textureScale.y, material.textureOffset.x,
                material.textureOffset.y);
    glUniform1i(uniforms.lit, material.lit ? 1 : 0);
    glBindTexture(GL_TEXTURE_2D, texture != 0 ? texture : textures_.white());
    if (material.twoSided) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
    }
    // A mirroring place turns the winding about.
    glFrontFace(first.mirrored ? GL_CCW : GL_CW);
    return uniforms;
}

// Works on the bound vertex array and leaves `buffer` as the array buffer. Both kinds of batch
// come through here, so each draw replaces the pointers that an earlier batch left on the same
// mesh.
void WorldPass::pointInstancesAt(GLuint buffer, std::size_t offset) {
    constexpr auto stride = static_cast<GLsizei>(sizeof(InstanceData));
    constexpr GLuint onceAnInstance = 1;
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    // A matrix attribute takes four locations in a row, one for each column, 16 bytes apart.
    for (unsigned column = 0; column < 4; ++column) {
        gl::floatAttribute(shader::at::place + column, 4, stride,
                           offset + offsetof(InstanceData, place) + column * sizeof(glm::vec4), onceAnInstance);
    }
    gl::floatAttribute(shader::at::instanceColor, 4, stride, offset + offsetof(InstanceData, color), onceAnInstance);
    gl::floatAttribute(shader::at::phase, 1, stride, offset + offsetof(InstanceData, phase), onceAnInstance);
}

GLsizei WorldPass::ownInstances(const Renderer& renderer) {
    auto found = ownInstances_.find(&renderer);
    // An expired entry belongs to a dead Renderer whose address has been taken over; its buffer
    // and count must not serve the new one.
    if (found != ownInstances_.end() && found->second.lifetime.expired()) {
        ownInstances_.erase(found);
        found = ownInstances_.end();
    }
    if (found == ownInstances_.end()) {
        found =
            ownInstances_.emplace(&renderer, OwnInstances{.buffer = gl::makeBuffer(), .lifetime = renderer.lifetime()})
                .first;
        // One less than the current revision, so the comparison below fails and the new buffer
        // gets its first upload.
        found->second.revision = renderer.instancesRevision() - 1;
    }
    OwnInstances& own = found->second;
    if (own.revision != renderer.instancesRevision()) {
        std::vector<InstanceData> data;
        data.reserve(renderer.instances()->size());
        for (const Renderer::Instance& instance : *renderer.instances()) {
            data.push_back({instance.place, instance.color, instance.phase});
        }
        glBindBuffer(GL_ARRAY_BUFFER, own.buffer.get());
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(InstanceData)), data.data(),
                     GL_STATIC_DRAW);
        own.revision = renderer.instancesRevision();
        own.count = static_cast<GLsizei>(data.size());
    }
    // Needed even when nothing was uploaded, because the mesh's vertex array may still point at
    // another batch's instances.
    pointInstancesAt(own.buffer.get(), 0);
    return own.count;
}

// ownInstances drops a dead entry only when its address is asked for again, so without this sweep
// the buffers of removed Renderers would pile up.
void WorldPass::endFrame() {
    std::erase_if(ownInstances_, [](const auto& entry) { return entry.second.lifetime.expired(); });
    std::erase_if(instanceBounds_, [](const auto& entry) { return entry.second.lifetime.expired(); });
}

} // namespace chaman
