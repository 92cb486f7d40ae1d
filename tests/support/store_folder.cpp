/*
 * Gives tests a private folder for save files, and ways to run code in a child process or without
 * root's powers. A test that needs file permissions to hold calls becomeOrdinaryUser() inside the
 * body given to inChild(), so the test program itself keeps its user.
 */
#include "support/store_folder.h"

#include <cstdlib>
#include <fstream>
#include <grp.h>
#include <iterator>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace chaman {

StoreFolder::StoreFolder() {
    // mkdtemp writes the chosen name over the six X's, so it needs a string it may change.
    std::string pattern = (std::filesystem::temp_directory_path() / "chaman-store-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary folder");
    }
    folder_ = pattern;
}

StoreFolder::~StoreFolder() {
    // With an error code remove_all reports failure without throwing, which a destructor must not
    // do.
    std::error_code error;
    std::filesystem::remove_all(folder_, error);
}

std::string StoreFolder::bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void StoreFolder::write(const std::filesystem::path& file, const std::string& bytes) {
    // The stream is a temporary and closes at the end of this statement, so the bytes can be read
    // back right after.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

bool becomeOrdinaryUser(const std::filesystem::path& folder) {
    if (::geteuid() != 0) {
        return true;
    }
    // The user that nobody logs in as, on every system.
    constexpr uid_t nobody = 65534;
    if (::chown(folder.c_str(), nobody, nobody) != 0) {
        return false;
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        // lchown changes a symbolic link itself and not the file it points to.
        if (::lchown(entry.path().c_str(), nobody, nobody) != 0) {
            return false;
        }
    }
    // The user must change last: once root is given up, the groups can no longer be set.
    return ::setgroups(0, nullptr) == 0 && ::setresgid(nobody, nobody, nobody) == 0 &&
           ::setresuid(nobody, nobody, nobody) == 0;
}

int inChild(const std::function<int()>& body) {
    const pid_t child = ::fork();
    if (child == 0) {
        // The child leaves at once, without the test program's exit handlers.
        ::_exit(body());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // An exit with 3 gives 3, and an end by signal 9 gives -9.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

} // namespace chaman
