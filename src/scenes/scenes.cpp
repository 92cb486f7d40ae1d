#include "scenes/scenes.h"

#include "platform/scene/scene.h"
#include "scenes/match/match_scene.h"
#include "scenes/menu/menu_scene.h"
#include "shared/scene_names.h"

namespace chaman {

std::vector<SceneRecipe> allScenes() {
    return {
        {scene_name::menu, buildMenu},
        {scene_name::startMenu, buildStartMenu},
        {scene_name::match, buildMatch},
        {scene_name::competitionMatch, buildMatch},
        {scene_name::continuedMatch, buildMatch},
    };
}

} // namespace chaman
