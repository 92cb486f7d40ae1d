/*
 * Fits the drawn figure to the pose's joints in the late update. Pelvis, neck and shoulders fix
 * the spine's turn and place first; the limbs are then aimed from pivots carried by that spine, so
 * they must come after it. A missing pose, holder or spine skips the whole frame, a missing limb
 * only itself.
 */
#include "scenes/penalty/keeper_figure.h"

#include "platform/scene/object.h"

#include <algorithm>

namespace chaman {

namespace {

Quat turnBetween(Vec3 from, Vec3 to) {
    const float cosine = glm::dot(from, to);
    // Opposite directions give a cross product near zero and so no axis to turn about; a half turn
    // about forward takes a hanging limb's -y to +y.
    if (cosine < -0.9999F) {
        return rotationAbout(axis::forward, 180);
    }
    const Vec3 across = glm::cross(from, to);
    return glm::normalize(Quat{1 + cosine, across.x, across.y, across.z});
}

/// Points a limb that hangs along -y from `joint` at `end`, both in the figure's units about its spine's parent.
void reach(Object* limb, const Quat& spineTurn, Vec3 joint, Vec3 end, float length) {
    if (!limb) {
        return;
    }
    const Vec3 along = glm::inverse(spineTurn) * (end - joint);
    const float span = glm::length(along);
    if (span <= 0) {
        return;
    }
    limb->setLocalRotation(turnBetween({0, -1, 0}, along / span));
    // Only the length along y changes. A span 1.5 times the limb's length is held at 1.2, so the
    // drawn limb then stops short of its target.
    limb->setLocalScale({1, std::clamp(span / length, KeeperFigure::shortest, KeeperFigure::longest), 1});
}

} // namespace

KeeperFigure::Settings keeperFigureSettings(KeeperPose& pose, TrainerFigure& figure) {
    return {.pose = pose,
            .look = *figure.figure.root.parent(),
            .spine = figure.spine,
            .armLeft = figure.armLeft,
            .armRight = figure.armRight,
            .legLeft = figure.legLeft,
            .legRight = figure.legRight,
            .scale = figure.scale};
}

void KeeperFigure::onLateUpdate() {
    const KeeperPose* pose = s.pose.get();
    Object* look = s.look.get();
    Object* spine = s.spine.get();
    if (!pose || !look || !spine) {
        return;
    }
    const art::Proportions& p = art::proportionsOf(art::Build::athletic);
    const KeeperJoints& j = pose->joints();
    // Into the figure's units: its holder stands turned half round, so the keeper's +x is the figure's -x.
    const Vec3 origin = look->localPosition();
    const auto inFigure = [&](Vec3 at) {
        const Vec3 d = at - origin;
        return Vec3{-d.x, d.y, -d.z} / s.scale;
    };
    const Vec3 pelvis = inFigure(j.pelvis);
    const Vec3 up = normalized(inFigure(j.neck) - pelvis);
    Vec3 across = inFigure(j.shoulderRight) - inFigure(j.shoulderLeft);
    // Taking out the part along the spine keeps the axes square when the shoulders tilt: across
    // (1, 0.2, 0) with up (0, 1, 0) becomes (1, 0, 0).
    across = normalized(across - up * glm::dot(across, up));
    const Vec3 forward = glm::cross(across, up);
    const Quat turn = lookRotation(forward, up);
    spine->setLocalRotation(turn);
    // Puts the point hipY up the spine on the pelvis. Upright, with a pelvis at 1.0 and hipY 0.9,
    // the spine's origin sits at 0.1.
    spine->setLocalPosition(pelvis - turn * Vec3{0, p.hipY, 0});
    const auto joint = [&](Vec3 pivot) { return spine->localPosition() + turn * pivot; };
    reach(s.armLeft.get(), turn, joint({-p.shoulderX, p.shoulderY, 0}), inFigure(j.handLeft), p.armLength);
    reach(s.armRight.get(), turn, joint({p.shoulderX, p.shoulderY, 0}), inFigure(j.handRight), p.armLength);
    reach(s.legLeft.get(), turn, joint({-p.hipX, p.hipY, 0}), inFigure(j.footLeft), p.legLength);
    reach(s.legRight.get(), turn, joint({p.hipX, p.hipY, 0}), inFigure(j.footRight), p.legLength);
}

} // namespace chaman
