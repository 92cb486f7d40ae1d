#pragma once

#include "platform/scene/game.h"

namespace chaman {

/// Every scene of the game, by build position.
std::vector<SceneRecipe> allScenes();

} // namespace chaman
