#pragma once

#include "platform/host/host.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace chaman {

class Game;

/// The game's window on a desktop: it turns the machine's events into input, keeps sixty updates a second and
/// draws the running scene, letterboxed to 16:9, until the game quits.
class Window {
public:
    struct Settings {
        std::string title = "Chaman";
        /// Zero for the largest 16:9 that fits the display with a margin.
        int width = 0;
        int height = 0;
    };

    /// Throws std::runtime_error with a message for the player if there is no display or no GL ES 3.0.
    explicit Window(const Settings& settings);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Where the game keeps its save; made if need be.
    static std::filesystem::path saveFolder();
    /// Opens links with the desktop's own handler and keeps the screen awake.
    static std::unique_ptr<Host> makeHost();
    /// Tells the player something that matters before the game goes on, in a box of the desktop's own.
    static void notify(const std::string& title, const std::string& message);

    /// Runs frames until the game or the player quits. It opens full screen if the save says so; F11 and Alt+Enter
    /// switch between the window and the full screen, and the save keeps the choice. `shown`, if given, is called each
    /// time a picture has gone to the screen, so that whoever measures the game knows when the player first sees it.
    void run(Game& game, const std::function<void()>& shown = {});

private:
    void open(const Settings& settings, int samples);
    void close();

    struct State;
    std::unique_ptr<State> state_;
};

} // namespace chaman
