/*
 * Turns pointers into a two-axis output, a held state and a tap count. Each update first releases
 * a joystick whose finger is gone, then lets fingers take it and move it, and applies the dead
 * zone last. A touch pad computes position_ directly from the finger, while a knob moves its
 * picture and reads the output off where the picture ended up. The shared Joysticks list lets the
 * one that takes a finger make the others let go of it.
 */
#include "platform/ui/joystick.h"

#include "platform/input/input.h"
#include "platform/scene/game.h"
#include "platform/scene/log.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"

#include <algorithm>
#include <stdexcept>

namespace chaman::ui {

bool Joystick::collect() {
    auto& joysticks = game().state<Joysticks>();
    if (joysticks.enumerated) {
        return true;
    }
    try {
        std::vector<Ref<Joystick>> found;
        for (Object* tagged : scene().findAllByTag(joysticksTag)) {
            auto* joystick = tagged->find<Joystick>();
            if (!joystick) {
                throw std::runtime_error("Joystick object found without a suitable Joystick component.");
            }
            found.emplace_back(*joystick);
        }
        // Stored only once the whole search has succeeded; after a failure `enumerated` stays
        // false, so the next joystick created searches again.
        joysticks.list = std::move(found);
        joysticks.enumerated = true;
        return true;
    } catch (const std::exception& failure) {
        log().write(std::string("Error collecting Joystick objects: ") + failure.what());
        return false;
    }
}

void Joystick::onCreate() {
    gui_ = object().find<ScreenPicture>();
    if (!gui_ || !gui_->picture) {
        log().write("Joystick object requires a valid texture!");
        object().hide();
        return;
    }
    if (!collect()) {
        return;
    }
    placeAtRest();
}

// The object's local x and y are fractions of the screen: 0.5 on a screen 1000 pixels wide moves
// the corner 500. They are zeroed once added, so that a later call from placeAt() does not shift
// the picture again.
void Joystick::placeAtRest() {
    PixelRect rect = gui_->rect;
    const Vec2 screen = input().screenSize();
    const Vec3 place = object().localPosition();
    rect.corner += Vec2{place.x * screen.x, place.y * screen.y};
    object().setLocalPosition({0, 0, place.z});
    gui_->rect = rect;
    defaultRect_ = rect;
    if (settings_.touchPad) {
        touchZone_ = rect;
    } else {
        // A 100-pixel square knob resting with its corner at 50 may move that corner from 0 to 100
        // on each axis.
        guiTouchOffset_ = rect.size / 2.0F;
        guiCenter_ = rect.corner + guiTouchOffset_;
        guiBoundary_ = {rect.corner - guiTouchOffset_, rect.corner + guiTouchOffset_};
    }
}

void Joystick::onDestroy() {
    auto& joysticks = game().state<Joysticks>();
    std::erase_if(joysticks.list, [this](const Ref<Joystick>& entry) { return !entry || entry.get() == this; });
    if (joysticks.list.empty()) {
        joysticks.enumerated = false;
    }
}

void Joystick::setAlpha(float alpha) {
    if (gui_) {
        gui_->color = gui_->color.withAlpha(alpha);
    }
}

void Joystick::placeAt(const PixelRect& rect) {
    // Must come before the new rectangle is set, because it puts the old resting one back.
    restart();
    if (gui_) {
        gui_->rect = rect;
        placeAtRest();
    }
}

void Joystick::restart() {
    if (gui_) {
        gui_->rect = defaultRect_;
    }
    lastFingerId_ = noFinger;
    position_ = Vec2{0};
    fingerDownPos_ = Vec2{0};
    if (settings_.touchPad && settings_.fadeGUI) {
        setAlpha(releasedAlpha);
    }
}

void Joystick::latchedFinger(int fingerId) {
    if (lastFingerId_ == fingerId) {
        restart();
    }
}

bool Joystick::mayTake(const Touch& touch) const {
    // A finger that came down on a button, or on a panel's shade, is theirs alone.
    if (scene().canvas().holds(touch.id)) {
        return false;
    }
    if (settings_.touchPad) {
        return touchZone_.contains(touch.position) || gui_->hitTest(touch.position);
    }
    // The size test matters because contains() counts the edges, so an empty reach would still
    // take a finger exactly on its corner.
    return gui_->hitTest(touch.position) || (reach_.size.x > 0 && reach_.contains(touch.position));
}

void Joystick::take(const Touch& touch) {
    if (settings_.touchPad) {
        if (settings_.fadeGUI) {
            setAlpha(heldAlpha);
        }
        fingerDownPos_ = touch.position;
    }
    lastFingerId_ = touch.id;
    // The window runs from the first tap and later taps don't extend it; the next one after it
    // closes starts again at 1.
    if (tapTimeWindow_ > 0) {
        ++tapCount_;
    } else {
        tapCount_ = 1;
        tapTimeWindow_ = tapTimeDelta;
    }
    for (const Ref<Joystick>& other : game().state<Joysticks>().list) {
        if (other && other.get() != this) {
            other->latchedFinger(touch.id);
        }
    }
}

void Joystick::follow(const Touch& touch) {
    tapCount_ = std::max(tapCount_, touch.tapCount);
    if (settings_.touchPad) {
        const Vec2 half = touchZone_.size / 2.0F;
        // On a pad 200 pixels wide, a finger 50 to the right of where it landed gives 0.5, and 100
        // or more gives 1.
        position_ = glm::clamp((touch.position - fingerDownPos_) / half, Vec2{-1}, Vec2{1});
    } else {
        // Puts the knob's centre under the finger, then holds its corner inside the boundary.
        const Vec2 target = touch.position - guiTouchOffset_;
        gui_->rect.corner = glm::clamp(target, guiBoundary_.min, guiBoundary_.max);
    }
    if (touch.phase == Touch::Phase::ended) {
        restart();
    }
}

// A 100-pixel knob moved 25 to the right gives 25 / 50 = 0.5. A picture without width or height
// gives 0 on that axis instead of dividing by zero.
void Joystick::knobOutput() {
    const Vec2 offset = gui_->rect.corner + guiTouchOffset_ - guiCenter_;
    position_ = {guiTouchOffset_.x > 0 ? offset.x / guiTouchOffset_.x : 0,
                 guiTouchOffset_.y > 0 ? offset.y / guiTouchOffset_.y : 0};
}

void Joystick::applyDeadZone() {
    const auto zone = [this](float value, float dead) {
        if (std::abs(value) < dead) {
            return 0.0F;
        }
        if (!settings_.normalize) {
            return value;
        }
        const float sign = value < 0 ? -1.0F : 1.0F;
        // Stretches what lies beyond the dead zone back to the full range: with 0.2 dead, 0.6
        // becomes 0.4 / 0.8 = 0.5 and 1 stays 1. A dead zone of 1 would divide by zero.
        return sign * (std::abs(value) - dead) / (1 - dead);
    };
    position_.x = zone(position_.x, settings_.deadZone.x);
    position_.y = zone(position_.y, settings_.deadZone.y);
}

void Joystick::onUpdate() {
    if (!gui_) {
        return;
    }
    if (tapTimeWindow_ > 0) {
        tapTimeWindow_ -= clock().delta();
    } else {
        tapCount_ = 0;
    }
    // The mouse drags the knob as a finger does.
    const auto touches = input().pointers();
    // Catches a finger that vanished without an ended phase. It also holds on each update while
    // nothing is held, as no pointer has the id noFinger.
    if (std::ranges::none_of(touches, [this](const Touch& touch) { return touch.id == lastFingerId_; })) {
        restart();
    }
    for (const Touch& touch : touches) {
        if (mayTake(touch) && lastFingerId_ != touch.id) {
            take(touch);
        }
        if (lastFingerId_ == touch.id) {
            follow(touch);
        }
    }
    // Comes after any release or move, so that a knob just let go reads zero.
    if (!settings_.touchPad) {
        knobOutput();
    }
    applyDeadZone();
}

} // namespace chaman::ui
