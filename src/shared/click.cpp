/*
 * Plays the click sound, at once or from an Action that holds a reference to the game.
 */
#include "shared/click.h"

#include "platform/audio/audio.h"
#include "platform/scene/game.h"
#include "platform/scene/scene.h"

namespace chaman {

void playClick(Game& game) {
    game.audio().playOnce(Clip{"ui/click"});
}

Action click(Scene& scene) {
    return [&game = scene.game()] { playClick(game); };
}

} // namespace chaman
