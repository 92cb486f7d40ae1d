#pragma once

#include <string>
#include <string_view>

namespace chaman {

/// UTF-8 as code points. A byte that does not begin or continue a character properly becomes U+FFFD, as do
/// surrogates and values past U+10FFFF.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

} // namespace chaman
