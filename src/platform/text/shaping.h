#pragma once

#include <string>
#include <string_view>

namespace chaman {

/// One line in reading order as the code points to draw from left to right: right-to-left runs reversed,
/// letters joined into their presentation forms, brackets mirrored, digits in Persian shapes unless they
/// belong to a Latin word, and invisible characters (the zero-width non-joiner, controls, direction marks)
/// gone once they have had their effect. The paragraph reads right to left.
std::u32string shapeLine(std::u32string_view line);

/// Whether the line's last letter reads left to right, as a Latin name does: then a letter typed after it appears at
/// the right of what is shown, and otherwise, as after Persian or with no letter yet, at its left.
bool endsLeftToRight(std::u32string_view line);
/// Whether the line's first letter reads left to right; with none it reads right to left, as the game does.
bool beginsLeftToRight(std::u32string_view line);

} // namespace chaman
