#include "scenes/scenes.h"

#include "platform/scene/scene.h"
#include "scenes/match/match_scene.h"
#include "scenes/menu/menu_scene.h"
#include "scenes/penalty/penalty_rig.h"
#include "scenes/save_notice.h"
#include "shared/scene_names.h"

namespace chaman {

std::vector<SceneRecipe> allScenes() {
    std::vector<SceneRecipe> scenes{
        {scene_name::menu, buildMenu},
        {scene_name::startMenu, buildStartMenu},
        {scene_name::match, buildMatch},
        {scene_name::competitionMatch, buildMatch},
        {scene_name::continuedMatch, buildMatch},
        {scene_name::shootingPractice, buildShootingPractice},
        {scene_name::keepingPractice, buildKeepingPractice},
        {scene_name::penaltyMatch, buildPenaltyMatch},
    };
    // Every scene tells the player when the save is in trouble.
    for (SceneRecipe& scene : scenes) {
        scene.build = [build = std::move(scene.build)](Scene& built) {
            build(built);
            addSaveNotice(built);
        };
    }
    return scenes;
}

} // namespace chaman
