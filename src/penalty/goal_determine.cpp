/*
 * Follows the ball from the shot until one verdict is reached, then raises EventFinishShoot with
 * it. The shot event arms the check, and onUpdate compares the ball with the marker points of the
 * goal, where z grows towards the goal. A ball inside the mouth is a goal at once, while three
 * timers end the other shots. Poles report ball hits as they happen, and the last one reported
 * names the area of a goal that follows.
 */
#include "penalty/goal_determine.h"

#include "penalty/goal_keeper.h"
#include "penalty/shoot.h"
#include "penalty/sound_manager.h"
#include "platform/graphics/renderer.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/scene/clock.h"
#include "platform/scene/game.h"
#include "platform/scene/object.h"

#include <cmath>

namespace chaman {

namespace {
// These compare with squared speed, which saves a square root: 0.3 is about 0.55 units a second
// and 2 about 1.41.
constexpr float slowSquared = 0.3F;
constexpr float fastSquared = 2;
constexpr float slowBand = 4;
constexpr float fastBand = 10;
constexpr float flashAlpha = 50.0F / 255;
constexpr Vec3 iconStart{0.6F, 0.6F, 1};
constexpr Vec3 iconEnd{0.9F, 0.9F, 1};
} // namespace

GoalDetermine::Shared& GoalDetermine::shared(Game& game) {
    return game.state<Shared>();
}

void GoalDetermine::onCreate() {
    shared(game()).share = this;
    if (s._goalSuccessIcon) {
        s._goalSuccessIcon->hide();
    }
}

void GoalDetermine::onStart() {
    if (Shoot* shoot = Shoot::shared(game()).share.get(); shoot && shoot->_ball) {
        _ball = shoot->_ball->object();
    }
    Shoot::shared(game()).EventShoot.subscribe(*this, [this] { eventShoot(); });
}

void GoalDetermine::eventShoot() {
    // Everything left from the last shot goes, above all the pole hit, which would otherwise name
    // the area of the next goal.
    _count1 = _count2 = _count3 = 0;
    _goalCheck = true;
    _posCur = _posPrev = _ball ? _ball->position() : Vec3{0};
    _poleArea = Area::None;
}

void GoalDetermine::hitPole(Area poleArea, Vec3 contactPoint) {
    // Hits outside a running shot are ignored. Within one, a later hit replaces an earlier one.
    if (_goalCheck) {
        _contactPointWithPole = contactPoint;
        _poleArea = poleArea;
    }
}

void GoalDetermine::onUpdate() {
    if (!_goalCheck || !_ball) {
        return;
    }
    const float dt = clock().delta();
    _posPrev = _posCur;
    _posCur = _ball->position();
    const Vec3 p = _posCur;
    if (p.z >= s._pointDown->position().z) {
        // The bounds on x and y are strict, and the left point must have the smaller x. The back
        // point limits depth, so a ball that has flown past the net does not count.
        const bool inside = p.z <= s._pointBack->position().z && s._pointLeft->position().x < p.x &&
                            p.x < s._pointRight->position().x && 0 < p.y && p.y < s._pointUp->position().y;
        if (inside) {
            goal();
            return;
        }
        // Past the line but outside the mouth. This time adds up over the whole shot, and coming
        // back in front of the line does not clear it.
        _count1 += dt;
        if (_count1 > patience) {
            noGoal();
        }
        return;
    }
    // The ball rests or rolls back from the goal. One frame of forward movement clears this timer,
    // so only an unbroken second ends the shot.
    if (p.z <= _posPrev.z) {
        _count2 += dt;
        if (_count2 > patience) {
            noGoal();
        }
        return;
    }
    _count2 = 0;
    const Vec3 velocity = Shoot::shared(game()).share->_ball->velocity();
    const float speedSquared = glm::dot(velocity, velocity);
    // A faster ball may be further from the centre line before it counts as wide. At speed 1 the
    // square is 1 and the band 4, so x = 5 is wide; at speed 3 the band is 10 and the same x is
    // not. Below about 0.55 there is no band at all.
    _distance = speedSquared < slowSquared ? 0 : (speedSquared < fastSquared ? slowBand : fastBand);
    if (std::abs(p.x) <= _distance) {
        _count3 = 0;
        return;
    }
    // Outside the band, time counts only while the ball drifts further out or has almost stopped.
    // A ball curling back in starts the second anew.
    if (std::abs(p.x) > std::abs(_posPrev.x) || speedSquared < slowSquared) {
        _count3 += dt;
    } else {
        _count3 = 0;
        return;
    }
    if (_count3 > patience) {
        noGoal();
    }
}

Area GoalDetermine::classify(Vec3 point) const {
    const std::pair<const Ref<Renderer>*, Area> boxes[] = {{&s._areaTop, Area::Top},
                                                           {&s._areaLeft, Area::Left},
                                                           {&s._areaRight, Area::Right},
                                                           {&s._areaCornerLeft, Area::CornerLeft},
                                                           {&s._areaCornerRight, Area::CornerRight}};
    // The first box that holds the point wins, so where boxes overlap the order of the list
    // decides, with Top before the corners. A point in no box is Normal.
    for (const auto& [box, area] : boxes) {
        if (const Renderer* renderer = box->get(); renderer && renderer->bounds().contains(point)) {
            return area;
        }
    }
    return Area::Normal;
}

void GoalDetermine::goal() {
    _count1 = 0;
    // Disarmed before the event is raised, so a listener that arms the next shot does not have
    // that undone afterwards.
    _goalCheck = false;
    Area area = Area::Normal;
    Vec3 icon = _posCur;
    // A goal off the frame takes the pole's area and shows the icon at the contact point, not
    // where the ball went in.
    if (_poleArea == Area::None) {
        area = classify(_posCur);
    } else {
        area = _poleArea;
        icon = _contactPointWithPole;
    }
    setGoalSuccesIcon(area, icon);
    shared(game()).EventFinishShoot.raise(true, area);
}

void GoalDetermine::noGoal() {
    _goalCheck = false;
    shared(game()).EventFinishShoot.raise(false, Area::None);
}

void GoalDetermine::setTint(const MaterialPtr& material, float alpha) {
    if (material) {
        material->color.a = alpha;
    }
}

void GoalDetermine::setGoalSuccesIcon(Area area, Vec3 position) {
    Tweener& tweens = tweenerOf(object());
    if (Object* icon = s._goalSuccessIcon.get()) {
        icon->show();
        icon->setPosition(position);
        icon->setLocalScale(iconStart);
        // The callback holds its own reference and tests it, since the icon may be gone when the
        // second is over.
        tweens.scale(*icon, iconEnd, 1, Ease::linear, [icon = s._goalSuccessIcon] {
            if (icon) {
                icon->hide();
            }
        });
    }
    if (s._matCenter) {
        s._matCenter->texture = isHighScore(area) ? s._centerCritical : s._centerNormal;
    }
    setTint(s._iconTint, 0.5F);
    const auto onUpdateColor = [this](float value) { setTint(s._iconTint, value); };
    tweens.start({.from = 0.5F,
                  .to = 1,
                  .duration = 0.5F,
                  .ease = Ease::inCubic,
                  .onUpdate = onUpdateColor,
                  .onComplete = [this, onUpdateColor] {
                      // The fade out starts only when the fade in completes. The two halves of 0.5
                      // s together match the icon's one second of growth.
                      tweenerOf(object()).start(
                          {.from = 1, .to = 0, .duration = 0.5F, .ease = Ease::outCubic, .onUpdate = onUpdateColor});
                  }});
    flashingHighScoreAreas();
}

void GoalDetermine::showEffects(bool shown) {
    for (const Ref<Renderer>* effect :
         {&s._effectTop, &s._effectLeft, &s._effectRight, &s._effectCornerLeft, &s._effectCornerRight}) {
        if (Renderer* renderer = effect->get()) {
            renderer->setEnabled(shown);
        }
    }
}

void GoalDetermine::flashingHighScoreAreas() {
    showEffects(true);
    const auto tint = [this](float alpha) {
        for (const Ref<Renderer>* tinted : {&s._effectTop, &s._effectCornerLeft}) {
            if (Renderer* renderer = tinted->get()) {
                setTint(renderer->material(), alpha);
            }
        }
    };
    // Set at once because the tween waits half a second before it starts to fade; the effects are
    // hidden when it completes.
    tint(flashAlpha);
    tweenerOf(object()).start(
        {.from = flashAlpha, .to = 0, .duration = 1.5F, .delay = 0.5F, .onUpdate = tint, .onComplete = [this] {
             showEffects(false);
         }});
}

void Pole::onContact(const Contact& contact) {
    if (tagOf(contact.other) != "Ball") {
        return;
    }
    if (GoalDetermine* goal = GoalDetermine::shared(game()).share.get()) {
        goal->hitPole(_myPole, contact.point);
    }
    if (SoundManager* sound = SoundManager::shared(game()).share.get()) {
        sound->playSoundSFX(SOUND_NAME::Ball_Hit_Bar);
    }
    if (GoalKeeper* keeper = GoalKeeper::shared(game()).share.get()) {
        // Zero is a factor in GetHitWeight, so the hands stop reaching once the ball has come off
        // the frame. GoalKeeper::reset() sets it back to 1.
        keeper->_isTouchedTheBall = 0;
    }
}

} // namespace chaman
