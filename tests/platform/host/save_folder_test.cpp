/*
 * Sets the environment, asks Window::saveFolder() for the folder and compares it with the one
 * expected. The helper overwrites HOME and XDG_DATA_HOME for the process it runs in, so the test
 * calls it through inChild and gets a number back.
 */
#include "platform/host/window.h"

#include "support/store_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace chaman {
namespace {

namespace fs = std::filesystem;

/// 0 if the save folder, with the data folder's variable set to `data`, is `expected`, and exists.
int saveFolderIs(const fs::path& home, const std::string& data, const fs::path& expected) {
    ::setenv("HOME", home.c_str(), 1);
    ::setenv("XDG_DATA_HOME", data.c_str(), 1);
    const fs::path folder = Window::saveFolder();
    // equivalent() compares what the paths lead to, so the spelling does not matter but the folder
    // has to exist by now.
    return fs::equivalent(folder, expected) && fs::is_directory(folder) ? 0 : 1;
}

TEST(SaveFolder, IsTheDataFolderOrElseTheHomesNeverTheCurrentFolder) {
    StoreFolder home;
    const fs::path fallback = home.folder() / ".local" / "share" / "chaman";
    const fs::path file = home.folder() / "a file";
    StoreFolder::write(file, "not a folder");
    EXPECT_EQ(inChild([&] {
                  return saveFolderIs(home.folder(), (home.folder() / "data").string(),
                                      home.folder() / "data" / "chaman");
              }),
              0);
    // No folder can be made beneath a plain file, so the home's folder is used.
    EXPECT_EQ(inChild([&] { return saveFolderIs(home.folder(), file.string(), fallback); }), 0);
    EXPECT_EQ(inChild([&] { return saveFolderIs(home.folder(), "", fallback); }), 0);
}

} // namespace
} // namespace chaman
