#include "eleven/camera_script.h"

#include "eleven/in_game_state.h"
#include "eleven/sphere.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/letterbox.h"
#include "platform/input/input.h"
#include "platform/ui/screen_picture.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace chaman {

void Camera_Script::onLateUpdate() {
    const auto* referee = object().find<InGameState_Script>();
    if (!referee || !target) {
        return;
    }
    if (referee->atHalfTime()) {
        // The break shows both sides in their places, from where the second half's kick-off is watched.
        clear_ = Vec3{0};
        shownClear_ = Vec3{0};
        const Vec3 at = object().position();
        object().setPosition(at + (target->position() + targetOffsetPos - at) * breakClosing);
        object().lookAt(target->position());
        return;
    }
    const InGameState state = referee->state;
    // The ball that went out over a sideline is followed too, so that the taker is near when he is chosen.
    if (state == InGameState::PLAYING || state == InGameState::PREPARE_TO_KICK_OFF || state == InGameState::THROW_IN ||
        state == InGameState::GOAL_KICK_RUNNING || state == InGameState::GOAL_KICK_KICKING) {
        follow();
    }
    const bool throwIn = state == InGameState::THROW_IN_CHASING || state == InGameState::THROW_IN_DOING;
    if (throwIn && referee->candidateToThrowIn) {
        // From behind the taker and above him, looking where he throws: him large, and the team-mates before him.
        const Object& taker = *referee->candidateToThrowIn;
        Vec3 ahead = taker.forward();
        ahead.y = 0;
        const Vec3 wanted = taker.position() - ahead * throwInBehind + Vec3{0, throwInAbove, 0};
        oldPos = object().position();
        object().setPosition(oldPos + (wanted - oldPos) * throwInClosing);
        object().lookAt(taker.position() + ahead * throwInLook);
    }
    const bool cornerView = state == InGameState::CORNER_CHASING || state == InGameState::CORNER_DOING;
    if (cornerView && referee->candidateToThrowIn) {
        const Object& taker = *referee->candidateToThrowIn;
        object().setPosition(taker.position() - taker.forward() * cornerBehind + taker.up() * cornerAbove);
        // While the player aims, the view looks where the ball will come down; else at the play.
        const std::optional<Vec3> landing = referee->restartLanding();
        object().lookAt(landing ? *landing : target->position());
    }
}

void Camera_Script::follow() {
    oldPos = object().position();
    if (oldPos != placed_) {
        // A view from behind a taker, or the break's, stood the camera elsewhere: the follow goes on from there.
        follow_ = oldPos - shownClear_;
    }
    follow_ += (target->position() + targetOffsetPos - follow_) * closing;
    const auto standAside = [this](Vec3 by) {
        object().setPosition(follow_ + by);
        object().lookAt(target->position() + by);
    };
    // Where the view must stand to keep the play clear of the controls is worked out from where it had to stand
    // before.
    standAside(clear_);
    keepClearOfControls();
    const int needed = showing();
    // The view eases there rather than jumps: a picture that shakes is as hard to follow as one that hides the play.
    Vec3 step = (clear_ - shownClear_) * easing;
    if (glm::length(step) > easeStep) {
        step *= easeStep / glm::length(step);
    }
    // Where easing would leave under the controls what the view keeps clear, it goes farther at once, but no
    // farther than it must.
    const Vec3 way = clear_ - shownClear_;
    while (glm::length(step) < glm::length(way)) {
        standAside(shownClear_ + step);
        if (showing() >= needed) {
            break;
        }
        step = glm::length(step) * 2 < glm::length(way) ? step * 2.0F : way;
    }
    shownClear_ += step;
    standAside(shownClear_);
    placed_ = object().position();
}

