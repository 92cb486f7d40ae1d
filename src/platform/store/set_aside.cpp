#include "platform/store/set_aside.h"

#include "platform/store/save_paths.h"

#include <string>
#include <system_error>

namespace chaman {
namespace {

bool moveIfThere(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code error;
    if (!isThere(from)) {
        return true;
    }
    std::filesystem::rename(from, to, error);
    return !error;
}

} // namespace

bool setAside(const std::filesystem::path& file) {
    std::filesystem::path aside;
    for (int n = 1;; ++n) {
        aside = withSuffix(file, ".damaged-" + std::to_string(n));
        if (!isThere(aside) && !isThere(logOf(aside)) && !isThere(journalOf(aside))) {
            break;
        }
    }
    // The main file goes last: while it stays, a failed move can be tried again from the start.
    const bool journalsMoved = moveIfThere(logOf(file), logOf(aside)) && moveIfThere(journalOf(file), journalOf(aside));
    if (!journalsMoved || !moveIfThere(file, aside)) {
        return false;
    }
    // The shared index of the log is rebuilt from the log itself, so it holds nothing to keep.
    std::error_code error;
    std::filesystem::remove(sharedIndexOf(file), error);
    return true;
}

} // namespace chaman
