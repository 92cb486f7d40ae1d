#include "support/journey.h"

#include "platform/store/store.h"

#include <filesystem>
#include <unistd.h>

namespace chaman {
namespace {

std::filesystem::path freshFolder() {
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("chaman-notice-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

TEST(SaveNotice, TellsThePlayerOnEveryScreenWhileProgressIsNotSaved) {
    const std::filesystem::path save = freshFolder() / "save.db";
    {
        Journey healthy(Driver::Settings{.save = save});
        healthy.load("Menu");
        EXPECT_FALSE(healthy.find("save.notice").active());
    }
    // Another copy of the game holds the file.
    Store first(save);
    Journey second(Driver::Settings{.save = save});
    for (const char* scene : {"Menu", "StartMenu"}) {
        second.load(scene);
        EXPECT_TRUE(second.find("save.notice").active()) << scene;
        EXPECT_TRUE(second.shows("این بار چیزی ذخیره نمی‌شود")) << scene;
    }
    std::filesystem::remove_all(save.parent_path());
}

} // namespace
} // namespace chaman
