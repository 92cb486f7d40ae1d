#pragma once

#include "platform/graphics/picture.h"

namespace chaman {

/// An avatar's face as normally shown and as shown for a moment after the ball strikes the head.
struct StatusImage {
    Picture normal;
    Picture hit;
};

} // namespace chaman
