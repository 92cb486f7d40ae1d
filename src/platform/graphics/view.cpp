/*
 * Turns a pose, a lens and an aspect into GL matrices, and converts between points on the picture
 * and points in the world. The matrices and the conversions rest on the same left-handed eye space
 * with +z ahead, so a change to one side must be made on the other too.
 */
#include "platform/graphics/view.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

#include <cmath>

namespace chaman {

namespace {

/// How far the picture reaches across and up at one unit in front of a perspective eye,
/// or in all at an orthographic one.
Vec2 reach(const View& view) {
    // The field of view is the whole vertical angle; at 90 degrees the half angle is 45 and the
    // reach is 1 up for each unit of depth.
    const float up = view.lens.orthographic ? view.lens.halfHeight : std::tan(glm::radians(view.lens.fieldOfView) / 2);
    return {up * view.aspect, up};
}

} // namespace

View View::of(const Mat4& place, Lens lens, float aspect) {
    // quat_cast needs columns of unit length, so the scale is divided out of each axis first.
    const glm::mat3 turn{glm::normalize(Vec3{place[0]}), glm::normalize(Vec3{place[1]}),
                         glm::normalize(Vec3{place[2]})};
    return {.eye = {Vec3{place[3]}, glm::quat_cast(turn)}, .lens = lens, .aspect = aspect};
}

View View::looking(Vec3 from, Vec3 target, Lens lens, float aspect) {
    return {.eye = {from, lookRotation(target - from)}, .lens = lens, .aspect = aspect};
}

Mat4 View::toEye() const {
    return glm::inverse(transformation(eye.position, eye.rotation));
}

Mat4 View::projection() const {
    if (lens.orthographic) {
        const Vec2 half = reach(*this);
        return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, lens.nearPlane, lens.farPlane);
    }
    return glm::perspectiveLH_NO(glm::radians(lens.fieldOfView), aspect, lens.nearPlane, lens.farPlane);
}

Ray View::rayThrough(Vec2 onPicture) const {
    const Vec2 across = onPicture * reach(*this);
    if (lens.orthographic) {
        // Orthographic rays are parallel and differ in where they start; perspective rays share
        // the eye and differ in direction.
        return {eye.position + eye.rotation * Vec3{across, 0}, eye.rotation * axis::forward};
    }
    return {eye.position, normalized(eye.rotation * Vec3{across, 1})};
}

Vec3 View::toWorld(Vec2 onPicture, float depth) const {
    const Vec2 across = onPicture * reach(*this);
    // With a reach of 1 upwards, a y of 0.5 at depth 10 lies 5 units above the eye's axis in
    // perspective; in an orthographic view depth does not widen it.
    const Vec3 local = lens.orthographic ? Vec3{across, depth} : Vec3{across * depth, depth};
    return eye.position + eye.rotation * local;
}

Vec3 View::toPicture(Vec3 point) const {
    const Vec3 local = glm::inverse(eye.rotation) * (point - eye.position);
    const Vec2 size = reach(*this);
    // Undoes toWorld. In perspective a point behind the eye has a negative z, which flips its x
    // and y, so z must be looked at as well.
    const Vec2 across = lens.orthographic ? Vec2{local} : Vec2{local} / local.z;
    return {across / size, local.z};
}

} // namespace chaman
