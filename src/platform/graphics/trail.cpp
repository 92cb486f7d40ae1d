/*
 * Lays a ribbon of camera-facing quads along the recent path of a target. Each late update notes
 * where the target is, drops points that have grown too old and then rebuilds the mesh from what
 * is left. The mesh is shared with the Renderer made in onCreate, so onCreate must run before the
 * first update, and edits made here reach what is drawn.
 */
#include "platform/graphics/trail.h"

#include "platform/graphics/camera.h"
#include "platform/graphics/renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"

namespace chaman {

namespace {
/// Closer points than this add nothing to the ribbon that the eye could tell; in slow motion a finer spacing would
/// pile up a thousand points a second.
constexpr float shortestPiece = 0.12F;
} // namespace

// Only the points go here; the mesh keeps the old ribbon until the next onLateUpdate rebuilds it
// empty.
void Trail::setLength(float seconds) {
    settings_.length = seconds;
    if (seconds <= 0) {
        points_.clear();
    }
}

void Trail::onCreate() {
    mesh_ = std::make_shared<Mesh>(Geometry{});
    object().add<Renderer>(
        mesh_, Material{.color = settings_.color, .lit = false, .blend = Blend::transparent, .twoSided = true});
}

void Trail::onLateUpdate() {
    const double now = clock().sinceLoad();
    if (settings_.target && settings_.length > 0 && settings_.target->active()) {
        const Vec3 at = settings_.target->drawnPosition();
        // The distance is measured from the last stored point, not from the last frame's position,
        // so slow movement adds up until it earns a point.
        if (points_.empty() || glm::length(at - points_.back().position) > shortestPiece) {
            points_.push_back({at, now});
        } else {
            // A target at rest keeps its newest point fresh while the older ones age away, so the
            // tail draws in towards it.
            points_.back().time = now;
        }
    }
    // Points are stored oldest first, so the search can stop at the first one young enough.
    while (!points_.empty() && now - points_.front().time > settings_.length) {
        points_.pop_front();
    }
    rebuild();
}

void Trail::rebuild() {
    if (points_.size() < 2 && mesh_->geometry().vertices.empty()) {
        return; // Nothing drawn and nothing to draw: no upload.
    }
    Geometry& geometry = mesh_->edit();
    // Clearing comes before the check on the count, so a ribbon that has run out of points leaves
    // an empty mesh, not its last shape.
    geometry.vertices.clear();
    geometry.indices.clear();
    if (points_.size() < 2) {
        return;
    }
    const Camera* camera = Camera::main(scene());
    const Vec3 eye = camera ? camera->object().position() : Vec3{0, 2, -10};
    const double now = clock().sinceLoad();
    for (std::size_t i = 0; i < points_.size(); ++i) {
        const Point& point = points_[i];
        // The newest point has no successor and takes the direction of the piece before it; at
        // least two points exist here, so i - 1 is valid.
        const Vec3 along = i + 1 < points_.size() ? points_[i + 1].position - point.position
                                                  : point.position - points_[i - 1].position;
        Vec3 across = normalized(glm::cross(along, eye - point.position));
        // Thin and clear at the old end, full at the new.
        const float age = settings_.length > 0 ? static_cast<float>((now - point.time) / settings_.length) : 1;
        const float fresh = clamp01(1 - age);
        // With a width of 0.25 and an age of a half, each side reaches 0.0625 and the ribbon is
        // 0.125 wide there.
        across *= settings_.width * 0.5F * fresh;
        Color color = settings_.color;
        color.a *= fresh;
        const Vec3 normal = normalized(eye - point.position);
        geometry.vertices.push_back({point.position - across, normal, {0, 0}, color, 0});
        geometry.vertices.push_back({point.position + across, normal, {1, 0}, color, 0});
        if (i > 0) {
            // Each point adds two vertices. For i = 1 the base is 2, and the triangles are 0, 1, 2
            // and 1, 3, 2.
            const auto base = static_cast<std::uint32_t>(2 * i);
            for (const std::uint32_t index : {base - 2, base - 1, base, base - 1, base + 1, base}) {
                geometry.indices.push_back(index);
            }
        }
    }
}

} // namespace chaman
