#pragma once

#include "platform/color.h"
#include "platform/graphics/picture.h"

namespace chaman::art {

enum class KitPattern { plain, stripes, hoops, halves, sash };

/// What a side wears. The kits issue fills a table of these, a team a row.
struct Kit {
    Color shirt = white;
    Color second = black; ///< The pattern's and the collar's colour.
    Color shorts = white;
    Color socks = white;
    KitPattern pattern = KitPattern::plain;
    Color boots = Color::hex(0x1A1A1A);
};

/// The shirt and shorts, wrapped round the body from the back, front in the middle.
Picture shirtPicture(const Kit& kit);

} // namespace chaman::art
