/*
 * Passes a scene name on to the game as a request.
 */
#include "penalty/load_scene.h"

#include "platform/scene/game.h"

namespace chaman {

void LoadScene::LoadSceneName(std::string_view sceneName) {
    game().requestScene(sceneName);
}

} // namespace chaman
