#pragma once

#include "platform/math.h"

#include <bitset>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace chaman {

// clang-format off
enum class Key {
    a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, t, u, v, w, x, y, z,
    left, right, up, down, space, enter, escape, backspace, tab,
    other, ///< Counts only as "any key".
};
// clang-format on

/// The key with that name, as SDL spells it: "Left", "Space", "P".
std::optional<Key> keyNamed(std::string_view name);

struct Touch {
    enum class Phase { began, moved, stationary, ended };

    int id = 0;
    Phase phase = Phase::began;
    Vec2 position{0};
    int tapCount = 1;
};

/// Keys, mouse and fingers as they stand in this frame. Positions are pixels from the picture's bottom left.
/// However short a tap or a click is, it lasts at least a frame, and a physics step sees it.
class Input {
public:
    /// The id under which pointers() lists the mouse.
    static constexpr int mouseId = -1;

    bool held(Key key) const;
    /// Went down in this frame; inside a physics step, since the last frame that had a step.
    bool pressed(Key key) const;
    bool released(Key key) const;
    /// Any key or the mouse button is held.
    bool anyKey() const;
    /// "Horizontal" or "Vertical": -1, 0 or 1 from the arrow keys.
    float axis(std::string_view name) const;

    Vec2 mousePosition() const { return mousePosition_; }
    bool mouseHeld() const;
    bool mousePressed() const;
    bool mouseReleased() const;
    /// Notches turned in this frame; away from the player is positive.
    float wheel() const { return wheel_; }

    /// In the order in which they began. A finger is listed for the last time in the frame in which it ends.
    std::span<const Touch> touches() const;
    /// The fingers and, last, the mouse while its button is down.
    std::span<const Touch> pointers() const { return pointers_; }

    /// UTF-8 typed or pasted in this frame.
    const std::string& typed() const { return typed_; }

    Vec2 screenSize() const { return screenSize_; }

    // What a window or a script reports. It shows from the next frame on.

    void reportKey(Key key, bool down);
    void reportMouseMove(Vec2 position);
    void reportMouseButton(bool down);
    void reportWheel(float notches) { queuedWheel_ += notches; }
    void reportTouch(int id, Touch::Phase phase, Vec2 position);
    void reportText(std::string_view text) { queuedText_ += text; }
    /// Lets go of everything, as when the window loses the keyboard.
    void reportAllReleased();
    void setScreenSize(Vec2 pixels) { screenSize_ = pixels; }

    // The frame's own calls.

    void beginFrame();
    void beginStep() { stepping_ = stepped_ = true; }
    void endSteps();

private:
    using Keys = std::bitset<static_cast<std::size_t>(Key::other) + 1>;
    struct KeyReport {
        Key key;
        bool down;
    };
    struct Tap {
        Vec2 position{0};
        long frame = 0;
        int count = 0;
    };

    void takeKeyReports();
    void takePointerReports();
    /// False if it must wait for the next frame: a finger that lifts in the frame in which it landed.
    bool takePointerReport(const Touch& report);
    int countTap(Vec2 position);

    Keys held_;
    Keys pressed_;
    Keys released_;
    Keys unseenByStep_;
    bool stepping_ = false;
    bool stepped_ = false; ///< This frame has had a physics step.
    std::vector<Touch> fingers_;
    std::optional<Touch> mouse_;
    std::vector<Touch> pointers_;
    Vec2 mousePosition_{0};
    float wheel_ = 0;
    std::string typed_;
    Vec2 screenSize_{1280, 720};
    long frame_ = 0;
    Tap lastTap_;

    std::vector<KeyReport> queuedKeys_;
    std::vector<Touch> queuedPointers_;
    float queuedWheel_ = 0;
    std::string queuedText_;
};

} // namespace chaman
