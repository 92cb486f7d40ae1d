/*
 * Runs a menu whose buttons are scene objects: a key, a touch or a mouse release is resolved to an
 * object, and actOn chooses the action by that object's name. Changing the avatar updates the
 * index and the store, and onUpdate then brings the picture into line with the index. canTap_
 * gates all input, so that a press is not taken while a button is still moving.
 */
#include "match/menu_controller.h"

#include "match/sfx.h"
#include "match/world_ray.h"
#include "platform/graphics/renderer.h"
#include "platform/input/input.h"
#include "platform/scene/clock.h"
#include "platform/scene/game.h"
#include "platform/scene/scene.h"
#include "platform/store/store.h"
#include "shared/scene_names.h"

#include <array>
#include <string_view>

namespace chaman {

void MenuController::onCreate() {
    // A pause sets the clock's scale to 0, so the menu puts normal time back for its own
    // animations.
    clock().setScale(1);
    clock().setStep(Clock::defaultStep);
    selectedAvatarIndex_ = 0;
    store().setInt("selectedAvatar", 0);
}

void MenuController::onUpdate() {
    if (canTap_) {
        checkTap();
    }
    // A negative index turns into a huge unsigned value and fails the bound check, so an empty
    // avatar list is never read.
    const auto index = static_cast<std::size_t>(selectedAvatarIndex_);
    if (PlayerAvatar && index < availableAvatars.size()) {
        if (Renderer* renderer = PlayerAvatar->findBelow<Renderer>()) {
            if (!(renderer->ownMaterial().texture == availableAvatars[index])) {
                renderer->ownMaterial().texture = availableAvatars[index];
            }
        }
    }
}

void MenuController::checkTap() {
    // The arrows turn the carousel as its buttons do, the right arrow by the button on the right, and Enter or
    // Space starts.
    static constexpr std::array<std::pair<Key, std::string_view>, 4> keys{{{Key::right, "Button-Prev"},
                                                                           {Key::left, "Button-Next"},
                                                                           {Key::enter, "Button-Start"},
                                                                           {Key::space, "Button-Start"}}};
    // The first pressed key whose button exists ends the check, and touches and mouse are then not
    // looked at.
    for (const auto& [key, name] : keys) {
        if (input().pressed(key)) {
            if (Object* button = scene().root().findDescendant(name)) {
                actOn(*button);
                return;
            }
        }
    }
    std::optional<Vec2> tappedAt;
    const auto touches = input().touches();
    // While there are touches the mouse is ignored, and only the first touch counts, at the moment
    // it lifts.
    if (!touches.empty()) {
        if (touches[0].phase == Touch::Phase::ended) {
            tappedAt = touches[0].position;
        }
    } else if (input().mouseReleased()) {
        tappedAt = input().mousePosition();
    }
    if (tappedAt) {
        if (Object* hit = objectUnder(scene(), *tappedAt)) {
            actOn(*hit);
        }
    }
}

void MenuController::actOn(Object& button) {
    const std::string& name = button.name();
    if (name == "Button-Next" || name == "Button-Prev") {
        playSfx(object(), tapSfx);
        canTap_ = false;
        changeAvatar(name == "Button-Next" ? 1 : -1);
        run(animateButton(button));
        // animateButton reopens input only if the button reached full size; this timer does so in
        // either case.
        after(carouselPause, [this] { canTap_ = true; });
    } else if (name == "Button-Start") {
        playSfx(object(), tapSfx);
        canTap_ = false;
        run(animateButton(button));
        after(startPause, [this] { game().requestScene(scene_name::match); });
    } else if (name == "Button-Options") {
        playSfx(object(), tapSfx);
        run(animateButton(button));
    }
}

void MenuController::changeAvatar(int by) {
    const int count = static_cast<int>(availableAvatars.size());
    selectedAvatarIndex_ += by;
    // The equality test is enough because steps are one at a time: with 3 avatars, 2 + 1 wraps to
    // 0 and 0 - 1 wraps to 2.
    if (selectedAvatarIndex_ == count) {
        selectedAvatarIndex_ = 0;
    }
    if (selectedAvatarIndex_ < 0) {
        selectedAvatarIndex_ = count - 1;
    }
    store().setInt("selectedAvatar", selectedAvatarIndex_);
}

Sequence MenuController::animateButton(Ref<Object> button) {
    canTap_ = false;
    // The current scale is taken as the resting size, so a run begun in the middle of another
    // would make the button grow for good.
    const Vec3 s = button->localScale();
    const Vec3 e = s * pressGrowth;
    for (float t = 0; t <= 1;) {
        t += clock().delta() * buttonAnimationSpeed;
        button->setLocalScale({smoothStep(s.x, e.x, t), smoothStep(s.y, e.y, t), s.z});
        co_await nextFrame();
    }
    // Each half lasts about 1 / 9 s, so the whole bounce takes some 0.22 s, just under
    // carouselPause.
    if (button->localScale().x >= e.x) {
        for (float r = 0; r <= 1;) {
            r += clock().delta() * buttonAnimationSpeed;
            button->setLocalScale({smoothStep(e.x, s.x, r), smoothStep(e.y, s.y, r), s.z});
            co_await nextFrame();
        }
        canTap_ = true;
    }
}

} // namespace chaman
