#pragma once

#include "platform/graphics/picture.h"
#include "platform/graphics/renderer.h"
#include "platform/scene/object.h"

namespace chaman {

struct TrainerFigure;

/// A shirt number in our own block digits, light on a clear ground, 2 by 1.
Picture shirtNumberPicture(int number);

/// The numbers that a wall man wears on his back and, smaller, on his chest.
struct ShirtNumbers {
    Ref<Renderer> back;
    Ref<Renderer> chest;
};
ShirtNumbers wearNumber(TrainerFigure& figure, int number);

} // namespace chaman