int Camera_Script::showing() const {
    if (shown_.empty() || !object().find<Camera>()) {
        return 0;
    }
    const std::vector<Vec3> points = watched();
    // A goal that comes near the ball may come into the picture over a moment; the one a shot is wound up at, and
    // its ring, show at once.
    const bool aiming = shotAim && shotAim->shown();
    int shows = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const bool goal = i >= goalsFrom_ && i < mustShow_;
        const bool whole = i == 0 || goal;
        if ((aiming || !goal) && !under(points[i], Vec3{0}, whole, true)) {
            shows += i < mustShow_ ? mustWeight : 1;
        }
    }
    return shows;
}

std::vector<Vec3> Camera_Script::watched() const {
    std::vector<Vec3> points;
    if (!ball) {
        return points;
    }
    const Vec3 at = ball->position();
    points.push_back(at);
    const auto figure = [&points](const Object& man) {
        points.push_back(man.position());
        points.push_back(man.position() + Vec3{0, figureHeight, 0});
    };
    const Sphere* sphere = ball->find<Sphere>();
    const Object* steered = sphere ? sphere->inputPlayer.get() : nullptr;
    if (steered) {
        figure(*steered);
    }
    goalsFrom_ = points.size();
    addShotAndGoals(points, at);
    mustShow_ = points.size();
    std::vector<std::pair<float, const Object*>> near;
    for (const Ref<Object>& man : figures) {
        const float distance = man ? glm::length(man->position() - at) : figureReach;
        if (distance < figureReach && man.get() != steered) {
            near.emplace_back(distance, man.get());
        }
    }
    std::ranges::sort(near, {}, &std::pair<float, const Object*>::first);
    for (const auto& [distance, man] : near) {
        figure(*man);
    }
    // Last, the keepers wherever they stand, and the goal of the half the ball is in: the player keeps an eye on his
    // own goal while the other side comes at it.
    farFrom_ = points.size();
    for (const Ref<Object>& keeper : keepers) {
        if (keeper && glm::length(keeper->position() - at) >= figureReach) {
            figure(*keeper);
        }
    }
    for (const Vec3& goal : goalPoints) {
        if (goal.z * at.z > 0 && std::abs(goal.z - at.z) >= goalReach) {
            points.push_back(goal);
        }
    }
    return points;
}

void Camera_Script::addShotAndGoals(std::vector<Vec3>& points, Vec3 at) const {
    const bool aiming = shotAim && shotAim->shown();
    if (aiming) {
        // The ring whole, both its ends along the pitch, not only its middle.
        for (const float end : {-shotAimHalf, shotAimHalf}) {
            points.push_back(shotAim->position() + Vec3{0, 0, end});
        }
    }
    for (const Vec3& goal : goalPoints) {
        // The goal a shot is aimed at shows whole however far out it is wound up: the ring is seen in its mouth.
        const bool aimedAt = aiming && goal.z * shotAim->position().z > 0;
        if (aimedAt || std::abs(goal.z - at.z) < goalReach) {
            points.push_back(goal);
        }
    }
}

bool Camera_Script::under(Vec3 point, Vec3 slide, bool whole, bool bare) const {
    // Sliding the view along a line moves what it sees the other way.
    const Vec3 seen = object().find<Camera>()->toScreen(point - slide);
    // In a window of another shape than the picture's, the bands beside or above it show nothing.
    const Letterbox picture = Letterbox::in(input().screenSize());
    const Vec2 from = picture.origin;
    const Vec2 to = picture.origin + picture.size;
    if (whole && (seen.z <= 0 || seen.x < from.x || seen.y < from.y || seen.x > to.x || seen.y > to.y)) {
        return true; // off the picture is as unseen as under a control
    }
    // Bare, without the margin round them that the view keeps clear where it can.
    const float margin = bare ? clearMargin : 0;
    return seen.z > 0 && std::ranges::any_of(shown_, [&seen, margin](const ui::PixelRect& around) {
               return ui::PixelRect{around.corner + Vec2{margin}, around.size - Vec2{2 * margin}}.contains(
                   {seen.x, seen.y});
           });
}

