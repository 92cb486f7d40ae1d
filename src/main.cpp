// Opens the window and the save file, and runs the game until the player leaves.
#include "platform/audio/audio.h"
#include "platform/host/window.h"
#include "platform/scene/game.h"
#include "platform/store/store.h"
#include "scenes/scenes.h"

#include <chrono>
#include <iostream>

namespace {

/// What the player is told when the save file is in trouble at the start.
const char* troubleNotice(chaman::Store::Trouble trouble) {
    using Trouble = chaman::Store::Trouble;
    switch (trouble) {
    case Trouble::restoredFromBackup:
        return "فایل ذخیره آسیب دیده بود و از نسخهٔ پشتیبان بازگردانده شد.\n"
               "The save file was damaged; the last backup has been restored.";
    case Trouble::startedAfresh:
        return "فایل ذخیره آسیب دیده بود و کنار گذاشته شد؛ بازی از نو شروع می‌شود.\n"
               "The save file was damaged and has been set aside; the game starts afresh.";
    case Trouble::cannotWrite:
        return "پیشرفت بازی ذخیره نمی‌شود: دیسک پر است یا اجازهٔ نوشتن نیست.\n"
               "Progress cannot be saved: the disk is full or read-only. The game keeps trying.";
    case Trouble::newerVersion:
        return "این فایل ذخیره از نسخهٔ تازه‌تر بازی است و دست نخورده می‌ماند؛ این بار چیزی ذخیره نمی‌شود.\n"
               "This save comes from a newer version of the game and is left untouched; nothing is saved.";
    case Trouble::inUse:
        return "بازی دیگری همین فایل ذخیره را باز کرده است؛ این بار چیزی ذخیره نمی‌شود.\n"
               "Another copy of the game has the save file open; nothing is saved this time.";
    case Trouble::none:
        break;
    }
    return nullptr;
}

} // namespace

int main() {
    using namespace chaman;
    try {
        Window window(Window::Settings{.title = "چمن"});
        Game::Settings settings{allScenes()};
        settings.seed = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
        settings.store = std::make_unique<Store>(Window::saveFolder() / "save.db");
        settings.host = Window::makeHost();
        if (const char* notice = troubleNotice(settings.store->trouble())) {
            Window::notify("چمن", notice);
        }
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
