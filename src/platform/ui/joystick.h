#pragma once

#include "platform/input/input.h"
#include "platform/scene/component.h"
#include "platform/ui/screen_picture.h"

#include <limits>
#include <string_view>
#include <utility>
#include <vector>

namespace chaman::ui {

class Joystick;

/// The range of the knob's lower-left corner, in pixels.
struct Boundary {
    Vec2 min{0};
    Vec2 max{0};
};

/// Every joystick of the running scene, so that one finger drives only one of them. It lives in the game's
/// class-wide state; an entry leaves it with its joystick, so a new scene collects its own.
struct Joysticks {
    std::vector<Ref<Joystick>> list;
    bool enumerated = false;
};

/// A joystick drawn as the ScreenPicture on its own object. A finger or the mouse on it gives `position()`, each
/// axis -1 to 1.
/// As a knob, the picture follows the finger inside a square around its resting place; as a touch pad, the picture
/// marks a zone and the output is how far the finger has gone from where it landed.
class Joystick : public Component {
public:
    struct Settings {
        bool touchPad = false;
        bool fadeGUI = false; ///< Touch pad only: faint while held, fainter still when let go.
        Vec2 deadZone{0};     ///< Per axis, in output units, each from 0 up to 1.
        bool normalize = false;
    };

    static constexpr std::string_view joysticksTag = "joystick";
    static constexpr float tapTimeDelta = 0.3F;
    static constexpr float heldAlpha = 0.15F;
    static constexpr float releasedAlpha = 0.025F;

    explicit Joystick(Settings settings) : settings_(std::move(settings)) {}

    Vec2 position() const { return position_; }
    bool isFingerDown() const { return lastFingerId_ != noFinger; }
    int tapCount() const { return tapCount_; }
    /// Releases the joystick if that finger holds it.
    void latchedFinger(int fingerId);
    /// Lets go: the knob returns to rest and the output to zero.
    void restart();
    /// Lets go, and rests from now on at `rect`, as when the screen changes size.
    void placeAt(const PixelRect& rect);
    /// A knob drawn on a larger base takes a finger anywhere on that base and jumps under it; an empty rectangle
    /// leaves only the knob itself.
    void setReach(const PixelRect& base) { reach_ = base; }
    const Settings& settings() const { return settings_; }

    void onCreate() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    bool collect();
    void placeAtRest();
    bool mayTake(const Touch& touch) const;
    void take(const Touch& touch);
    void follow(const Touch& touch);
    void knobOutput();
    void applyDeadZone();
    void setAlpha(float alpha);

    Settings settings_;
    Ref<ScreenPicture> gui_;
    int tapCount_ = -1;
    PixelRect touchZone_;
    PixelRect reach_;
    /// The mouse has an id of its own below zero, so no pointer has this one.
    static constexpr int noFinger = std::numeric_limits<int>::min();
    int lastFingerId_ = noFinger;
    float tapTimeWindow_ = 0;
    Vec2 fingerDownPos_{0};
    PixelRect defaultRect_;
    Boundary guiBoundary_;
    Vec2 guiTouchOffset_{0};
    Vec2 guiCenter_{0};
    Vec2 position_{0};
};

} // namespace chaman::ui