std::optional<Vec3> Camera_Script::pastCover(Vec3 point, Vec3 slide, bool sideways, bool outward) const {
    const Camera* lens = object().find<Camera>();
    const Vec3 moved = point - slide;
    const Vec3 seen = lens->toScreen(moved);
    const auto cover = std::ranges::find_if(shown_, [&seen](const ui::PixelRect& around) {
        return seen.z > 0 && around.contains({seen.x, seen.y});
    });
    if (cover == shown_.end()) {
        return std::nullopt;
    }
    // Out past the cover's edge towards the middle of the screen, or over its top.
    const float middle = input().screenSize().x / 2;
    const Vec3 along = sideways ? object().right() : object().up();
    // How many pixels the point moves for a unit that the view slides along that way.
    const Vec3 step = lens->toScreen(moved - along);
    const float perUnit = sideways ? seen.x - step.x : seen.y - step.y;
    if (std::abs(perUnit) < 1e-3F) {
        return std::nullopt;
    }
    // Or, for what need not show, out past the edge towards the edge of the picture, or under its bottom.
    const bool towardsRight = (cover->centre().x < middle) != outward;
    const float pixels = sideways ? (towardsRight ? cover->corner.x + cover->size.x : cover->corner.x) - seen.x
                                  : (outward ? cover->corner.y : cover->corner.y + cover->size.y) - seen.y;
    // A pixel more, so that the point ends outside the cover and not on its edge.
    return along * (-(pixels + std::copysign(1.0F, pixels)) / perUnit);
}

std::optional<Vec3> Camera_Script::intoPicture(Vec3 point, bool sideways) const {
    const Camera* lens = object().find<Camera>();
    const Vec3 seen = lens->toScreen(point);
    if (seen.z <= 0) {
        return std::nullopt;
    }
    const Vec3 along = sideways ? object().right() : object().up();
    const Vec3 step = lens->toScreen(point - along);
    const float perUnit = sideways ? seen.x - step.x : seen.y - step.y;
    if (std::abs(perUnit) < 1e-3F) {
        return std::nullopt;
    }
    // As far in from the edge as a slide keeps the ball, below the score board at the top.
    const Letterbox picture = Letterbox::in(input().screenSize());
    const float at = sideways ? seen.x - picture.origin.x : seen.y - picture.origin.y;
    const float size = sideways ? picture.size.x : picture.size.y;
    const float low = size * ballInset;
    const float high = size * (1 - (sideways ? ballInset : boardInset));
    const float pixels = at < low ? low - at : (at > high ? high - at : 0);
    if (pixels == 0) {
        return std::nullopt;
    }
    return along * (-(pixels + std::copysign(1.0F, pixels)) / perUnit);
}

std::optional<Vec3> Camera_Script::slideFor(const Seen& point, const std::vector<Seen>& clear, bool isBall) const {
    const auto fits = [&](Vec3 slide) {
        return underTheRoofs(object().position() + slide) && !under(point.at, slide, point.whole) &&
               (isBall || ballKeptInView(slide)) &&
               std::ranges::none_of(clear, [&](const Seen& other) { return under(other.at, slide, other.whole); });
    };
    std::optional<Vec3> best;
    float shortest = 0;
    for (const auto& [sideways, outward] : {std::pair{true, false}, {false, false}, {true, true}, {false, true}}) {
        if (outward && !point.mayLeave) {
            continue;
        }
        // Past one cover it may lie under the next one of a group, such as the two buttons: past that one too.
        Vec3 slide{0};
        for (int cover = 0; cover < 3; ++cover) {
            const std::optional<Vec3> more = pastCover(point.at, slide, sideways, outward);
            if (!more) {
                break;
            }
            slide += *more;
        }
        if (slide == Vec3{0} && point.whole) {
            // Under no control but off the picture, as a ball struck past the view is.
            slide = intoPicture(point.at, sideways).value_or(Vec3{0});
        }
        if (slide != Vec3{0} && fits(slide) && (!best || glm::length(slide) < shortest)) {
            best = slide;
            shortest = glm::length(slide);
        }
    }
    if (best) {
        return best;
    }
    // Play near both corners at once, or a goal off the edge of the picture: the view stands back until the point
    // shows clear with all the rest.
    for (int step = 1; step <= backSteps; ++step) {
        const Vec3 slide = object().forward() * (-backStep * static_cast<float>(step));
        if (fits(slide)) {
            return slide;
        }
    }
    return std::nullopt;
}

