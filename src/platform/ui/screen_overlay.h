#pragma once

#include "platform/color.h"
#include "platform/graphics/picture.h"
#include "platform/scene/object.h"

#include <functional>
#include <memory>
#include <vector>

namespace chaman::ui {

class Frame;
class Image;

/// Immediate-mode drawing over the world: once a frame, after the updates, it asks each pass to draw pictures in
/// screen rectangles, and shows just those until the next frame. It lies on an object that fills the screen and keeps
/// a few images below it for the pictures.
class ScreenOverlay : public Component {
public:
    using Pass = std::function<void(ScreenOverlay&)>;

    /// The pass runs every frame for as long as `owner` exists and runs.
    void addPass(const Component& owner, Pass pass);

    /// A rectangle in pixels with its corner at the top left. Only inside a pass.
    void draw(const Picture& picture, Vec2 topLeft, Vec2 size, Color color = white);
    /// Pictures drawn in the latest pass.
    int drawn() const { return drawn_; }

    void onLateUpdate() override;

private:
    struct Entry {
        const Component* owner;
        std::weak_ptr<const void> lifetime;
        Pass pass;
    };
    struct Slot {
        Ref<Object> object;
        Ref<Frame> frame;
        Ref<Image> image;
    };

    Slot& slot(std::size_t index);

    std::vector<Entry> passes_;
    std::vector<Slot> slots_;
    int drawn_ = 0;
};

} // namespace chaman::ui
