/*
 * Runs the match as a state machine. Each frame onUpdate counts timeToChangeState down and, once
 * it falls below zero, calls the handler of the current state; a handler moves the match on by
 * writing state, and can make the next phase wait by setting that timer. Half time and a goal both
 * lead back to PREPARE_TO_KICK_OFF, where scoredbylocal and scoredbyvisiting tell which side
 * restarts. A keeper's hold has to end before the ball is placed, so both the half-time and the
 * kick-off path begin with endHolds.
 */
#include "eleven/in_game_state.h"

#include "eleven/clips.h"
#include "eleven/goalkeeper_script.h"
#include "eleven/player_script.h"
#include "eleven/score_hud.h"
#include "eleven/sphere.h"
#include "eleven/steering.h"
#include "eleven/tags.h"
#include "platform/animation/clip_player.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/scene/random.h"
#include "platform/scene/scene.h"
#include "platform/store/store.h"

namespace chaman {
namespace {

// The kick-off of the side that attacks +z; the other side's is mirrored. Both men stand in their own half: the taker
// beside the ball on the halfway line, the mate he plays it to out to the side and a little back, nearly in line with
// him and the ball, so that the pass runs from the ball to the mate's feet.
constexpr Vec3 kickOffTaker{-0.8F, 0, -0.1F};
// Both offsets are multiplied by the side: with -1 this one becomes (-3.5, 0, 1.5), the same place
// seen from the other half.
constexpr Vec3 kickOffMate{3.5F, 0, -1.5F};

std::vector<Ref<Object>> tagged(Scene& scene, std::string_view tag) {
    std::vector<Ref<Object>> found;
    for (Object* object : scene.findAllByTag(tag)) {
        found.emplace_back(*object);
    }
    return found;
}

// Null for an empty reference as well as for an object without the script, so callers need only
// one test.
GoalKeeper_Script* keeperOf(const Ref<Object>& object) {
    return object ? object->find<GoalKeeper_Script>() : nullptr;
}

} // namespace

bool isHomeSide(const Object* object) {
    return object && (object->hasTag(eleven_tag::homePlayer) || object->hasTag(eleven_tag::homeKeeper));
}

// Null and untagged objects are on neither side, so a false here does not prove that the object is
// a home one.
bool isAwaySide(const Object* object) {
    return object && (object->hasTag(eleven_tag::awayPlayer) || object->hasTag(eleven_tag::awayKeeper));
}

void InGameState_Script::onCreate() {
    clock().setScale(1);
}

void InGameState_Script::onStart() {
    players = tagged(scene(), eleven_tag::homePlayer);
    oponents = tagged(scene(), eleven_tag::awayPlayer);
    keeper = scene().findByTag(eleven_tag::homeKeeper);
    keeper_oponent = scene().findByTag(eleven_tag::awayKeeper);
    state = InGameState::PREPARE_TO_KICK_OFF;
    // A counter rather than a flag: 0 until the half-time warning, 1 until half time, 2 from then
    // on.
    bFirstHalf = 0;
    LoadTeams();
}

void InGameState_Script::LoadTeams() {
    const auto dress = [this](const MaterialPtr& material, std::string_view key) {
        if (material) {
            // With no kitTextures set, the material gets an empty picture instead of keeping its
            // old one.
            material->texture = kitTextures ? kitTextures(store().getString(key)) : Picture{};
        }
    };
    dress(localMaterial, "Local");
    dress(visitMaterial, "Visit");
}

Body& InGameState_Script::ballBody() const {
    return sphere->body();
}

void InGameState_Script::setPlayersState(int value) const {
    for (const auto* side : {&players, &oponents}) {
        for (const Ref<Object>& player : *side) {
            if (player) {
                player->get<Player_Script>().state = static_cast<Player_State>(value);
            }
        }
    }
}

// The flag records that this script froze the ball, so onUpdate frees only a hold made here and
// not one that a restart has put on it.
void InGameState_Script::holdStill() {
    ballBody().setKinematic(true);
    heldStill_ = true;
}

void InGameState_Script::onUpdate() {
    // Stands ahead of the timer check, so that a running countdown cannot keep the ball frozen.
    if (heldStill_ && !atHalfTime()) {
        // The men have been set down: the ball is the kick-off's again.
        ballBody().setKinematic(false);
        heldStill_ = false;
    }
    // With 0.01 left and a frame of 0.02 the timer reaches -0.01 and the handler runs in that same
    // frame. While it is still zero or more no handler runs at all, not even the one for play.
    timeToChangeState -= clock().delta();
    if (timeToChangeState >= 0) {
        return;
    }
    switch (state) {
    case InGameState::PLAYING:
        return playing();
    case InGameState::PREPARE_TO_KICK_OFF:
        return prepareKickOff();
    // Nothing here ends this state: it lasts until something else writes state.
    case InGameState::KICK_OFF:
        return;
    case InGameState::GOAL:
        return goal();
    case InGameState::THROW_IN:
        return throwIn();
    case InGameState::THROW_IN_CHASING:
        return throwInChasing();
    case InGameState::THROW_IN_DOING:
        return throwInDoing();
    case InGameState::THROW_IN_DONE:
    case InGameState::CORNER_DONE:
        return restartDone();
    case InGameState::CORNER:
        return corner();
    case InGameState::CORNER_CHASING:
        return cornerChasing();
    case InGameState::CORNER_DOING:
        return cornerDoing();
    case InGameState::CORNER_DOING_2:
        return cornerDoing2();
    case InGameState::GOAL_KICK:
        return goalKick();
    case InGameState::GOAL_KICK_RUNNING:
        return goalKickRunning();
    case InGameState::GOAL_KICK_KICKING:
        return goalKickKicking();
    }
}

// The stages are tested in order without else, so a jump in the minutes past both the warning and
// half time still calls half time in the same frame. Without scorerTime the minutes stay at 0.
void InGameState_Script::playing() {
    const int minutes = scorerTime ? scorerTime->minutes : 0;
    if (minutes >= halfTimeWarning && bFirstHalf == 0) {
        bFirstHalf = 1;
    }
    if (minutes >= halfTime && bFirstHalf == 1) {
        callHalfTime();
    }
    if (minutes >= fullTime && bFirstHalf == 2) {
        endMatch();
    }
}

void InGameState_Script::callHalfTime() {
    // Has to come before holdStill, because letting go hands the ball back to physics and would
    // undo the freeze.
    endHolds();
    // The ball lies still on the spot through the break: the men set down in their places pass no shove to it.
    holdStill();
    sphere->object().setPosition(center->position() + Vec3{0, Sphere::radius, 0});
    for (const auto* side : {&players, &oponents}) {
        for (const Ref<Object>& player : *side) {
            auto& script = player->get<Player_Script>();
            player->setPosition(script.resetPosition);
            script.clips().play(clip::rest);
        }
    }
    bFirstHalf = 2;
    // No goal is counted: the flag only makes prepareKickOff line the teams up and give the second
    // half's kick-off to the opponents.
    scoredbylocal = true;
    scoredbyvisiting = false;
    state = InGameState::PREPARE_TO_KICK_OFF;
    // A short break, the teams standing in their places, before the second half's kick-off.
    sphere->owner = nullptr;
    setPlayersState(static_cast<int>(Player_State::PREPARE_TO_KICK_OFF));
    timeToChangeState = halfTimeBreak;
}

// Leaves state as it is; finished_ is what marks the end.
void InGameState_Script::endMatch() {
    store().setInt("ScoreLocal", score_local);
    store().setInt("ScoreVisit", score_visiting);
    clock().setScale(0);
    finished_ = true;
}

// Runs every frame while the state lasts, putting the ball back on the spot without speed or spin
// each time.
void InGameState_Script::prepareKickOff() {
    endHolds();
    // Both sides line up in their places again, the side not kicking off outside the circle. It waits here for
    // the taker, and lines them up only once; in that frame the ball is held, so that no man set down across the
    // pitch shoves it on his way.
    const bool lineUp = scoredbylocal || scoredbyvisiting;
    Body& body = ballBody();
    if (lineUp) {
        holdStill();
    } else {
        body.setKinematic(false);
    }
    body.setVelocity(Vec3{0});
    body.setAngularVelocity(Vec3{0});
    Object& ball = sphere->object();
    ball.setPosition(center->position() + Vec3{0, Sphere::radius, 0});
    for (const auto* side : {&players, &oponents}) {
        for (const Ref<Object>& player : *side) {
            if (lineUp) {
                player->setPosition(player->get<Player_Script>().resetPosition);
            }
            steering::faceFlat(*player, ball.position());
        }
    }
    // The side that conceded kicks off. This follows the general line-up, which would otherwise
    // send the two men back to their own places.
    if (scoredbyvisiting && passer && passed) {
        placeKickOff(*passer, *passed, 1);
    }
    if (scoredbylocal && passer_oponent && passed_oponent) {
        placeKickOff(*passer_oponent, *passed_oponent, -1);
    }
    // Cleared so that the next frame is no line-up, which would move the taker away from the ball
    // again.
    scoredbylocal = false;
    scoredbyvisiting = false;
}

void InGameState_Script::placeKickOff(Player_Script& taker, Player_Script& mate, float side) {
    Object& ball = sphere->object();
    Object& takerObject = taker.object();
    // Flattened to the ground, as the ball's centre lies one radius above it.
    const Vec3 spot{ball.position().x, 0, ball.position().z};
    mate.object().setPosition(spot + kickOffMate * side);
    takerObject.setPosition(spot + kickOffTaker * side);
    // Needs the mate in place already, since the taker turns towards his new position.
    steering::faceFlat(takerObject, mate.object().position());
    taker.state = Player_State::KICK_OFFER;
    sphere->owner = takerObject;
}

bool InGameState_Script::ballInPlay() const {
    switch (state) {
    case InGameState::PLAYING:
    case InGameState::GOAL:
        return true;
    case InGameState::THROW_IN_DOING:
    case InGameState::THROW_IN_DONE:
    case InGameState::CORNER_DOING_2:
    case InGameState::CORNER_DONE:
    case InGameState::GOAL_KICK_KICKING:
        // In a restart the ball counts as in play only once it has been released to physics; until
        // then it is still being placed or carried.
        return sphere && !ballBody().kinematic();
    default:
        return false;
    }
}

bool InGameState_Script::ballHeld() const {
    const auto holds = [](const Ref<Object>& side) {
        const GoalKeeper_Script* script = keeperOf(side);
        return script && script->holds();
    };
    return holds(keeper) || holds(keeper_oponent);
}

void InGameState_Script::endHolds() {
    for (const Ref<Object>& side : {keeper, keeper_oponent}) {
        // Only a keeper who holds the ball is told to let go, because letGo also sends him back to
        // his spot.
        if (GoalKeeper_Script* script = keeperOf(side); script && script->holds()) {
            script->letGo();
        }
    }
}

void InGameState_Script::restBoth() {
    for (const Ref<Object>& side : {keeper_oponent, keeper}) {
        if (GoalKeeper_Script* script = keeperOf(side)) {
            script->state = GoalKeeper_State::RESTING;
        }
    }
}

void InGameState_Script::goal() {
    for (const auto* side : {&players, &oponents}) {
        for (const Ref<Object>& player : *side) {
            auto& script = player->get<Player_Script>();
            script.state = Player_State::THROW_IN;
            script.clips().play(clip::rest);
        }
    }
    restBoth();
    // A timer of its own, since timeToChangeState would stop this handler, which keeps the players
    // at rest throughout the pause.
    timeToKickOff -= clock().delta();
    if (timeToKickOff >= 0) {
        return;
    }
    // Refilled here for the next goal.
    timeToKickOff = goalPause;
    state = InGameState::PREPARE_TO_KICK_OFF;
}

// Returns an empty reference when no man can be selected or none is closer than 1000. On equal
// distances the earlier man in the list stays chosen.
Ref<Object> InGameState_Script::SearchPlayerNearBall(const std::vector<Ref<Object>>& arrayPlayers) const {
    const float nearest = 1000;
    Ref<Object> candidate;
    float best = nearest;
    const Object& ball = sphere->object();
    for (const Ref<Object>& player : arrayPlayers) {
        if (!player || player->get<Player_Script>().temporallyUnselectable) {
            continue;
        }
        const float distance = glm::length(steering::local(ball, player->position()));
        if (distance < best) {
            best = distance;
            candidate = player;
        }
    }
    return candidate;
}

void InGameState_Script::PutPlayersInCornerArea(const std::vector<Ref<Object>>& arrayPlayers, TypePlayer type) {
    for (const Ref<Object>& player : arrayPlayers) {
        // The man picked to take the restart keeps his place.
        if (!player || player == candidateToThrowIn || player->get<Player_Script>().type != type) {
            continue;
        }
        const Bounds box = areaCorner->get<Collider>().bounds();
        // Drawn separately for each man within the collider's bounds; his height is kept, so only
        // his place on the pitch changes.
        const float x = random().real(box.min.x, box.max.x);
        const float z = random().real(box.min.z, box.max.z);
        player->setPosition({x, player->position().y, z});
    }
}

} // namespace chaman
