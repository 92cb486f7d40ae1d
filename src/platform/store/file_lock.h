#pragma once

#include <filesystem>

namespace chaman {

/// Keeps a second running copy of the game away from the save. The lock is the kernel's, so it goes with the
/// process however the process ends, and a lock file left behind by a killed copy holds nothing.
class FileLock {
public:
    enum class Outcome {
        held,       ///< This copy has the lock.
        taken,      ///< Another copy has it.
        unavailable ///< The lock file cannot be made (a read-only disk): nobody else can write either.
    };

    explicit FileLock(const std::filesystem::path& file);
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

    Outcome outcome() const { return outcome_; }

private:
    int descriptor_ = -1;
    Outcome outcome_ = Outcome::unavailable;
};

} // namespace chaman
