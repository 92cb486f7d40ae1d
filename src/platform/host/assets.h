#pragma once

#include <filesystem>
#include <string_view>

namespace chaman {

/// Where an asset lies, whatever the working directory: `assetPath("icons/coin.svg")`.
std::filesystem::path assetPath(std::string_view name);

} // namespace chaman
