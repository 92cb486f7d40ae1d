#include "scenes/scenes.h"

#include "platform/scene/scene.h"
#include "scenes/eleven/eleven_scenes.h"
#include "scenes/first_light.h"
#include "shared/scene_names.h"

namespace chaman {

std::vector<SceneRecipe> allScenes() {
    return {
        {scene_name::menu, buildFirstLight},
        {scene_name::teamPicker, buildTeamPicker},
        {scene_name::elevenMatch, buildFootballMatch},
    };
}

} // namespace chaman
