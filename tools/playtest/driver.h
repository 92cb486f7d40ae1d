#pragma once

#include "platform/input/input.h"
#include "platform/scene/game.h"
#include "platform/scene/scene.h"
#include "platform/store/store.h"
#include "playtest/screen_reader.h"

#include <filesystem>
#include <stdexcept>

namespace chaman {

class OffscreenPainter;
class TextLayouter;

/// The driver was asked for something that a player could not do.
class PlaytestError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Plays the real game with no display, as fast as it can. The playtest tool and the journeys both drive it.
class Driver {
public:
    struct Settings {
        std::filesystem::path save; ///< With none, the store is in memory.
        std::uint64_t seed = 1;
        int width = 1280;
        int height = 720;
    };

    struct Timing {
        /// The rest of each frame. Where the drawing is done in software it is several times what the benchmark
        /// measures without drawing: the drawing sweeps tens of megabytes through the processor's caches, so the
        /// rules and the physics find their own data cold again in every frame. The game in its window pays that too.
        double updateMicroseconds = 0;
        double drawMilliseconds = 0;
        double drawCalls = 0;
    };

    Driver();
    explicit Driver(Settings settings);
    ~Driver();

    Game& game() { return *game_; }
    Store& store() { return game_->store(); }
    /// Throws before the first load.
    Scene& scene();

    /// Loads it and runs one frame.
    void load(std::string_view sceneName);
    /// Quits and starts the game again with what it had saved. No scene runs until the next load.
    void restart();
    void runFrames(int count);
    void wait(float seconds);

    /// The names of all that a finger could press, hold or drag now, if need be after scrolling: buttons,
    /// sliders, toggles and choices on the screen, named buttons in the world and joysticks.
    std::vector<std::string> buttons();
    bool canPress(std::string_view name);
    /// Taps it through the real hit test, then runs half a second.
    void press(std::string_view name);
    /// Where that control shows on the screen, scrolled into reach first, so that a finger can hold or drag it.
    ScreenRect where(std::string_view name);
    /// Every text that a player can read now, on the screen or in the world, in reading order.
    std::vector<std::string> labels();
    /// The same, with where each shows.
    std::vector<ShownText> shownTexts();
    /// Whether some readable text contains this one.
    bool shows(std::string_view text);

    /// The first object of that name or tag, an active one if there is any.
    Object& find(std::string_view nameOrTag);
    /// Where it shows on the screen, in pixels from the bottom left; none behind the camera.
    std::optional<Vec2> screenPoint(const Object& object);
    /// Puts it there, at rest.
    void place(std::string_view nameOrTag, Vec3 position);

    void key(Key key, bool down) { game_->input().reportKey(key, down); }
    void touch(int id, Touch::Phase phase, Vec2 pixel) { game_->input().reportTouch(id, phase, pixel); }
    void type(std::string_view text);
    /// Loads the menu as a new player first meets it, gives the name and takes the welcome gift: on the main page.
    void startAsNewPlayer(std::string_view name = "سارا");

    /// Plays the running one-against-one match to that score and on to its result panel: it puts the ball into
    /// the goals when it is in play and otherwise keeps it parked out of reach. Returns the result that the match
    /// logged: "Player Wins", "CPU Wins" or "Draw!".
    std::string playMatch(int userGoals, int cpuGoals);

    /// Those opened since last asked.
    std::vector<std::string> links();

    void shot(const std::filesystem::path& file);
    Timing bench(int frames);

private:
    void start();
    void tap(Vec2 pixel);
    OffscreenPainter& painter();
    ScreenReader reader();

    Settings settings_;
    std::unique_ptr<Game> game_;
    std::unique_ptr<OffscreenPainter> painter_;
    std::unique_ptr<TextLayouter> layouter_;
};

} // namespace chaman
