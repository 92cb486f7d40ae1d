#pragma once

#include <filesystem>

namespace chaman {

/// Moves a damaged database, with its journals, to the first free name "<file>.damaged-N", so that nothing of it
/// is lost and nothing of it is replayed into the file that takes its place. False if it could not be moved.
bool setAside(const std::filesystem::path& file);

} // namespace chaman
