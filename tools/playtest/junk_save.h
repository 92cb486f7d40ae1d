#pragma once

#include "platform/store/store.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace chaman {

/// What a damaged or tampered save may hold in place of a sensible value.
enum class Junk { negative, hugeNegative, huge, text, mixed };

std::string_view junkName(Junk junk);

/// The keys that the save's description lists, families spelt out.
std::vector<std::string> documentedKeys();

/// Those and every key that the store holds, each once, in order: all that a damaged save could have wrong.
std::vector<std::string> heldAndDocumentedKeys(Store& store);

/// Writes junk into every one of the keys; `mixed` picks a kind of junk for each key by the seed.
void fillWithJunk(Store& store, const std::vector<std::string>& keys, Junk junk, std::uint64_t seed = 1);

} // namespace chaman
