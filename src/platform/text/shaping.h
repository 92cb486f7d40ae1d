#pragma once

#include <string>
#include <string_view>

namespace chaman {

/// UTF-8 as code points. A byte that does not begin or continue a character properly becomes U+FFFD, as do
/// surrogates and values past U+10FFFF.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

/// One line in reading order as the code points to draw from left to right: right-to-left runs reversed,
/// letters joined into their presentation forms, brackets mirrored, digits in Persian shapes unless they
/// belong to a Latin word, and invisible characters (the zero-width non-joiner, controls, direction marks)
/// gone once they have had their effect. The paragraph reads right to left.
std::u32string shapeLine(std::u32string_view line);

} // namespace chaman
