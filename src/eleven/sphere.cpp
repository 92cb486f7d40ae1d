#include "eleven/sphere.h"

#include "eleven/in_game_state.h"
#include "eleven/player_script.h"
#include "eleven/steering.h"
#include "eleven/tags.h"
#include "platform/input/input.h"
#include "platform/physics/body.h"
#include "platform/scene/scene.h"
#include "platform/ui/joystick.h"

#include <algorithm>
#include <utility>

namespace chaman {
namespace {

constexpr Key passKey = Key::z;
constexpr Key shootKey = Key::x;
constexpr float aboveShare = 5;
constexpr float spinPerUnit = 10;
constexpr float markerLift = 0.1F;
constexpr float movedAway = 2; // farther than a holder and the ball at his feet go in a frame

std::vector<Ref<Object>> tagged(Scene& scene, std::string_view tag) {
    std::vector<Ref<Object>> found;
    for (Object* object : scene.findAllByTag(tag)) {
        found.emplace_back(*object);
    }
    return found;
}

/// Whether the controlled player keeps a state of his own when he is handed control.
bool busy(Player_State state) {
    return state == Player_State::PASSING || state == Player_State::SHOOTING || state == Player_State::PICK_BALL ||
           state == Player_State::CHANGE_DIRECTION || state == Player_State::TACKLE;
}

} // namespace

Body& Sphere::body() const {
    return object().get<Body>();
}

void Sphere::consumePass() {
    pressTouchPassButton = false;
    passKeyUsed_ = true;
    bPassButton = false;
}

void Sphere::onStart() {
    players = tagged(scene(), eleven_tag::homePlayer);
    oponents = tagged(scene(), eleven_tag::awayPlayer);
    for (const auto& [list, scripts] : {std::pair{&players, &homeScripts_}, std::pair{&oponents, &awayScripts_}}) {
        scripts->clear();
        for (const Ref<Object>& player : *list) {
            scripts->push_back(&player->get<Player_Script>());
        }
    }
    if (Object* found = scene().findByTag(eleven_tag::joystick)) {
        joystick = found->find<ui::Joystick>();
    }
    if (Object* found = scene().findByTag(eleven_tag::referee)) {
        inGame = found->find<InGameState_Script>();
    }
    blobPlayerSelected = scene().findByTag(eleven_tag::marker);
}

void Sphere::gatherInput() {
    if (clock().scale() == 0) {
        // The match stands still under a question or at full time: it hears nothing, and a pass key held through
        // it is spent.
        fVertical = fHorizontal = 0;
        bPassButton = bShootButton = bShootButtonFinished = false;
        pressTouchPassButton = pressTouchShootButtonEnded = false;
        passKeyUsed_ = input().held(passKey);
        timeShootButtonPressed = 0;
        return;
    }
    fVertical = input().axis("Vertical");
    fHorizontal = input().axis("Horizontal");
    if (joystick) {
        fVertical += joystick->position().y;
        fHorizontal += joystick->position().x;
    }
    // The key counts while it is held, and a hold acts once: whatever uses it spends it until the key is let go
    // or pressed anew. A press made while nothing could use it is gone when the key comes up, so it never fires
    // later as a surprise; however short a tap is, the key is held for a whole frame.
    if (!input().held(passKey) || input().pressed(passKey)) {
        passKeyUsed_ = false;
    }
    // A finger lifted from a picture acts in the frame that sees it, or not at all, as a key does.
    bPassButton = (input().held(passKey) && !passKeyUsed_) || std::exchange(pressTouchPassButton, false);
    bShootButton = input().held(shootKey) || pressTouchShootButton;
    // A shot is let go in this frame or not at all: one let go while nobody could shoot (the kick-off, a restart,
    // a team-mate with the ball) is not kept for whoever gets the ball next.
    bShootButtonFinished = input().released(shootKey) || std::exchange(pressTouchShootButtonEnded, false);
    timeShootButtonPressed = bShootButton ? timeShootButtonPressed + clock().delta() : 0;
}

void Sphere::onUpdate() {
    dribble();
    if (Object* marker = blobPlayerSelected.get(); marker && inGame) {
        // Out of play nobody is under the player's control, so the marker does not stand about where it was left.
        marker->setShown(inGame->state == InGameState::PLAYING);
    }
    if (inGame && inGame->state == InGameState::PLAYING) {
        ActivateNearestPlayer();
        if (!owner || owner->hasTag(eleven_tag::homePlayer)) {
            ActivateNearestOponent();
        }
    }
}

void Sphere::dribble() {
    Object* holder = owner.get();
    Object& ball = object();
    // A ball that something else has moved away from his feet since the latest frame is no longer his.
    if (holder && keptAt_ && glm::length(ball.position() - *keptAt_) > movedAway) {
        owner = nullptr;
        holder = nullptr;
    }
    keptAt_.reset();
    if (!holder) {
        return;
    }
    const auto* script = holder->find<Player_Script>();
    if (script && script->state == Player_State::KICK_OFFER) {
        return; // the kick-off's ball stays on the spot, where the referee puts it, until he passes
    }
    ball.setPosition(holder->position() + holder->forward() * ahead + holder->up() / aboveShare);
    keptAt_ = ball.position();
    float speed = script ? glm::length(script->actualVelocityPlayer) : 0;
    if (fVertical == 0 && fHorizontal == 0 && holder->hasTag(eleven_tag::homePlayer)) {
        body().setAngularVelocity(Vec3{0});
        speed = 0;
    }
    if (speed > 0) {
        ball.setRotation(rotationAbout(holder->right(), speed * spinPerUnit) * ball.rotation());
    }
}

float Sphere::distanceTo(const Object& player) const {
    return glm::length(steering::local(object(), player.position()));
}

void Sphere::ActivateNearestPlayer() {
    Ref<Object> candidate;
    float best = homeSearch;
    for (std::size_t i = 0; i < players.size(); ++i) {
        if (!players[i] || homeScripts_[i]->temporallyUnselectable) {
            continue;
        }
        if (const float distance = distanceTo(*players[i]); distance < best) {
            best = distance;
            candidate = players[i];
        }
    }
    timeToSelectAgain += clock().delta();
    if (timeToSelectAgain > selectEvery) {
        inputPlayer = candidate;
        lastCandidatePlayer = candidate;
        timeToSelectAgain = 0;
    }
    if (!inputPlayer || !lastCandidatePlayer) {
        return;
    }
    if (Object* marker = blobPlayerSelected.get()) {
        marker->setPosition(lastCandidatePlayer->position() + Vec3{0, markerLift, 0});
        // Along the pitch as the camera shows it, as the controlled player steers.
        const Object& view = inGame ? inGame->object() : object();
        Vec3 way = view.right() * fHorizontal + view.forward() * fVertical;
        way.y = 0;
        if (glm::length(way) > 0) {
            marker->setRotation(lookRotation(way));
        }
    }
    auto& controlled = inputPlayer->get<Player_Script>();
    if (!busy(controlled.state)) {
        controlled.state = Player_State::CONTROLLING;
    }
}

void Sphere::ActivateNearestOponent() {
    Player_Script* chaser = nullptr;
    float best = awaySearch;
    for (std::size_t i = 0; i < oponents.size(); ++i) {
        Player_Script* script = oponents[i] ? awayScripts_[i] : nullptr;
        if (!script || script->temporallyUnselectable) {
            continue;
        }
        script->state = Player_State::MOVE_AUTOMATIC;
        if (const float distance = distanceTo(*oponents[i]); distance < best) {
            best = distance;
            chaser = script;
        }
    }
    if (chaser) {
        chaser->state = Player_State::STOLE_BALL;
    }
}

void Sphere::onLateUpdate() {
    if (Object* shadow = shadowBall.get()) {
        const Vec3 at = object().position();
        shadow->setPosition({at.x, shadowHeight, at.z});
        shadow->setRotation(noRotation);
    }
}

void BallInput::onUpdate() {
    if (sphere) {
        sphere->gatherInput();
    }
}

void Pass_Script::onUpdate() {
    const auto* picture = object().find<ui::ScreenPicture>();
    if (!sphere || !picture) {
        return;
    }
    // The mouse too, so that the pictures answer a click on a computer.
    // Any finger lifted from it counts, whichever other fingers rest elsewhere, so that no lift is lost.
    const auto touches = input().pointers();
    if (!touches.empty()) {
        sphere->pressTouchPassButton = std::ranges::any_of(touches, [picture](const Touch& touch) {
            return touch.phase == Touch::Phase::ended && picture->hitTest(touch.position);
        });
    }
}

void Shoot_Script::onUpdate() {
    const auto* picture = object().find<ui::ScreenPicture>();
    if (!sphere || !picture) {
        return;
    }
    const auto touches = input().pointers();
    if (touches.empty()) {
        return;
    }
    // A finger on the joystick, wherever it comes in the list, neither lifts nor holds the shoot picture.
    const auto on = [picture, touches](Touch::Phase phase) {
        return std::ranges::any_of(
            touches, [&](const Touch& touch) { return touch.phase == phase && picture->hitTest(touch.position); });
    };
    sphere->pressTouchShootButton = on(Touch::Phase::stationary);
    sphere->pressTouchShootButtonEnded = sphere->pressTouchShootButtonEnded || on(Touch::Phase::ended);
}

} // namespace chaman
