#include "platform/host/assets.h"

#include <system_error>

namespace chaman {

namespace {

std::filesystem::path findAssets() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::filesystem::path folder = error ? std::filesystem::current_path() : program.parent_path();
    // A build keeps its assets beside the program; an installed game keeps them in the data folder.
    for (const std::filesystem::path& candidate : {folder / "assets", folder / CHAMAN_DATA_FROM_BIN}) {
        if (std::filesystem::is_directory(candidate, error)) {
            return candidate.lexically_normal();
        }
    }
    return folder / "assets";
}

} // namespace

std::filesystem::path assetPath(std::string_view name) {
    static const std::filesystem::path root = findAssets();
    return root / name;
}

} // namespace chaman
