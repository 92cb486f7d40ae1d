#pragma once

namespace chaman {

class Scene;

/// "Cup": the trophy just won, and the way back to the menu.
void buildTrophy(Scene& scene);

} // namespace chaman
