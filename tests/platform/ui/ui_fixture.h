#pragma once

#include "platform/ui/canvas.h"
#include "support/test_game.h"

#include <string>
#include <vector>

namespace chaman::ui {

/// A scene with nothing in it but what a test puts on its screen, and a finger and keys to work it with.
class UiTest : public testing::Test {
protected:
    Scene& scene() { return *game.scene(); }
    Canvas& canvas() { return scene().canvas(); }
    Object& screen() { return scene().screen(); }

    /// A button that writes its name down when it is pressed.
    Button& button(Object& parent, const std::string& name, Box box) {
        Object& object = addFrame(parent, box, name);
        return object.add<Button>().then([this, name] { pressed.push_back(name); });
    }

    /// A frame that swallows presses.
    Object& cover(Object& parent, Box box = fill()) {
        Object& object = addFrame(parent, box, "cover");
        object.add<Cover>();
        return object;
    }

    /// Reports the finger at a point on the screen and runs the frame in which it is seen.
    void touch(Touch::Phase phase, Vec2 point, int id = 1) {
        game.input().reportTouch(id, phase, canvas().toPixels(point));
        game.runFrame();
    }
    void tap(Vec2 point) {
        touch(Touch::Phase::began, point);
        touch(Touch::Phase::ended, point);
    }
    void drag(Vec2 from, Vec2 to, int steps = 4) {
        touch(Touch::Phase::began, from);
        for (int i = 1; i <= steps; ++i) {
            touch(Touch::Phase::moved, from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
        }
        touch(Touch::Phase::ended, to);
    }
    void tapKey(Key key) {
        game.input().reportKey(key, true);
        game.runFrame();
        game.input().reportKey(key, false);
        game.runFrame();
    }

    TestGame game;
    std::vector<std::string> pressed;
};

} // namespace chaman::ui
