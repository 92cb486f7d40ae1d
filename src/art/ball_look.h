#pragma once

#include "platform/graphics/renderer.h"

namespace chaman::art {

/// The balls that can be worn; the cosmetics add more to the end.
enum BallStyle { classicBall, stripedBall, starBall, ballStyles };

/// A ball of radius 0.5, and its look. Swap either to change the ball.
MeshPtr ballMesh();
Material ballMaterial(int style = classicBall);

} // namespace chaman::art
