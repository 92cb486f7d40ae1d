// Opens the window and the save file, and runs the game until the player leaves. Trouble with the save is told
// on screen by every scene; trouble with the window, in a box of the desktop's own.
#include "platform/audio/audio.h"
#include "platform/host/window.h"
#include "platform/scene/game.h"
#include "platform/store/store.h"
#include "scenes/scenes.h"

#include <chrono>
#include <iostream>

int main() {
    using namespace chaman;
    try {
        Window window(Window::Settings{.title = "چمن"});
        Game::Settings settings{allScenes()};
        settings.seed = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
        settings.store = std::make_unique<Store>(Window::saveFolder() / "save.db");
        settings.host = Window::makeHost();
        Game game(std::move(settings));
        game.audio().openDevice();
        game.requestScene(0);
        game.changeScene();
        window.run(game);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "chaman: " << error.what() << '\n';
        Window::notify("چمن", error.what());
        return 1;
    }
}
