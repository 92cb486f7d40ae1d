#pragma once

#include "platform/ui/control.h"
#include "platform/ui/frame.h"

namespace chaman::ui {

/// A window on something taller or wider than its frame. It scrolls by drag and wheel, and glides on when let go.
/// A wide list starts at its right end.
class ScrollList : public Control {
public:
    /// The content is never smaller than the frame.
    explicit ScrollList(Vec2 contentSize) : contentSize_(contentSize) {}

    /// The parent of the items.
    Object& content() const { return content_->object(); }

    /// How far it has scrolled from its start, and how far it can.
    float offset() const { return offset_; }
    float range() const;
    bool sideways() const;
    void scrollTo(float offset);
    /// Scrolls just far enough to show an item whole.
    void reveal(const Object& item);
    /// Scrolls an item as near to the middle as it goes.
    void centreOn(const Object& item);
    /// Moves the content with a finger that has moved so far on the screen.
    void drag(Vec2 movement);

    void onAttach() override;
    void onUpdate() override;
    void onPointerDown(const Pointer& pointer) override;
    void onPointerMove(const Pointer& pointer) override;
    void onPointerUp(const Pointer& pointer) override;
    void onPointerCancel() override;

private:
    // It scrolls a list to see what a finger could reach there, and back.
    friend class Canvas;

    struct Span {
        float start;
        float end;
    };

    /// Along the list, from its start.
    Span spanOf(const Object& item) const;
    float windowLength() const;

    Vec2 contentSize_;
    Vec2 windowSize_{0};
    Ref<Frame> content_;
    float offset_ = 0;
    float speed_ = 0;
    std::optional<Vec2> finger_;
};

} // namespace chaman::ui
