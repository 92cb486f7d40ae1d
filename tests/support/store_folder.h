#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace chaman {

/// A fresh temporary folder for a save, removed afterwards, with a few ways to handle its files as bytes.
class StoreFolder {
public:
    StoreFolder();
    StoreFolder(const StoreFolder&) = delete;
    StoreFolder& operator=(const StoreFolder&) = delete;
    ~StoreFolder();

    const std::filesystem::path& folder() const { return folder_; }
    std::filesystem::path save() const { return folder_ / "save.db"; }

    static std::string bytes(const std::filesystem::path& file);
    static void write(const std::filesystem::path& file, const std::string& bytes);

private:
    std::filesystem::path folder_;
};

/// Runs a body in a child process and gives its exit code, or minus the signal that ended it.
int inChild(const std::function<int()>& body);

/// Makes this process an ordinary user who owns the folder and all in it, for whom, unlike for root, permissions hold.
/// For a child process only: there is no way back. False if it could not be done.
bool becomeOrdinaryUser(const std::filesystem::path& folder);

} // namespace chaman
