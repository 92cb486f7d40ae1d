/*
 * Tries once, without waiting, to lock the file; closing the descriptor gives the lock up.
 */
#include "platform/store/file_lock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace chaman {

FileLock::FileLock(const std::filesystem::path& file) {
    descriptor_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // flock needs no write access, so a lock file that can only be read still serves.
    if (descriptor_ < 0) {
        descriptor_ = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    }
    if (descriptor_ < 0) {
        return;
    }
    if (::flock(descriptor_, LOCK_EX | LOCK_NB) == 0) {
        outcome_ = Outcome::held;
    } else if (errno == EWOULDBLOCK) {
        outcome_ = Outcome::taken;
    }
}

FileLock::~FileLock() {
    if (descriptor_ >= 0) {
        ::close(descriptor_);
    }
}

} // namespace chaman