bool Camera_Script::underTheRoofs(Vec3 at) const {
    const bool overStands = std::abs(at.x) > openSky.x || std::abs(at.z) > openSky.y;
    return !overStands || at.y <= ceiling;
}

bool Camera_Script::ballKeptInView(Vec3 slide) const {
    if (!ball) {
        return true;
    }
    const Vec3 seen = object().find<Camera>()->toScreen(ball->position() - slide);
    const Letterbox picture = Letterbox::in(input().screenSize());
    const Vec2 at = Vec2{seen} - picture.origin;
    const Vec2 size = picture.size;
    return seen.z > 0 && at.x > size.x * ballInset && at.x < size.x * (1 - ballInset) && at.y > size.y * ballInset &&
           at.y < size.y * (1 - boardInset);
}

void Camera_Script::slide(Vec3 by) {
    object().setPosition(object().position() + by);
    clear_ += by;
}

void Camera_Script::keepClearOfControls() {
    // The on-screen stick and buttons, and the note over the stick, lie over the bottom corners: play under them is
    // play the player cannot see, so the whole view slides sideways or up until it is clear, and drifts back as far
    // as it may. The ball comes first, then the man the player steers, then what lies nearest the ball; never so far
    // that the ball would leave the picture: the view follows the ball.
    shown_.clear();
    const auto add = [this](const ui::PixelRect& rect) {
        shown_.push_back({rect.corner - Vec2{clearMargin}, rect.size + Vec2{2 * clearMargin}});
    };
    for (const Ref<ui::ScreenPicture>& control : controls) {
        if (control && control->object().shown()) {
            add(control->rect);
        }
    }
    for (const Cover& note : notes) {
        if (note.shown && note.shown->shown()) {
            add(note.rect);
        }
    }
    if (!object().find<Camera>() || shown_.empty()) {
        return;
    }
    const std::vector<Vec3> points = watched();
    // The ball and the goalmouth near it must also lie within the picture.
    // A keeper far from the ball, or the far goal, may rather go off the picture than stay under a control.
    const auto seen = [&](std::size_t i) {
        return Seen{points[i], i == 0 || (i >= goalsFrom_ && i < mustShow_), i >= farFrom_};
    };
    const Vec3 back = clear_ * -clearRelax;
    bool backHides = false;
    for (std::size_t i = 0; i < points.size(); ++i) {
        backHides = backHides || (!under(points[i], Vec3{0}, seen(i).whole) && under(points[i], back, seen(i).whole));
    }
    if (!backHides) {
        slide(back);
    }
    std::vector<Seen> clear;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (under(points[i], Vec3{0}, seen(i).whole)) {
            if (const std::optional<Vec3> away = slideFor(seen(i), clear, i == 0)) {
                slide(*away);
            }
        }
        if (!under(points[i], Vec3{0}, seen(i).whole)) {
            clear.push_back(seen(i));
        }
    }
}

void Sombra_Script::onLateUpdate() {
    // Only a man who turned moves his shadow: one who stands keeps it where it lies.
    const Quat flat = euler({-90, 0, 0});
    if (1 - std::abs(glm::dot(flat, object().rotation())) > 1e-7F) {
        object().setRotation(flat);
    }
}

} // namespace chaman
