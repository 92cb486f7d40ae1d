// The referee's throw-ins, corners and goal kicks.
#include "eleven/clips.h"
#include "eleven/goalkeeper_script.h"
#include "eleven/in_game_state.h"
#include "eleven/player_script.h"
#include "eleven/sphere.h"
#include "eleven/steering.h"
#include "eleven/tags.h"
#include "platform/animation/clip_player.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/scene/random.h"
#include "platform/scene/scene.h"

#include <algorithm>
#include <cmath>

namespace chaman {
namespace {

// Normalised clip time at which the ball leaves the taker. The throw, the corner and the goal kick
// share it, so 0.5 is halfway through each of their clips.
constexpr float releaseAt = 0.5F;
constexpr float aimTurn = 10;
constexpr float awayTakerUnselectable = 1;
// Time within the throw-in clip at which the taker is frozen while he waits to throw.
constexpr float throwHold = 0.1F;
// Not a world direction: x scales the taker's flat facing and y is added straight up. landingAlong
// reads the same constants as the release, so the predicted landing follows a change made here.
const Vec3 throwForward{4000, 1300, 0}; // forward share, upward
const Vec3 cornerForce{7000, 3300, 0};
constexpr float goalKickLift = 3000;
constexpr float goalKickLeast = 5000;
constexpr float goalKickMost = 12000;
constexpr float upWide = 0.6F; // of the box's width
constexpr float upNearest = 4; // from the goal line
constexpr float upFarthest = 13;
constexpr float cornerRunUp = 1; // how far behind the ball the user's corner taker waits
constexpr float cornerAside = 0.6F;
constexpr float receiverRoom = 4; // kept between a home throw's receiver and the other side

Player_Script& scriptOf(Object& player) {
    return player.get<Player_Script>();
}

} // namespace

bool InGameState_Script::awayTakes() const {
    // A home touch, the keeper's too, gives the ball to the away side.
    return isHomeSide(whoLastTouched.get());
}

Ref<Object> InGameState_Script::takerFrom(const std::vector<Ref<Object>>& side) const {
    if (Ref<Object> found = SearchPlayerNearBall(side)) {
        return found;
    }
    // With nobody free, the nearest man takes it anyway, so that the ball is never left lying.
    Ref<Object> nearest;
    float best = 0;
    for (const Ref<Object>& player : side) {
        // An empty entry measures as 0, which would win as the nearest, so the test below checks
        // the player again before comparing.
        const float distance = player ? glm::length(player->position() - sphere->object().position()) : 0;
        if (player && (!nearest || distance < best)) {
            nearest = player;
            best = distance;
        }
    }
    return nearest;
}

// A pitchHalf.x of zero or less means no size is set, and then every point counts as on the pitch.
// Its y is the half extent along world z, and a point exactly on a line is outside.
bool InGameState_Script::onPitch(Vec3 at) const {
    return pitchHalf.x <= 0 || (std::abs(at.x) < pitchHalf.x && std::abs(at.z) < pitchHalf.y);
}

Ref<Object> InGameState_Script::awayMateOnPitch() const {
    std::vector<Ref<Object>> inside;
    for (const Ref<Object>& player : oponents) {
        if (player && onPitch(player->position())) {
            inside.push_back(player);
        }
    }
    // The result may be empty, and aimTaker then faces the taker towards the centre.
    return SearchPlayerNearBall(inside);
}

// Picks whom or what the taker faces and sets his player state; takerState only chooses between
// cases and leaves the referee's own state alone. The taker must already stand on his spot, since
// the facing is worked out from there.
void InGameState_Script::aimTaker(Object& taker, bool away, InGameState takerState) {
    Player_Script& script = scriptOf(taker);
    if (away) {
        script.temporallyUnselectable = true;
        script.timeToBeSelectable = awayTakerUnselectable;
        if (Ref<Object> mate = awayMateOnPitch()) {
            steering::faceFlat(taker, mate->position());
        } else {
            steering::faceFlat(taker, center->position());
        }
    } else if (takerState == InGameState::CORNER && areaCorner) {
        // A home corner starts aimed into the penalty area, where it comes down; the player turns it from there.
        steering::faceFlat(taker, areaCorner->position());
    } else {
        steering::faceFlat(taker, center->position());
    }
    // A stick held at this moment turns the first facing, so callers read taker.forward() only
    // afterwards. At half deflection the turn is 5.
    steering::turn(taker, aimTurn * sphere->fHorizontal);
    script.state = takerState == InGameState::THROW_IN ? Player_State::THROW_IN : Player_State::CORNER_KICK;
}

// Counts down by one frame at each call, so it must run once per frame while the away side waits.
// With 0.02 left and frames of 0.016, the first call leaves 0.004 and the second goes below zero,
// returns true and refills the wait for the next restart.
bool InGameState_Script::awayWaitOver() {
    timeToSaqueOponent -= clock().delta();
    if (timeToSaqueOponent >= 0) {
        return false;
    }
    timeToSaqueOponent = awayRestartWait;
    // The ball has to be kinematic when the kick or throw begins, because the later steps take
    // that flag to mean it has not been let go yet.
    ballBody().setKinematic(true);
    return true;
}

void InGameState_Script::aimWithStick(const Object& taker) {
    // The stick turns the aim steadily towards the screen's side it is pushed to, within reach of where he faced,
    // so that the ball goes where it is meant to and stays on the pitch.
    Vec3 across = object().right();
    across.y = 0;
    // Only the direction from the taker to the target matters. The target lies one unit ahead of
    // him, so it has to be moved whenever he is.
    Vec3 way = target_throw_in - taker.position();
    way.y = 0;
    // Adding a small sideways share and normalising again turns the aim a little each frame. A
    // share of 0.1 square to the aim turns it by about 5.7 degrees, and less as the aim nears the
    // screen's side.
    const Vec3 turned =
        normalized(normalized(way) + normalized(across) * (sphere->fHorizontal * aimRate * clock().delta()));
    // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN. The
    // comparison below would then fail and the aim would stick.
    const float off = glm::degrees(std::acos(std::clamp(glm::dot(turned, aimFrom), -1.0F, 1.0F)));
    // A step that breaks either limit is dropped whole and the old target stays, so the aim halts
    // at the edge while the stick can still bring it back.
    if (off <= aimReach && onPitch(landingAlong(turned))) {
        target_throw_in = taker.position() + turned;
    }
}

bool InGameState_Script::homeRestart() const {
    return !awayTakes();
}

// Asked once per frame by both chasing steps. For the away side it is a timer, for the home side
// the stick and the pass button, and the true answer comes once per restart because the caller
// then leaves its state.
bool InGameState_Script::takerReady(Object& taker) {
    if (awayTakes()) {
        return awayWaitOver();
    }
    // The user aims with the stick and lets the ball go with the pass button.
    aimWithStick(taker);
    if (!sphere->bPassButton) {
        return false;
    }
    // Spent here, or the same press, or the key still held, could act again once play resumes.
    sphere->consumePass();
    return true;
}

// True only when the match stands until the user acts: his own kick-off, throw-in or corner, with
// no change of state still counting down and the match not finished.
bool InGameState_Script::waitsForUser() const {
    if (timeToChangeState >= 0 || finished_) {
        return false;
    }
    if (state == InGameState::PREPARE_TO_KICK_OFF) {
        return passer && passer->state == Player_State::KICK_OFFER;
    }
    return (state == InGameState::THROW_IN_CHASING || state == InGameState::CORNER_CHASING) && homeRestart();
}

// Names the restart and, in the second value, whether the home side takes it. It has to agree with
// the choice that corner() makes.
InGameState_Script::Restart InGameState_Script::pendingRestart() const {
    using Kind = Restart::Kind;
    const bool awayEnd = cornerTrigger && cornerTrigger->hasTag(eleven_tag::awayEndLine);
    switch (state) {
    case InGameState::THROW_IN:
        // Until the whistle's hold-off is over the taker is not yet called: the last touch says whose it is.
        return {Kind::throwIn, !isHomeSide(lastTouched.get())};
    case InGameState::CORNER: {
        const bool homeTouched = isHomeSide(lastTouched.get());
        // A side that puts the ball over the other's end line gives a goal kick; over its own, a
        // corner. With awayEnd true and a home touch the two are equal, so it is a goal kick for
        // the away side. With an away touch it is a home corner.
        if (awayEnd == homeTouched) {
            return {Kind::goalKick, !awayEnd};
        }
        return {Kind::corner, awayEnd};
    }
    case InGameState::THROW_IN_CHASING:
    case InGameState::THROW_IN_DOING:
        // From here on the side comes from whoLastTouched, which throwIn() and corner() fix. The
        // release changes lastTouched, so asking that would swap the sides halfway through.
        return {Kind::throwIn, homeRestart()};
    case InGameState::CORNER_CHASING:
    case InGameState::CORNER_DOING:
    case InGameState::CORNER_DOING_2:
        return {Kind::corner, homeRestart()};
    case InGameState::GOAL_KICK:
    case InGameState::GOAL_KICK_RUNNING:
    case InGameState::GOAL_KICK_KICKING:
        // The first test keeps two empty references from comparing equal and passing for a home
        // goal kick.
        return {Kind::goalKick, goalKeeper && goalKeeper == keeper};
    default:
        return {};
    }
}

bool InGameState_Script::atHalfTime() const {
    return state == InGameState::PREPARE_TO_KICK_OFF && bFirstHalf == 2 && timeToChangeState >= 0;
}

std::optional<Vec3> InGameState_Script::restartLanding() const {
    const bool aiming = state == InGameState::CORNER_CHASING || state == InGameState::THROW_IN_CHASING;
    // The user is also waited for at a kick-off, which has no aim to show, hence the separate test
    // for the two aiming states.
    if (!waitsForUser() || !aiming || !candidateToThrowIn || !sphere) {
        return std::nullopt;
    }
    return landingAlong(target_throw_in - candidateToThrowIn->position());
}

// Flies the ball in thought, step by step, from where it is now. The ball must therefore already
// be at the hand or on the corner spot, and the state decides which force is used.
Vec3 InGameState_Script::landingAlong(Vec3 way) const {
    way.y = 0;
    const Vec3 share = state == InGameState::CORNER_CHASING ? cornerForce : throwForward;
    // The force acts for one physics step; then the ball flies under gravity and its drag.
    const Body& body = ballBody();
    const float step = clock().step();
    // Speed gained is force times step over mass. With a step of 0.02 and a mass of 10, a throw
    // starts at 8 forward and 2.6 up.
    Vec3 v = (normalized(way) * share.x + Vec3{0, share.y, 0}) * (step / body.mass());
    Vec3 at = sphere->object().position();
    const float keep = std::exp(-body.settings().drag * step);
    const float fall = scene().physics().gravity().y;
    // The test on v.y lets a ball that starts on the ground rise first. The cap of 1000 steps ends
    // the loop if gravity does not bring it down.
    for (int i = 0; i < 1000 && (at.y > Sphere::radius || v.y > 0); ++i) {
        v.y += fall * step;
        v *= keep;
        at += v * step;
    }
    return Vec3{at.x, 0, at.z};
}

// A kinematic ball is not moved by forces or gravity, so it stays with the hand between calls.
// Without a hand bone it stays where it is.
void InGameState_Script::holdBallAtHand(Object& taker) {
    ballBody().setKinematic(true);
    if (Object* hand = scriptOf(taker).hand_bone.get()) {
        sphere->object().setPosition(hand->position());
    }
}

void InGameState_Script::release(Object& kicker, Vec3 force) {
    Body& body = ballBody();
    // This must come before the push, as a kinematic body ignores forces.
    body.setKinematic(false);
    body.push(force, Push::force);
    lastTouched = kicker;
}

void InGameState_Script::throwIn() {
    endHolds();
    // Fixed for the whole restart: awayTakes() and homeRestart() read this copy, which release()
    // does not change.
    whoLastTouched = lastTouched;
    setPlayersState(static_cast<int>(Player_State::RESTING));
    // With an owner left, the ball's dribbling would pull it back to that player's feet.
    sphere->owner = nullptr;
    const bool away = awayTakes();
    candidateToThrowIn = takerFrom(away ? oponents : players);
    if (!candidateToThrowIn) {
        state = InGameState::PLAYING;
        return;
    }
    Object& taker = *candidateToThrowIn;
    taker.setPosition({positionSide.x, taker.position().y, positionSide.z});
    aimTaker(taker, away, InGameState::THROW_IN);
    // Before callReceiver, whose landing point is worked out from the ball's place.
    holdBallAtHand(taker);
    if (!away) {
        callReceiver(taker);
    }
    target_throw_in = taker.position() + taker.forward();
    // The middle of the aim's reach: aimWithStick measures its limit from this facing and not from
    // the current one.
    aimFrom = taker.forward();
    ClipPlayer& clips = scriptOf(taker).clips();
    clips.play(clip::throwIn);
    clips.setTime(clip::throwIn, throwHold);
    // Speed 0 freezes the clip in the holding pose until throwInDoing sets it back to 1.
    clips.setSpeed(clip::throwIn, 0);
    state = InGameState::THROW_IN_CHASING;
}

void InGameState_Script::callReceiver(Object& taker) {
    // The user's throw goes to a team-mate: the nearest one comes to stand where it comes down, and the other
    // side's men give him room.
    Vec3 way = taker.forward();
    way.y = 0;
    const Vec3 landing = landingAlong(way);
    std::vector<Ref<Object>> mates;
    for (const Ref<Object>& player : players) {
        if (player && player != candidateToThrowIn) {
            mates.push_back(player);
        }
    }
    Ref<Object> receiver;
    float best = 0;
    for (const Ref<Object>& mate : mates) {
        const float distance = glm::length(mate->position() - landing);
        if (!receiver || distance < best) {
            receiver = mate;
            best = distance;
        }
    }
    if (!receiver) {
        return;
    }
    receiver->setPosition({landing.x, receiver->position().y, landing.z});
    steering::faceFlat(*receiver, taker.position());
    for (const Ref<Object>& other : oponents) {
        Vec3 off = other->position() - landing;
        off.y = 0;
        if (glm::length(off) < receiverRoom) {
            // A man standing on the landing point has no direction to be moved in, so he goes
            // along the throw instead.
            const Vec3 away = glm::length(off) > 0.01F ? normalized(off) : normalized(way);
            // A man 1.5 from the landing point is moved out to 4 along the same line, keeping his
            // height.
            const Vec3 to = landing + away * receiverRoom;
            other->setPosition({to.x, other->position().y, to.z});
        }
    }
}

// Place, facing and state are set again on each call, so nothing that shifted the taker in between
// lasts. The ball is put at the hand before takerReady, whose aim check starts its flight there.
void InGameState_Script::throwInChasing() {
    Object& taker = *candidateToThrowIn;
    taker.setPosition({positionSide.x, taker.position().y, positionSide.z});
    steering::faceFlat(taker, target_throw_in);
    scriptOf(taker).state = Player_State::THROW_IN;
    holdBallAtHand(taker);
    if (!takerReady(taker)) {
        return;
    }
    scriptOf(taker).clips().play(clip::throwIn);
    state = InGameState::THROW_IN_DOING;
}

void InGameState_Script::throwInDoing() {
    Object& taker = *candidateToThrowIn;
    ClipPlayer& clips = scriptOf(taker).clips();
    clips.setSpeed(clip::throwIn, 1);
    const float played = clips.normalizedTime(clip::throwIn);
    if (played < releaseAt && ballBody().kinematic()) {
        holdBallAtHand(taker);
    }
    // Release ends the kinematic state, so this runs once even though the clip stays past the mark
    // for many frames.
    if (played >= releaseAt && ballBody().kinematic()) {
        release(taker, taker.forward() * throwForward.x + Vec3{0, throwForward.y, 0});
    }
    if (!clips.isPlaying(clip::throwIn)) {
        state = InGameState::THROW_IN_DONE;
    }
}

void InGameState_Script::restartDone() {
    if (candidateToThrowIn) {
        scriptOf(*candidateToThrowIn).state = Player_State::MOVE_AUTOMATIC;
    }
    ballBody().setKinematic(false);
    state = InGameState::PLAYING;
}

void InGameState_Script::corner() {
    endHolds();
    whoLastTouched = lastTouched;
    const bool homeTouched = isHomeSide(whoLastTouched.get());
    const bool awayEnd = cornerTrigger && cornerTrigger->hasTag(eleven_tag::awayEndLine);
    if (awayEnd == homeTouched) {
        state = InGameState::GOAL_KICK;
        return;
    }
    setPlayersState(static_cast<int>(Player_State::RESTING));
    sphere->owner = nullptr;
    const std::vector<Ref<Object>>& attacking = homeTouched ? oponents : players;
    // The man nearest the ball goes to take it, before the others go up, so that the forwards stay in the box.
    candidateToThrowIn = takerFrom(attacking);
    PutPlayersInCornerArea(homeTouched ? players : oponents, TypePlayer::DEFENDER);
    goUpForCorner(attacking);
    if (!candidateToThrowIn || !cornerSource) {
        state = InGameState::PLAYING;
        return;
    }
    Object& taker = *candidateToThrowIn;
    taker.setPosition({cornerSource->position().x, taker.position().y, cornerSource->position().z});
    // A home touch means that the away side takes the corner, so homeTouched serves as the away
    // flag.
    aimTaker(taker, homeTouched, InGameState::CORNER);
    ballBody().setKinematic(true);
    sphere->object().setPosition(cornerSource->position());
    target_throw_in = taker.position() + taker.forward();
    aimFrom = taker.forward();
    scriptOf(taker).clips().play(clip::rest);
    state = InGameState::CORNER_CHASING;
}

void InGameState_Script::standBehindBall(Object& taker) {
    // The user's taker waits a step behind the ball along his aim, where the away side's run-up would take him, and
    // a little aside, so that the view from behind him sees the ball.
    Vec3 way = target_throw_in - taker.position();
    way.y = 0;
    // Too short an aim has no direction to normalise, so the taker stays where he is.
    if (glm::length(way) < 0.01F) {
        return;
    }
    way = normalized(way);
    const Vec3 ball = sphere->object().position();
    const Vec3 aside{-way.z, 0, way.x};
    // With the ball at x 10, z 5 and the aim along +z, aside is -x and the taker stands at x 9.4,
    // z 4.
    taker.setPosition(Vec3{ball.x, taker.position().y, ball.z} - way * cornerRunUp + aside * cornerAside);
    // The target moves along with him; otherwise each call would bend the aim by his own shift.
    target_throw_in = taker.position() + way;
}

void InGameState_Script::cornerChasing() {
    Object& taker = *candidateToThrowIn;
    if (homeRestart()) {
        standBehindBall(taker);
    }
    steering::faceFlat(taker, target_throw_in);
    scriptOf(taker).state = Player_State::CORNER_KICK;
    ballBody().setKinematic(true);
    if (!takerReady(taker)) {
        return;
    }
    if (homeRestart()) {
        // The user's press kicks at once: his taker stands ready and takes no run-up first.
        scriptOf(taker).clips().play(clip::cornerKick);
        state = InGameState::CORNER_DOING_2;
        return;
    }
    scriptOf(taker).clips().play(clip::backwards);
    state = InGameState::CORNER_DOING;
}

void InGameState_Script::cornerDoing() {
    Object& taker = *candidateToThrowIn;
    // Scaled by the frame's time, so the length of the run-up follows the clip and not the frame
    // rate.
    steering::move(taker, -taker.forward() * clock().delta());
    ClipPlayer& clips = scriptOf(taker).clips();
    if (!clips.isPlaying(clip::backwards)) {
        clips.play(clip::cornerKick);
        state = InGameState::CORNER_DOING_2;
    }
}

void InGameState_Script::cornerDoing2() {
    Object& taker = *candidateToThrowIn;
    ClipPlayer& clips = scriptOf(taker).clips();
    if (clips.normalizedTime(clip::cornerKick) >= releaseAt && ballBody().kinematic()) {
        release(taker, taker.forward() * cornerForce.x + Vec3{0, cornerForce.y, 0});
    }
    if (!clips.isPlaying(clip::cornerKick)) {
        state = InGameState::CORNER_DONE;
    }
}

void InGameState_Script::goUpForCorner(const std::vector<Ref<Object>>& side) {
    if (!areaCorner) {
        return;
    }
    // The forwards and the midfield go up into the part of the box before the goal, where a corner comes down.
    const Bounds box = areaCorner->get<Collider>().bounds();
    // The goal line is the box's edge farther from z 0, which relies on the pitch being centred
    // there.
    const float line = std::abs(box.max.z) > std::abs(box.min.z) ? box.max.z : box.min.z;
    // For a box from z 35 to 50 the line is 50 and 85 - 100 is negative, so out is -1 and the men
    // stand between z 37 and 46.
    const float out = box.min.z + box.max.z - 2 * line > 0 ? 1.0F : -1.0F; // from the goal line into the pitch
    // Half of the used width: a box 40 wide gives 12 to either side of its centre.
    const float across = (box.max.x - box.min.x) * upWide / 2;
    const float centre = (box.max.x + box.min.x) / 2;
    for (const Ref<Object>& player : side) {
        if (!player || player == candidateToThrowIn || player->get<Player_Script>().type == TypePlayer::DEFENDER) {
            continue;
        }
        const float x = random().real(centre - across, centre + across);
        const float z = line + out * random().real(upNearest, upFarthest);
        player->setPosition({x, player->position().y, z});
    }
}

void InGameState_Script::goalKick() {
    if (!goalKeeper || !goal_kick) {
        state = InGameState::PLAYING;
        return;
    }
    ballBody().setKinematic(true);
    sphere->object().setPosition(goal_kick->position());
    Object& kicker = *goalKeeper;
    // The rotation is set first, because the kicker's place one unit behind the ball is taken from
    // his new forward direction.
    kicker.setRotation(goal_kick->rotation());
    const Vec3 spot = goal_kick->position();
    kicker.setPosition(Vec3{spot.x, kicker.position().y, spot.z} - kicker.forward());
    kicker.get<GoalKeeper_Script>().state = GoalKeeper_State::GOAL_KICK;
    setPlayersState(static_cast<int>(Player_State::GO_ORIGIN));
    sphere->owner = nullptr;
    kicker.get<GoalKeeper_Script>().clips().play(clip::backwards);
    state = InGameState::GOAL_KICK_RUNNING;
}

void InGameState_Script::goalKickRunning() {
    Object& kicker = *goalKeeper;
    steering::move(kicker, -kicker.forward() * clock().delta());
    ClipPlayer& clips = kicker.get<GoalKeeper_Script>().clips();
    if (!clips.isPlaying(clip::backwards)) {
        clips.play(clip::cornerKick);
        state = InGameState::GOAL_KICK_KICKING;
    }
}

void InGameState_Script::goalKickKicking() {
    Object& kicker = *goalKeeper;
    steering::move(kicker, kicker.forward() * clock().delta());
    auto& script = kicker.get<GoalKeeper_Script>();
    ClipPlayer& clips = script.clips();
    if (clips.normalizedTime(clip::cornerKick) >= releaseAt && ballBody().kinematic()) {
        // Drawn once, at the release. The lift is fixed, so a harder kick flies flatter: about 31
        // degrees at 5000 and 14 at 12000.
        const float strength = random().real(goalKickLeast, goalKickMost);
        release(kicker, kicker.forward() * strength + Vec3{0, goalKickLift, 0});
    }
    if (!clips.isPlaying(clip::cornerKick)) {
        script.state = GoalKeeper_State::GO_ORIGIN;
        ballBody().setKinematic(false);
        state = InGameState::PLAYING;
    }
}

} // namespace chaman
