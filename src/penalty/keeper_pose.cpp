/*
 * Works out the goalkeeper's joints from a state name, a normalized time and three floats, and
 * moves his body parts to them. The pose functions choose the pelvis, the lean and the wanted
 * hands and feet, and build bends the arms and legs to suit. Each frame onAnimate fills joints_,
 * lets the hands reach for their goals, and place writes the result to the parts. A save leaves
 * its last pose in lastDive_, from which getting up starts.
 */
#include "penalty/keeper_pose.h"

#include "penalty/keeper_moves.h"
#include "platform/animation/easing.h"
#include "platform/animation/ik.h"
#include "platform/scene/clock.h"
#include "platform/scene/object.h"

#include <algorithm>
#include <cmath>

namespace chaman {

namespace {
constexpr float pelvisHeight = 0.95F;
constexpr float torsoLength = 0.55F;
constexpr float shoulderHalf = 0.2F;
constexpr float hipHalf = 0.11F;
constexpr float headAbove = 0.24F;
/// The share of a dive in which the body flies out; the rest it holds, then falls.
constexpr float flight = 0.55F;
constexpr float holdUntil = 0.97F;
/// The share of getting up that he still lies on the grass.
constexpr float lying = 0.6F;

/// The shortest turn that takes `from` onto `to`, both of length 1.
Quat rotationBetween(Vec3 from, Vec3 to) {
    const float cosine = glm::dot(from, to);
    // For opposite directions both the cross product and 1 + cosine go to zero, which leaves
    // nothing to normalize. A half turn about forward serves because the one caller passes up as
    // `from`, at a right angle to it.
    if (cosine < -0.9999F) {
        return rotationAbout(axis::forward, 180);
    }
    const Vec3 axisOf = glm::cross(from, to);
    // Adding 1 to the cosine gives the quaternion of half the angle without trigonometry: for a
    // right angle it is 1 and a unit axis, normalized to 0.707 and 0.707, a 90 degree turn.
    return glm::normalize(Quat{1 + cosine, axisOf.x, axisOf.y, axisOf.z});
}

KeeperJoints blendJoints(const KeeperJoints& a, const KeeperJoints& b, float t) {
    KeeperJoints out;
    // A joint added to KeeperJoints has to be listed here too, or the blend leaves it out.
    Vec3 KeeperJoints::*const members[] = {
        &KeeperJoints::pelvis,    &KeeperJoints::neck,      &KeeperJoints::head,          &KeeperJoints::shoulderLeft,
        &KeeperJoints::elbowLeft, &KeeperJoints::handLeft,  &KeeperJoints::shoulderRight, &KeeperJoints::elbowRight,
        &KeeperJoints::handRight, &KeeperJoints::hipLeft,   &KeeperJoints::kneeLeft,      &KeeperJoints::footLeft,
        &KeeperJoints::hipRight,  &KeeperJoints::kneeRight, &KeeperJoints::footRight};
    for (auto member : members) {
        out.*member = a.*member + (b.*member - a.*member) * t;
    }
    return out;
}

/// The body from its pelvis, the way the torso leans and where the hands and feet should be.
KeeperJoints build(Vec3 pelvis, Vec3 lean, Vec3 handLeft, Vec3 handRight, Vec3 footLeft, Vec3 footRight) {
    KeeperJoints j;
    j.pelvis = pelvis;
    const Vec3 up = normalized(lean);
    j.neck = pelvis + up * torsoLength;
    j.head = j.neck + up * headAbove;
    Vec3 side = normalized(glm::cross(up, axis::forward));
    if (glm::length(side) == 0) {
        side = axis::right;
    }
    // The keeper's left is +x whichever way he leans.
    if (side.x < 0) {
        side = -side;
    }
    j.shoulderLeft = j.neck + side * shoulderHalf - up * 0.04F;
    j.shoulderRight = j.neck - side * shoulderHalf - up * 0.04F;
    // The elbows are steered down, back and outwards; the knees, further below, forwards to -z.
    const Vec3 elbowPole{0, -0.6F, 0.4F};
    const auto armL = solveTwoBone(j.shoulderLeft, KeeperPose::upperArm, KeeperPose::foreArm, handLeft,
                                   j.shoulderLeft + elbowPole + side * 0.3F);
    const auto armR = solveTwoBone(j.shoulderRight, KeeperPose::upperArm, KeeperPose::foreArm, handRight,
                                   j.shoulderRight + elbowPole - side * 0.3F);
    j.elbowLeft = armL.middle;
    j.handLeft = armL.end;
    j.elbowRight = armR.middle;
    j.handRight = armR.end;
    j.hipLeft = pelvis + side * hipHalf;
    j.hipRight = pelvis - side * hipHalf;
    const Vec3 kneePole{0, 0, -1};
    const auto legL = solveTwoBone(j.hipLeft, KeeperPose::thigh, KeeperPose::shin, footLeft, j.hipLeft + kneePole);
    const auto legR = solveTwoBone(j.hipRight, KeeperPose::thigh, KeeperPose::shin, footRight, j.hipRight + kneePole);
    j.kneeLeft = legL.middle;
    j.footLeft = legL.end;
    j.kneeRight = legR.middle;
    j.footRight = legR.end;
    return j;
}

KeeperJoints standing(float bob, float spread) {
    const Vec3 pelvis{0, pelvisHeight - 0.08F - bob, 0};
    return build(pelvis, {0, 1, -0.15F}, {0.38F, 1.05F, -0.32F}, {-0.38F, 1.05F, -0.32F}, {0.2F + spread, 0.05F, 0},
                 {-0.2F + spread, 0.05F, 0});
}

KeeperJoints dive(float u, float direction, float distance, float height) {
    const float side = direction >= 0.5F ? 1.0F : -1.0F;
    const float reach = keeper::reach(distance);
    const float handHeight = lerp(0.3F, 2.05F, height);
    // Past u = 0.55 this quotient exceeds 1, and before 0.97 the one below is negative; the hold
    // between them rests on ease limiting its input to 0 to 1.
    const float out = ease(Ease::outQuad, u / flight);
    const float fall = ease(Ease::inQuad, (u - holdUntil) / (1 - holdUntil));
    const Vec3 hands{side * reach, std::max(0.25F, handHeight - fall * 0.5F * handHeight), -0.15F};
    const Vec3 stand{0, pelvisHeight - 0.1F, 0};
    // The pelvis trails the hands by 0.95 and sinks as the dive gets longer: a reach of 1.6 at
    // height 0.5 gives x 0.65 and y 0.45 + 0.15 = 0.6.
    const Vec3 flown{side * std::max(0.0F, reach - 0.95F), lerp(0.75F, 0.45F, clamp01(reach / 1.6F)) + 0.3F * height,
                     0};
    Vec3 pelvis = stand + (flown - stand) * out;
    pelvis.y = std::max(0.2F, pelvis.y - fall * 0.3F);
    const Vec3 handsNow = Vec3{0, 1.05F, -0.3F} + (hands - Vec3{0, 1.05F, -0.3F}) * out;
    const Vec3 across{0, 0.1F, 0};
    const Vec3 spread = glm::cross(normalized(handsNow - pelvis), axis::forward) * 0.09F;
    const Vec3 lean = handsNow - pelvis;
    const Vec3 trailing{-side * 0.25F + pelvis.x * 0.3F, 0.05F, 0};
    // The leading leg carries on the body's line, away from the hands; 0.85 is just short of the
    // leg's 0.9, so it is almost straight unless the grass stops it.
    const Vec3 leading = pelvis - normalized(lean) * 0.85F;
    const Vec3 lead{leading.x, std::max(0.05F, leading.y), 0};
    const Vec3 leftFoot = side > 0 ? lead : trailing;
    const Vec3 rightFoot = side > 0 ? trailing : lead;
    return build(pelvis, lean, handsNow + spread * side + across * 0.0F, handsNow - spread * side, leftFoot, rightFoot);
}

// A high ball lifts the pelvis from 0.85 to 1.1, a low one drops it to 0.4 and leans him forward.
// At 1.1 the foot targets on the grass are further off than the legs' 0.9.
KeeperJoints centreSave(float u, float height) {
    const float up = ease(Ease::outQuad, u / flight);
    const float handHeight = lerp(0.35F, 2.1F, height);
    const float crouch = (1 - height) * 0.45F * up;
    const Vec3 pelvis{0, pelvisHeight - 0.1F - crouch + height * 0.25F * up, 0};
    const Vec3 handsAt{0, lerp(1.05F, handHeight, up), -0.35F};
    return build(pelvis, {0, 1, -0.3F * (1 - height)}, handsAt + Vec3{0.13F, 0, 0}, handsAt - Vec3{0.13F, 0, 0},
                 {0.22F, 0.05F, 0}, {-0.22F, 0.05F, 0});
}
} // namespace

KeeperJoints keeperPose(std::string_view state, float normalizedTime, float direction, float distance, float height) {
    if (state == keeper::save) {
        return dive(normalizedTime, direction, distance, height);
    }
    if (state == keeper::saveCenter) {
        return centreSave(normalizedTime, height);
    }
    // The looping states wrap their time, so 2.25 plays as 0.25. The saves above take it
    // unwrapped, or their end at 1 would jump back to the start.
    const float cycle = std::fmod(std::max(0.0F, normalizedTime), 1.0F);
    if (state == keeper::moveLeft || state == keeper::moveRight) {
        const float sign = state == keeper::moveLeft ? 1.0F : -1.0F;
        // The absolute sine dips him twice in a cycle, while the signed one sways the feet to each
        // side once.
        return standing(0.04F * std::abs(std::sin(cycle * 2 * pi)), sign * 0.08F * std::sin(cycle * 2 * pi));
    }
    return standing(0.015F * std::sin(cycle * 2 * pi), 0);
}

void KeeperPose::onAnimate() {
    const auto* animator = object().find<StateAnimator>();
    if (!animator) {
        return;
    }
    const auto now = animator->current();
    const float direction = animator->getFloat("direction");
    const float distance = animator->getFloat("distance");
    const float height = animator->getFloat("height");
    if (now.name == keeper::getUp) {
        const KeeperJoints stand = keeperPose(keeper::idle, 0, direction, distance, height);
        // He lies where he landed while the slide after the save carries him on, and only then gets up.
        const float rising = std::clamp((now.normalizedTime - lying) / (1 - lying), 0.0F, 1.0F);
        // At time 0.8 rising is (0.8 - 0.6) / 0.4 = 0.5, so he is half-way up.
        joints_ = blendJoints(lastDive_, stand, ease(Ease::inOutSine, rising));
        wasDiving_ = false;
    } else {
        joints_ = keeperPose(now.name, now.normalizedTime, direction, distance, height);
        const bool diving = now.name == keeper::save || now.name == keeper::saveCenter;
        if (diving) {
            // Stored before the hands reach, so getting up starts from the plain dive; each frame
            // of the save overwrites it and the last one stays.
            lastDive_ = joints_;
        }
        wasDiving_ = diving;
        reachFor(StateAnimator::Hand::left, *animator);
        reachFor(StateAnimator::Hand::right, *animator);
    }
    place();
}

// joints_ changes along with the parts, so joints() reports the held pose too.
void KeeperPose::hold(const KeeperJoints& joints) {
    joints_ = joints;
    place();
}

void KeeperPose::reachFor(StateAnimator::Hand hand, const StateAnimator& animator) {
    const StateAnimator::Goal goal = animator.goal(hand);
    if (goal.weight <= 0) {
        return;
    }
    const bool left = hand == StateAnimator::Hand::left;
    const Vec3 shoulder = left ? joints_.shoulderLeft : joints_.shoulderRight;
    Vec3& elbow = left ? joints_.elbowLeft : joints_.elbowRight;
    Vec3& end = left ? joints_.handLeft : joints_.handRight;
    // Goals are world positions and joints are about the keeper's own; subtracting is enough
    // because both use the world's axes.
    const Vec3 target = goal.position - object().position();
    const TwoBoneSolution posed{elbow, end, true};
    // The present elbow is the pole, which keeps the arm bending the way the pose had it.
    const TwoBoneSolution solved = solveTwoBone(shoulder, upperArm, foreArm, target, elbow);
    const TwoBoneSolution blended = blendLimb(shoulder, posed, solved, std::min(goal.weight, 1.0F), upperArm, foreArm);
    elbow = blended.middle;
    end = blended.end;
}

void KeeperPose::place() {
    const auto segment = [](const Ref<Object>& part, Vec3 from, Vec3 to) {
        if (!part) {
            return;
        }
        // A part sits at the middle of its bone with its up axis along it, so its shape has to be
        // centred on its own origin.
        part->setLocalPosition((from + to) / 2.0F);
        const Vec3 direction = normalized(to - from);
        part->setLocalRotation(glm::length(direction) > 0 ? rotationBetween(axis::up, direction) : noRotation);
    };
    const auto point = [](const Ref<Object>& part, Vec3 at) {
        if (part) {
            part->setLocalPosition(at);
        }
    };
    const KeeperJoints& j = joints_;
    segment(parts_.torso, j.pelvis, j.neck);
    point(parts_.head, j.head);
    segment(parts_.upperArmLeft, j.shoulderLeft, j.elbowLeft);
    segment(parts_.foreArmLeft, j.elbowLeft, j.handLeft);
    point(parts_.handLeft, j.handLeft);
    segment(parts_.upperArmRight, j.shoulderRight, j.elbowRight);
    segment(parts_.foreArmRight, j.elbowRight, j.handRight);
    point(parts_.handRight, j.handRight);
    segment(parts_.thighLeft, j.hipLeft, j.kneeLeft);
    segment(parts_.shinLeft, j.kneeLeft, j.footLeft);
    segment(parts_.thighRight, j.hipRight, j.kneeRight);
    segment(parts_.shinRight, j.kneeRight, j.footRight);
}

} // namespace chaman
