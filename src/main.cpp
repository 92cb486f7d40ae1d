// Opens the window and the save file, and runs the game until the player leaves. Trouble with the save is told
// on screen by every scene; trouble with the window, in a box of the desktop's own.
#include "platform/audio/audio.h"
#include "platform/host/window.h"
#include "platform/scene/game.h"
#include "platform/store/store.h"
#include "scenes/scenes.h"

#include <chrono>
#include <iostream>
#include <string_view>

namespace {

void printHelp() {
    std::cout << "usage: chaman [--help]\n"
                 "\n"
                 "Plays the game in a window. F11, or Alt with Enter, fills the screen and goes back.\n"
                 "\n"
                 "The save is kept in\n"
                 "  "
              << (chaman::Window::saveFolder() / "save.db").string()
              << "\n"
                 "with its backup beside it in save.db.backup: in the folder chaman of the data folder that\n"
                 "XDG_DATA_HOME names, or else of ~/.local/share.\n";
}

} // namespace

int main(int count, char** arguments) {
    using namespace chaman;
    for (int i = 1; i < count; ++i) {
        const std::string_view option = arguments[i];
        if (option == "--help" || option == "-h") {
            printHelp();
            return 0;
        }
        std::cerr << "chaman: no option \"" << option << "\"; see chaman --help\n";
        return 2;
    }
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
