#include "platform/ui/scroll_list.h"

#include "platform/scene/clock.h"

#include <algorithm>
#include <cmath>

namespace chaman::ui {

namespace {
/// Of the speed that a let-go list keeps each second.
constexpr float glideKept = 0.02F;
/// Units a second below which a glide stops.
constexpr float slowest = 5;
/// How much of a new finger movement goes into the speed that a let-go list glides on.
constexpr float speedFollows = 0.5F;
} // namespace

void ScrollList::onAttach() {
    auto& window = object().get<Frame>();
    window.clips = true;
    windowSize_ = window.rect.size;
    contentSize_ = glm::max(contentSize_, windowSize_);
    // A wide list begins at its right end, where a Persian reader begins.
    const float left = sideways() ? windowSize_.x - contentSize_.x : 0;
    Object& content = object().addChild("content");
    content_ = content.add<Frame>(Rect{{left, 0}, contentSize_});
}

float ScrollList::range() const {
    return sideways() ? contentSize_.x - windowSize_.x : contentSize_.y - windowSize_.y;
}

bool ScrollList::sideways() const {
    return contentSize_.x - windowSize_.x > contentSize_.y - windowSize_.y;
}

void ScrollList::scrollTo(float offset) {
    offset_ = std::clamp(offset, 0.0F, range());
    content_->shift = sideways() ? Vec2{offset_, 0} : Vec2{0, -offset_};
}

void ScrollList::reveal(const Object& item) {
    const Span span = spanOf(item);
    if (span.start < offset_) {
        scrollTo(span.start);
    } else if (span.end > offset_ + windowLength()) {
        scrollTo(std::min(span.end - windowLength(), span.start));
    }
}

void ScrollList::centreOn(const Object& item) {
    const Span span = spanOf(item);
    scrollTo((span.start + span.end - windowLength()) / 2);
}

void ScrollList::drag(Vec2 movement) {
    // The content follows the finger; on a wide list the start is at the right, so moving right goes on.
    scrollTo(offset_ + (sideways() ? movement.x : -movement.y));
}

void ScrollList::onUpdate() {
    if (finger_ || speed_ == 0) {
        return;
    }
    // Unscaled, so that a list scrolls on under a paused game.
    const float before = offset_;
    scrollTo(offset_ + speed_ * Clock::frameLength);
    speed_ *= std::pow(glideKept, Clock::frameLength);
    if (std::abs(speed_) < slowest || offset_ == before) {
        speed_ = 0;
    }
}

void ScrollList::onPointerDown(const Pointer& pointer) {
    finger_ = pointer.position;
    speed_ = 0;
}

void ScrollList::onPointerMove(const Pointer& pointer) {
    if (!finger_) {
        return;
    }
    const float before = offset_;
    drag(pointer.position - *finger_);
    finger_ = pointer.position;
    speed_ += ((offset_ - before) / Clock::frameLength - speed_) * speedFollows;
}

void ScrollList::onPointerUp(const Pointer& pointer) {
    if (finger_ && pointer.position != *finger_) {
        onPointerMove(pointer);
    }
    finger_.reset();
}

void ScrollList::onPointerCancel() {
    finger_.reset();
    speed_ = 0;
}

ScrollList::Span ScrollList::spanOf(const Object& item) const {
    Vec2 topLeft{0};
    Vec2 size = sizeOf(item);
    for (const Object* each = &item; each && each != &content(); each = each->parent()) {
        if (const auto* frame = each->find<Frame>()) {
            topLeft += frame->rect.topLeft + frame->shift;
        }
    }
    if (sideways()) {
        return {contentSize_.x - topLeft.x - size.x, contentSize_.x - topLeft.x};
    }
    return {topLeft.y, topLeft.y + size.y};
}

float ScrollList::windowLength() const {
    return sideways() ? windowSize_.x : windowSize_.y;
}

} // namespace chaman::ui
